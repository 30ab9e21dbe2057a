/*
 * Compares, once a frame, what the battle's state calls for with the effects already held, and
 * creates or destroys effects where the two differ. Update gates UpdateEffect, which walks the
 * fighters, then sweeps finished effects, moves missiles, counts down voices and settles the huge
 * enemy's legs and fade. LateUpdate afterwards places the leg effects on their bones. One-shot
 * effects on a model are handed to that model, while others go into effectData until
 * RemoveFinished destroys them. Looping effects are also remembered in a field, and that field
 * must be emptied whenever its effect is destroyed, because a filled one stops a new effect from
 * being made.
 */
#include "battle/view/field/field_upkeep.h"

#include <algorithm>
#include <ranges>

#include "battle/rules/buffs/buffs.h"
#include "battle/view/field/battle_camera.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;

// The threshold is exclusive: with an escapeHp of 100, a fighter at 99 is down and one at 100 is
// not. The tests for a standing body and for shown ailments ask for more than escapeHp instead.
bool Down(const Chara& chr) { return chr.nowHp < chr.escapeHp; }

// The effect of an ice of `count` stacks.
std::string IceEffectOf(int count, bool boss) {
  // Counts of 0 and 1 both give the small effect and 3 or more the large one. Two stacks on a boss
  // give "Ef_buff_ice_middle_boss".
  std::string name = count <= 1 ? "Ef_buff_ice_small" : count == 2 ? "Ef_buff_ice_middle" : "Ef_buff_ice_large";
  if (boss) name += "_boss";
  return name;
}

int IceCount(const Chara& chr) {
  // Takes the count of the first ice buff whose giveupNum is below 1, without adding up several.
  // With no such buff the result is 0, which IceEffectOf treats as the small size.
  const auto found = std::ranges::find_if(
      chr.buff, [](const Shared<Buff>& buf) { return buf->buffType == BuffType::ICE && buf->giveupNum < 1; });
  return found == chr.buff.end() ? 0 : (*found)->count;
}

// Scales every mesh and particle system inside the effect.
void ScaleInside(const EffectData& eff, float scale) {
  if (!eff.effectObject) return;
  // Remembers the nodes already scaled, since a node can carry both a mesh and a particle system.
  // Without it, a scale of 0.5 would be applied twice to such a node and leave it at 0.25.
  std::vector<Node*> scaled;
  const auto scaleNode = [&scaled, scale](Node& node) {
    if (std::ranges::find(scaled, &node) != scaled.end()) return;
    scaled.push_back(&node);
    node.SetLocalScale(node.LocalScale() * scale);
  };
  for (const Ref<gfx::MeshRenderer>& mesh : eff.effectObject->GetAllInChildren<gfx::MeshRenderer>(Search::kAll))
    scaleNode(mesh->GetNode());
  for (const Ref<gfx::ParticleSystem>& particles :
       eff.effectObject->GetAllInChildren<gfx::ParticleSystem>(Search::kAll))
    scaleNode(particles->GetNode());
}

}  // namespace

FieldUpkeep::FieldUpkeep(BattleSceneState& state, const BattleCamera& camera) : state_(state), camera_(camera) {
  state_.view.Add(*this);
}

bool FieldUpkeep::Update() {
  // The frame's time is read inside UpdateEffect, so missiles and voice delays stand still while
  // this test fails.
  if (state_.battle && state_.tutorial == Tutorial::NONE) UpdateEffect();
  return true;
}

void FieldUpkeep::OnDisableScene() {
  // Each holder is emptied after its effects are destroyed, so a second call finds nothing left to
  // destroy.
  for (Shared<EffectData>* leg : {&hugeEffR, &hugeEffL}) {
    if (*leg) EffectManager::DestroyEffect(*leg);
    *leg = nullptr;
  }
  for (const Missile& flying : missile)
    if (flying.eff) EffectManager::DestroyEffect(flying.eff);
  missile.clear();
  for (const Shared<EffectData>& eff : effectData) EffectManager::DestroyEffect(eff);
  effectData.clear();
  for (const Shared<EffectData>& eff : effectPvp) EffectManager::DestroyEffect(eff);
  effectPvp.clear();
  combiVoice.clear();
  // This is a plain pointer to an enemy of the battle, and LateUpdate would go on looking it up if
  // it stayed set.
  dispHuge = nullptr;
}

void FieldUpkeep::UpdateEffect() {
  Battle& b = state_.b();
  // The lookup comes first because UpdateEffectOne fetches the view with Of and expects it to
  // exist; fighters without a view or a model are passed over.
  const auto one = [this](Chara& chr) {
    if (const FighterView* view = state_.fighters.Find(chr); view && view->model) UpdateEffectOne(chr);
  };
  for (Friends* member : b.player) one(*member);
  for (Enemy* enemy : b.emyWave) {
    // An enemy without a model of its own is a part, whose effects are placed by hand in
    // UpdateEffectParts.
    if (!enemy->hasModel)
      UpdateEffectParts(*enemy);
    else
      one(*enemy);
  }
  for (Friends* member : b.versus) one(*member);
  // Runs after the fighters, so that effects they tracked this frame are already in the list.
  RemoveFinished();
  const float dt = TimeManager::DeltaTime();
  UpdateMissiles(dt);
  UpdateCombiVoices(dt);
  UpdateHugeLegs();
  UpdateHugeFade();
}

void FieldUpkeep::RemoveFinished() {
  // The finished effects are gathered first because erasing from effectData while looping over it
  // would invalidate the loop. Empty entries are gathered too and simply dropped.
  std::vector<Shared<EffectData>> finished;
  for (const Shared<EffectData>& eff : effectData)
    if (!eff || eff->IsFinishByAnimation()) finished.push_back(eff);
  for (const Shared<EffectData>& eff : finished) {
    std::erase(effectData, eff);
    if (eff) EffectManager::DestroyEffect(eff);
  }
}

void FieldUpkeep::UpdateMissiles(float dt) {
  std::vector<std::size_t> arrived;
  for (std::size_t i = 0; i < missile.size(); ++i) {
    Missile& flying = missile[i];
    flying.tim += dt;
    if (flying.len <= flying.tim) arrived.push_back(i);
    // A length of zero or less counts as arrived at once, which also avoids dividing by zero.
    // Otherwise t is the share of the flight done: with len 2 and tim 0.5 it is 0.25, so a flight
    // from (0, 0, 0) to (8, 0, 4) stands at (2, 0, 1).
    const float t = flying.len <= 0 ? 1 : std::clamp(flying.tim / flying.len, 0.0F, 1.0F);
    if (flying.eff && flying.eff->effectObject)
      flying.eff->effectObject->SetLocalPosition(flying.pos + ((flying.tag - flying.pos) * t));
  }
  // Erases from the back so that the remaining indices stay valid. With arrivals 1 and 3, erasing
  // 1 first would move the other missile to index 2 and the second erase would hit the wrong one.
  for (const std::size_t i : std::views::reverse(arrived)) {
    Missile& flying = missile[i];
    flying.chr = nullptr;
    if (flying.eff) EffectManager::DestroyEffect(flying.eff);
    flying.eff = nullptr;
    // Once the entry is gone, HasMissile no longer counts it for its actor.
    missile.erase(missile.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void FieldUpkeep::UpdateCombiVoices(float dt) {
  for (CombiVoice& voice : combiVoice) {
    // A delay of 0.05 at 0.016 a frame falls to 0.034, 0.018, 0.002 and then -0.014, so the voice
    // plays on the fourth frame.
    voice.delay -= dt;
    if (voice.delay <= 0) SoundManager::PlayVoice(voice.sheet, voice.voice);
  }
  // Uses the same test as the loop above, so a voice that has just been played is removed in the
  // same frame and cannot play twice.
  std::erase_if(combiVoice, [](const CombiVoice& voice) { return voice.delay <= 0; });
}

bool FieldUpkeep::HasMissile(const Chara& chr) const {
  // Fighters are compared by address, so the question is about this very fighter and not about one
  // with equal values.
  return std::ranges::any_of(missile, [&chr](const Missile& flying) { return flying.chr == &chr; });
}

void FieldUpkeep::TrackEffect(Shared<EffectData> eff) {
  // An empty effect is ignored, so callers can pass on the result of a failed creation.
  if (eff) effectData.push_back(std::move(eff));
}

Shared<EffectData> FieldUpkeep::PlayTracked(const std::string& name, Vec3 pos, int layer, float scale) {
  Shared<EffectData> eff = EffectManager::InstantiateEffect(name, effect, layer, scale);
  if (!eff) return nullptr;
  eff->effectObject->SetLocalPosition(pos);
  eff->PlayEffect();
  // The returned pointer shares the effect with effectData. Holding it does not put off the
  // destruction once the effect has finished.
  TrackEffect(eff);
  return eff;
}

Shared<EffectData> FieldUpkeep::PlayOnFighter(const Chara& chr, const std::string& name, Vec3 offset, float scale,
                                              int partLayer) {
  const FighterView* view = state_.fighters.Find(chr);
  // A fighter with neither a model nor a part node has no place to show the effect.
  if (!view || (!view->model && !view->parts)) return nullptr;
  const int layer = view->model ? view->model->GetLayer() : partLayer;
  Shared<EffectData> eff = EffectManager::InstantiateEffect(name, effect, layer);
  if (!eff) return nullptr;
  Node& node = *eff->effectObject;
  // With a scale of 1 the node keeps whatever scale it was created with.
  if (scale != 1) node.SetLocalScale(Vec3(scale));
  if (view->model) {
    // The model carries it from its place by the offset, neither turned nor scaled with it.
    node.SetLocalPosition(offset);
    eff->PlayEffect();
    // The model takes charge of the effect here, so it is not tracked as well; two keepers would
    // both try to destroy it.
    view->model->SetEffect(eff);
  } else {
    // Nothing carries an effect on a part, so it is placed once from the part's position and stays
    // there even if the part moves.
    node.SetPosition(view->parts->Position() + offset);
    eff->PlayEffect();
    TrackEffect(eff);
  }
  return eff;
}

void FieldUpkeep::ShowEffect(const Chara& chr, std::string_view name) {
  PlayOnFighter(chr, std::string(name), Vec3(0), 1, GameLayer::kFieldEnemy);
}

float HealEffectScaleOf(float width) {
  constexpr float kNarrow = 1.5F;
  constexpr float kWide = 3.0F;
  // The lower bound of each band belongs to it: a width of 1.4 gives 0.6, 1.5 and 2.9 give 1, and
  // 3.0 gives 1.5.
  if (width < kNarrow) return 0.6F;
  return width >= kWide ? 1.5F : 1;
}

void FieldUpkeep::ShowHeal(const Chara& chr, int /*heal*/, bool withEffect) {
  if (!withEffect || (chr.IsPlayerSide() && camera_.DeckShown())) return;
  // Only an enemy with a model gets the offsets. For a part they stay zero, because PlayOnFighter
  // already starts from the part's own position.
  const Enemy* enemy = chr.hasModel ? chr.AsEnemy() : nullptr;
  PlayOnFighter(chr, kHeal, enemy ? Vec3(enemy->hugeX, 0, enemy->offZ) : Vec3(0), HealEffectScaleOf(chr.width),
                GameLayer::kFieldEffect);
}

void FieldUpkeep::ShowStagger(const Chara& chr) {
  const FighterView* view = state_.fighters.Find(chr);
  if (view && view->model) view->model->PlayAnimation(CharaMotionDefine::ActKey::ABNORMAL_ST, false, 1, 0.3F, 0.15F);
}

void FieldUpkeep::ShowRevival(const Chara& chr) {
  const FighterView* view = state_.fighters.Find(chr);
  if (!view || !view->model) return;
  // The model's local position is reused as a position local to the effect root, so the two agree
  // as long as both parents share one space.
  PlayTracked(kRevival, view->model->GetNode().LocalPosition(), view->model->GetLayer());
}

// The huge enemy's legs count only while its body stands.
void FieldUpkeep::UpdateHugeLegs() {
  const Battle& b = state_.b();
  const bool body = std::ranges::any_of(
      b.emyWave, [](const Enemy* enemy) { return enemy->huge == 1 && enemy->nowHp > enemy->escapeHp; });
  // Finds the fallen enemy piece with the given `huge` number, where 1 is the body, 2 the right
  // leg and 3 the left. It yields nothing once the body is no longer standing, which makes `keep`
  // take both leg effects down.
  const auto broken = [&b, body](int huge) -> const Enemy* {
    if (!body) return nullptr;
    const auto found =
        std::ranges::find_if(b.emyWave, [huge](const Enemy* enemy) { return enemy->huge == huge && Down(*enemy); });
    return found == b.emyWave.end() ? nullptr : *found;
  };
  // Acts on a change alone: a held effect without a broken leg is destroyed, and a broken leg
  // without an effect gets one. If the creation fails the field stays empty and the next frame
  // tries again. The position is left to LateUpdate.
  const auto keep = [this](Shared<EffectData>& eff, const Enemy* leg) {
    if (eff && !leg) {
      EffectManager::DestroyEffect(eff);
      eff = nullptr;
    } else if (!eff && leg) {
      eff = EffectManager::InstantiateEffect(kGlowmote, effect, GameLayer::kFieldEffect, 1);
      if (eff) eff->PlayEffect();
    }
  };
  keep(hugeEffR, broken(2));
  keep(hugeEffL, broken(3));
}

void FieldUpkeep::PrepareHugeFade() {
  if (!HugeFadeAE) return;
  HugeFadeAE->GetNode().SetActive(false);
  const bool legs = std::ranges::any_of(state_.b().emyWave, [this](const Enemy* enemy) {
    const FighterView* view = state_.fighters.Find(*enemy);
    return enemy->huge >= 2 && view && view->model && view->model->IsModelActive();
  });
  // The resting place of the clip is what UpdateHugeFade reads later: paused at the start it can
  // still be triggered, while at the last frame its play time keeps the fade from starting in this
  // wave.
  if (legs)
    HugeFadeAE->PauseAnimation(CguiAECtrl::AmimeType::START, {this, &FieldUpkeep::HideHugeFade});
  else
    HugeFadeAE->PauseAnimationLastFrame(CguiAECtrl::AmimeType::START);
}

void FieldUpkeep::HideHugeFade() {
  if (HugeFadeAE) HugeFadeAE->GetNode().SetActive(false);
}

void FieldUpkeep::UpdateHugeFade() {
  const Battle& b = state_.b();
  const bool body = std::ranges::any_of(
      b.emyWave, [](const Enemy* enemy) { return enemy->huge == 1 && enemy->nowHp > enemy->escapeHp; });
  // The fade starts from hidden and from the first 0.1 of its clip, so one already showing or
  // resting at its end is not started again.
  if (!body || !HugeFadeAE || HugeFadeAE->GetNode().IsActive() || HugeFadeAE->GetImage().playTime() >= 0.1F) return;
  // A leg that has not fallen is not settled. A fallen one without an active model is settled at
  // once, while one with a model must first reach its looping idle motion, so the fade waits for
  // the falling motion to end.
  const auto settled = [this, &b](int huge) {
    const auto found =
        std::ranges::find_if(b.emyWave, [huge](const Enemy* enemy) { return enemy->huge == huge && Down(*enemy); });
    if (found == b.emyWave.end()) return false;
    const FighterView* view = state_.fighters.Find(**found);
    if (!view || !view->model || !view->model->IsModelActive()) return true;
    return view->model->IsCurrentAnimation(CharaMotionDefine::ActKey::IDLING) && view->model->IsLoopAnimation();
  };
  if (settled(2) && settled(3)) {
    HugeFadeAE->GetNode().SetActive(true);
    HugeFadeAE->ResumeAnimation();
  }
}

void FieldUpkeep::UpdateEffectOne(Chara& chr) {
  FighterView& view = state_.fighters.Of(chr);
  // Tested here as well because the method is public and the steps below dereference the model
  // without asking.
  if (!view.model) return;
  UpdateMotions(chr, view);
  UpdateAilments(chr, view);
  Friends* member = chr.AsFriends();
  // Enemies stop here; barriers, waiting effects and accessories belong to Friends.
  if (!member) return;
  const Battle& b = state_.b();
  if (b.pvpBattle || b.friendsBattle || b.trainingBattle) UpdateBarrier(*member, view);
  UpdateWaitEffect(*member, view);
  // The accessories: the first while it is well, the third while one of its commands strikes.
  CharaModelHandle& model = *view.model;
  const bool well = !Down(chr) && (GetHealthMask(chr, false) & CharaDef::HealthMask::HEALTH) != CharaDef::HealthMask{};
  model.DispAccessory(0, well, false);
  // Each side's commands are kept in their own list, so a versus fighter has to be looked for in
  // vssCmd.
  const auto& commands = chr.IsPlayerSide() ? b.plyCmd : b.vssCmd;
  const bool striking = std::ranges::any_of(commands, [this, &chr](const Shared<FriendsCommand>& cmd) {
    // `attacking` may not have been set, and calling an empty std::function throws. Without it
    // nobody counts as striking.
    return cmd->chara == &chr && attacking && attacking(*cmd);
  });
  model.DispAccessory(2, striking, false);
}

void FieldUpkeep::UpdateAilments(Chara& chr, FighterView& view) {
  CharaModelHandle& model = *view.model;
  const Battle& b = state_.b();
  // The comparison relies on the order of the STEP values: each step after WaveClear hides the
  // ailments.
  const bool shown = model.IsModelActive() && chr.nowHp > chr.escapeHp && state_.machine.step <= STEP::WaveClear;
  const auto remove = [&model](Shared<EffectData>& eff) {
    if (!eff) return;
    // Destroyed through the model, because SetAbnormalEffectParam handed the effect to it.
    model.DestroyEffect(eff);
    eff = nullptr;
  };
  // Creates the effect on the first frame of the ailment and leaves it alone while it lasts.
  // Hiding the model also removes it, and it is made anew when the model shows again.
  const auto keep = [&](Shared<EffectData>& eff, BuffType type, const std::string& name, Vec3 anchor) {
    if (shown && GetAbnormalChara(b, type, chr, false)) {
      if (!eff) eff = SetAbnormalEffectParam(name, chr, anchor);
    } else {
      remove(eff);
    }
  };
  keep(view.effStun, BuffType::STUN, kStun, view.abnormalHead);
  keep(view.effPoison, BuffType::POISON, kPoison, view.abnormalRoot);
  keep(view.effSleep, BuffType::SLEEP, kSleep, view.abnormalHead);
  if (shown && GetAbnormalChara(b, BuffType::ICE, chr, false)) {
    const std::string name = IceEffectOf(IceCount(chr), chr.type == CharaDef::Type::BOSS);
    // The size follows the stacks, so a rise from 1 to 2 swaps the small effect for the middle
    // one. The old one has to go before the next test, which creates an effect when none is held;
    // both happen in the same frame.
    if (view.effIce && view.effIce->EffectName != name) remove(view.effIce);
    if (!view.effIce) view.effIce = SetAbnormalEffectParam(name, chr, view.abnormalRoot);
  } else {
    remove(view.effIce);
  }
}

void FieldUpkeep::UpdateBarrier(Friends& chr, FighterView& view) {
  CharaModelHandle& model = *view.model;
  const Battle& b = state_.b();
  const STEP step = state_.machine.step;
  const bool turn =
      step == STEP::CommandSelect || step == STEP::PlayerTurn || step == STEP::EnemyTurn || step == STEP::VersusTurn;
  // The barrier stands during the four turn steps on an active fighter that is not down. The
  // command camera takes it away, except from fighters of type INVALID.
  const bool stays = model.IsModelActive() && !Down(chr) && turn &&
                     !(camera_.cameraType == CameraType::Command && chr.type != CharaDef::Type::INVALID);
  const auto attach = [&model](const std::string& name) {
    Shared<EffectData> eff = EffectManager::InstantiateEffect(name, Ref<Node>(model.GetNode()), model.GetLayer(), 1);
    if (!eff) return eff;
    eff->effectObject->SetLocalPosition({0, -999, 0});
    eff->PlayEffect();
    return eff;
  };
  if (!stays && view.effBarrier) {
    model.DestroyEffect(view.effBarrier);
    view.effBarrier = nullptr;
    // The barrier goes for several reasons, but the breaking effect is for a fall. When the step
    // merely changes or the command camera comes on, it disappears without one.
    if (model.IsModelActive() && Down(chr)) {
      if (const Shared<EffectData> broken =
              attach(b.trainingBattle ? "Ef_info_pvp_barrier_halcy_break" : "Ef_info_pvp_barrier_break"))
        model.SetEffect(broken);
    }
  } else if (stays && !view.effBarrier) {
    view.effBarrier = attach(b.trainingBattle ? "Ef_info_pvp_barrier_halcy_lp" : "Ef_info_pvp_barrier_lp");
    if (view.effBarrier) {
      // In training each barrier starts at a random point of its loop, so that several side by
      // side do not run in step.
      if (b.trainingBattle) view.effBarrier->SetNormalizedTime(GameRandom().Range(0.0F, 1.0F));
      model.SetEffect(view.effBarrier);
    }
  }
}

void FieldUpkeep::UpdateWaitEffect(Friends& chr, FighterView& view) {
  CharaModelHandle& model = *view.model;
  if (model.IsCurrentAnimation(ActKey::STAND_BY_LP)) {
    const CharaStaticWaitSkill* wait = chr.waitAction.Get();
    // Nothing is left to do once the effect is held, and a fighter without a waiting skill or with
    // no effect name never starts the clock.
    if (view.effWait || !wait || wait->charaEffectName.empty()) return;
    view.effWaitTime += TimeManager::DeltaTime();
    // The effect comes in some time after the stance begins: with an offset of 0.5 and frames of
    // 0.2, it appears on the third frame, at 0.6.
    if (view.effWaitTime < wait->charaEffectStartOffsetTime) return;
    view.effWait =
        EffectManager::InstantiateEffect(wait->charaEffectName, Ref<Node>(model.GetNode()), model.GetLayer(), 1);
    // The elapsed time is kept when the creation fails, so the next frame in the stance tries
    // again.
    if (!view.effWait) return;
    Vec3 offset = wait->charaEffectOffsetPosition;
    // Turns the offset half way round the vertical axis: (1, 2, 3) becomes (-1, 2, -3). With
    // `noJoint` set the offset is taken as it is.
    if (chr.type == CharaDef::Type::INVALID && !wait->noJoint) offset = {-offset.x, offset.y, -offset.z};
    Node& node = *view.effWait->effectObject;
    node.SetLocalPosition(offset);
    node.SetLocalEuler(wait->charaEffectOffsetRotation);
    node.SetLocalScale(wait->charaEffectOffsetScale);
    view.effWait->PlayEffect();
    if (!wait->noJoint) model.SetEffect(view.effWait);
  } else if (view.effWait) {
    model.DestroyEffect(view.effWait);
    view.effWait = nullptr;
    // The clock restarts so that the next stance waits out its offset again.
    view.effWaitTime = 0;
  }
}

void FieldUpkeep::UpdateEffectParts(Enemy& emy) {
  FighterView& view = state_.fighters.Of(emy);
  const auto at = [&view]() { return view.parts ? view.parts->Position() : Vec3(0); };
  const auto playAtPart = [&](const std::string& name, float scale) {
    Shared<EffectData> eff = EffectManager::InstantiateEffect(name, effect, GameLayer::kFieldEffect, scale);
    if (!eff) return;
    eff->effectObject->SetPosition(at());
    eff->PlayEffect();
    // A part's effects are one-shot: each is destroyed once it has finished.
    TrackEffect(std::move(eff));
  };
  // `death` records that the fall has been shown. Without it, the death effect would be created
  // again on each frame that the part stays down.
  if (Down(emy) && !emy.death) {
    playAtPart(emy.deathEffect, emy.deathEffectScale);
    emy.death = true;
    if (view.modelHandle) {
      view.modelHandle->SetMatCap(1);
      view.modelHandle->FadeOut(0.25F);
    }
  } else if (!Down(emy) && emy.partsType == CharaDef::PartsType::SUBUNIT && emy.death) {
    // A SUBUNIT whose HP is back undoes the fall: the look is restored, the handle fades in and
    // the flag is cleared, so that a later fall shows again. Parts of other types do not return
    // this way.
    if (view.modelHandle) {
      view.modelHandle->SetMatCap(0);
      view.modelHandle->FadeIn(0.25F);
    }
    playAtPart(kMonsterAppear, 1);
    emy.death = false;
  }

  const Enemy* body = emy.body;
  const FighterView* bodyView = body ? state_.fighters.Find(*body) : nullptr;
  // A part's ailments depend on its body: they show while the body's model is active and the body
  // is not down, whatever the part's own HP.
  const bool shown = body && bodyView && bodyView->model && bodyView->model->IsModelActive() && !Down(*body) &&
                     state_.machine.step <= STEP::WaveClear;
  const Battle& b = state_.b();
  const auto keep = [&](Shared<EffectData>& eff, bool under, const std::string& name, Vec3 anchor) {
    if (shown && under) {
      // The name changes with the ice stacks; for the other ailments it is constant and this never
      // applies.
      if (eff && eff->EffectName != name) {
        EffectManager::DestroyEffect(eff);
        eff = nullptr;
      }
      if (!eff) eff = SetAbnormalEffectParts(name, emy, anchor);
      // Repeated each frame because no model carries the effect, so it would otherwise stay behind
      // when the part moves.
      if (eff) SetAbnormalEffectParts(eff, emy, anchor);
    } else if (eff) {
      EffectManager::DestroyEffect(eff);
      eff = nullptr;
    }
  };
  keep(view.effStun, GetAbnormalChara(b, BuffType::STUN, emy, false) != nullptr, kStun, view.abnormalHead);
  keep(view.effPoison, GetAbnormalChara(b, BuffType::POISON, emy, false) != nullptr, kPoison, view.abnormalRoot);
  keep(view.effSleep, GetAbnormalChara(b, BuffType::SLEEP, emy, false) != nullptr, kSleep, view.abnormalHead);
  // A part uses the plain ice names even when it belongs to a boss.
  keep(view.effIce, GetAbnormalChara(b, BuffType::ICE, emy, false) != nullptr, IceEffectOf(IceCount(emy), false),
       view.abnormalRoot);
}

Shared<EffectData> FieldUpkeep::SetAbnormalEffectParam(const std::string& en, const Chara& chr, Vec3 prm) {
  const FighterView* view = state_.fighters.Find(chr);
  if (!view || !view->model) return nullptr;
  CharaModelHandle& model = *view->model;
  Shared<EffectData> eff = EffectManager::InstantiateEffect(en, effect, model.GetLayer(), 1);
  if (!eff) return nullptr;
  const Enemy* enemy = chr.AsEnemy();
  Node& node = *eff->effectObject;
  // prm.x is a scale and not a position, so the sideways place comes from hugeX. With an anchor of
  // (1.5, 2, 0.3), a hugeX of 1 and an offZ of 0.2, an enemy's effect stands at (1, 2, 0.5) with
  // its insides scaled by 1.5. Other fighters stay at x 0 and get no depth offset.
  node.SetLocalPosition(enemy ? Vec3(enemy->hugeX, prm.y, prm.z + chr.offZ) : Vec3(0, prm.y, prm.z));
  node.SetLocalRotation(model.GetNode().LocalRotation());
  ScaleInside(*eff, prm.x);
  eff->PlayEffect();
  model.SetEffect(eff);
  return eff;
}

Shared<EffectData> FieldUpkeep::PlayAppearance(const std::string& name, CharaModelHandle& model) {
  const Shared<EffectData> eff = EffectManager::InstantiateEffect(name, effect, GameLayer::kFieldEffect, 1);
  if (!eff) return nullptr;
  eff->PlayEffect();
  model.SetEffect(eff);
  return eff;
}

Shared<EffectData> FieldUpkeep::SetAbnormalEffectParts(const std::string& en, const Enemy& emy, Vec3 prm) {
  Shared<EffectData> eff = EffectManager::InstantiateEffect(en, effect, GameLayer::kFieldEnemy, 1);
  if (!eff) return nullptr;
  // A part takes its facing from its body, copied once at creation; later turns of the body are
  // not followed.
  if (const FighterView* body = emy.body ? state_.fighters.Find(*emy.body) : nullptr; body && body->obj)
    eff->effectObject->SetLocalRotation(body->obj->LocalRotation());
  ScaleInside(*eff, prm.x);
  eff->PlayEffect();
  // The effect has not been placed yet: the caller must follow with the other overload, as
  // UpdateEffectParts does.
  return eff;
}

void FieldUpkeep::SetAbnormalEffectParts(const Shared<EffectData>& eff, const Enemy& emy, Vec3 prm) const {
  const FighterView* view = state_.fighters.Find(emy);
  if (!eff || !eff->effectObject || !view || !view->parts) return;
  eff->effectObject->SetPosition(view->parts->Position() + Vec3(0, prm.y, prm.z + emy.offZ));
}

void FieldUpkeep::SetCamouflageEffect(const Shared<EffectData>& eff) {
  if (!eff || !eff->effectObject) return;
  for (const Ref<Node>& node : eff->effectObject->GetAllInChildren<Node>(Search::kAll)) {
    // Each node is judged by its own name, so a child of a matching node is left alone unless its
    // name ends the same way.
    if (!node->Name().ends_with("_refraction")) continue;
    node->SetLayer(GameLayer::kCamouflage);
    for (const Ref<gfx::Renderer>& renderer : node->GetAll<gfx::Renderer>()) {
      for (const Shared<gfx::Material>& material : renderer->Materials()) {
        material->SetFloat("_Camouflage", 0.9F);
        material->SetFloat("_Alpha", 1);
      }
    }
  }
}

void FieldUpkeep::LateUpdate() {
  // This runs outside Update's test, so the deck and the leg effects go on following during a
  // tutorial display.
  if (camera_.cameraType != CameraType::Command && camera_.backDeckAll && camera_.backDeckAll->IsActive() &&
      DeckAllAE && DeckAllAE->autoPlay && deckCard) {
    const Ref<ui::CanvasGroup> group = deckCard->Get<ui::CanvasGroup>();
    // A card without a canvas group counts as fully opaque.
    const float alpha = group ? group->alpha : 1;
    // The overlay moves by the distance the card has travelled: with the card at y -180 and
    // deckPosY at -100, its nodes go to y -80.
    const Vec3 at{0, deckCard->LocalPosition().y - state_.deckPosY, 0};
    for (const std::vector<Ref<Node>>* row : {&backBlank, &backBg}) {
      for (const Ref<Node>& node : *row) {
        if (!node) continue;
        node->SetLocalPosition(at);
        if (const Ref<ui::Graphic> image = node->Get<ui::Graphic>()) image->SetColor({1, 1, 1, alpha});
      }
    }
  }
  const FighterView* huge = dispHuge ? state_.fighters.Find(*dispHuge) : nullptr;
  // A model still initialising is treated as absent, so its bones are not asked for too early.
  const CharaModelHandle* model =
      huge && huge->model && huge->model->IsFinishInitialize() ? huge->model.Get() : nullptr;
  // Both ends of the id range are included: 21289 uses the "j_leg_d" bones and 21290 the "j_leg_g"
  // ones.
  const bool drovian = dispHuge && dispHuge->charaId >= 21280 && dispHuge->charaId <= 21289;
  const auto follow = [model](const Shared<EffectData>& eff, std::string_view bone) {
    if (!eff || !eff->effectObject) return;
    const Ref<Node> node = model ? model->GetNodeTransform(bone) : nullptr;
    // Without a model or the named bone the effect is moved to y -100 instead of being left at its
    // last place. It is not destroyed, so it returns to the leg as soon as the bone is found.
    eff->effectObject->SetPosition(node ? node->Position() : Vec3(0, -100, 0));
  };
  follow(hugeEffR, drovian ? "j_leg_d_f_r" : "j_leg_g_f_r");
  follow(hugeEffL, drovian ? "j_leg_d_f_l" : "j_leg_g_f_l");
}

}  // namespace battle
