// The first half of FieldUpkeep's step of one fighter: the motions that keep showing its state between actions.
#include <algorithm>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;
using V = FighterView;
// Length of the fade-out of a fallen enemy.
constexpr float kFade = 0.25F;
// A cover step shorter than this distance is not walked; the fighter is put in place at once.
constexpr float kSnap = 0.5F;
constexpr float playerWaitPos = CameraConst::playerWaitPos;
constexpr float pvpDeathPos = CameraConst::pvpDeathPos;

// Covers defeat and flight alike: with an escapeHp of 30 a fighter stands at 30 and is down at 29.
// Where the two differ, an escapeHp below 1 means defeat.
bool Down(const Chara& chr) { return chr.nowHp < chr.escapeHp; }
float Lerp(float a, float b, float t) { return a + ((b - a) * t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + ((b - a) * t); }

// Plays the motion once, without looping, and with no crossfade unless one is given.
void Play(CharaModelHandle& model, ActKey key, float crossfade = 0, float crossfadeL = 0, float speed = 1) {
  model.PlayAnimation(key, false, speed, crossfade, crossfadeL);
}
// The motion is the current one and has ended.
bool Ended(const CharaModelHandle& model) { return !model.IsPlaying(); }
bool Plays(const CharaModelHandle& model, ActKey key) { return model.IsCurrentAnimation(key); }
// The share of the motion that has run, not seconds; the steps below use it directly to
// interpolate, and it must be multiplied by the motion's length to get a time.
float TimeOf(const CharaModelHandle& model) { return model.GetAnimationTime(); }
Vec3 LocalOf(const CharaModelHandle& model) { return model.GetNode().LocalPosition(); }
void Place(CharaModelHandle& model, Vec3 at) { model.GetNode().SetLocalPosition(at); }

}  // namespace

// The card camera of a party member whose card view shows, and the card's background camera while it is active.
struct FieldUpkeep::CardCamera {
  // Set whenever the background camera is, so a test of the background alone is enough before
  // using both.
  Ref<Node> camera;
  Ref<gfx::Camera> background;
};

// Both parts stay empty for the versus side and while the card is hidden; the background is added
// only when the member's camera is active as well.
FieldUpkeep::CardCamera FieldUpkeep::CardCameraOf(const Chara& chr) const {
  CardCamera card;
  if (chr.type != CharaDef::Type::FRIENDS) return card;
  const auto i = static_cast<std::size_t>(chr.number - 1);
  // Numbers count from 1. A number of 0 would wrap to a huge index, so it is refused before any
  // list is read.
  if (chr.number < 1 || i >= charaCamera.size() || i >= backChara.size() || !backChara[i] || !backChara[i]->IsActive())
    return card;
  card.camera = charaCamera[i];
  if (card.camera && card.camera->IsActive() && i < bgCamera.size()) card.background = bgCamera[i];
  return card;
}

// Chooses the motion that fits the fighter's state, lets the matching step move it, and at the end
// starts that motion if nothing else has to finish first. The view must have a model.
void FieldUpkeep::UpdateMotions(Chara& chr, FighterView& view) {
  Battle& b = state_.b();
  if (b.waveEnemy != CharaDef::EnemyMask{}) {
    // Points above a lowered maximum are cut here, before the early return below, so the cap also
    // holds while that camera runs.
    chr.newKp = std::min(chr.newKp, MaxMP(b, chr, true));
    chr.nowKp = std::min(chr.nowKp, MaxMP(b, chr, false));
  }
  if (camera_.pvpAuthCamera) return;
  CharaModelHandle& model = *view.model;
  const CardCamera card = CardCameraOf(chr);
  Friends* member = chr.AsFriends();
  Enemy* enemy = chr.AsEnemy();
  // The fallback for the end of the method; the branches below replace it where the state asks for
  // another motion. An enemy protector idles, as it has no covering pose here.
  ActKey wanted = view.cover && !enemy && (view.coverStep & V::kCoverProtector) ? ActKey::COVER_LP : ActKey::IDLING;

  const bool winning = Plays(model, ActKey::WIN_ST) || Plays(model, ActKey::WIN_LP);
  bool settled = false;
  if (!winning) {
    // The order matters: a negative inBack or a set death flag is left behind by an earlier fall,
    // so it means a return only once the fighter is no longer down.
    if (Down(chr)) {
      UpdateFallen(chr, view, model, wanted, card);
      settled = true;
    } else if (member && member->inBack < 0) {
      UpdateRevived(*member, view, model, card);
      settled = true;
    } else if (enemy && enemy->death) {
      UpdateReappearing(*enemy, view, model, wanted);
      settled = true;
    }
  }
  if (!settled && !Down(chr) && model.IsModelActive()) {
    const bool stunned =
        GetAbnormalChara(b, BuffType::STUN, chr, false) || GetAbnormalChara(b, BuffType::SLEEP, chr, false);
    // Cover moves come before the daze, so a dazed fighter still finishes its way; the pose at the
    // end of the step then shows the daze.
    if (view.cover && !(view.coverStep & V::kCoverArrived) && view.coverStep >= 1) {
      UpdateCoverMove(chr, view, model);
    } else if (!view.cover && view.coverStep >= 1) {
      UpdateCoverReturn(chr, view, model);
    } else if (stunned) {
      if (Plays(model, ActKey::ABNORMAL_ST) || Plays(model, ActKey::ABNORMAL_LP) || chr.nowHp > chr.escapeHp)
        wanted = ActKey::ABNORMAL_LP;
    } else if (Plays(model, ActKey::ABNORMAL_LP) && model.IsLoopAnimation()) {
      // Played once, so the check below lets it run out before the idle motion follows.
      Play(model, ActKey::ABNORMAL_EN, 0.3F, 0.15F);
    } else if (Plays(model, ActKey::STAND_BY_ST) || Plays(model, ActKey::STAND_BY_LP)) {
      // Wanting the loop already during the start motion makes it follow as soon as the start has
      // ended.
      wanted = ActKey::STAND_BY_LP;
    } else if (Plays(model, ActKey::LAUGH) || Plays(model, ActKey::LAUGH_SHORT)) {
      wanted = ActKey::LAUGH_WAT;
    }
  }
  // Runs before the check below, so that a flinch started here is already the current motion when
  // that check decides whether to replace it.
  UpdateFlinch(chr, view, model);

  // Keeping the wanted motion, unless the fighter has fled.
  if (chr.escapeHp < 1 || chr.nowHp >= chr.escapeHp) {
    // A one-shot motion is left to finish, and a wanted motion that is already current is not
    // restarted on every frame.
    const bool goesOn = (model.IsPlaying() && !model.IsLoopAnimation()) || Plays(model, wanted);
    if (goesOn) {
      // A fighter no longer down need not finish falling: half a second into the motion it changes
      // over, which for a motion of 2 seconds is past a share of 0.25.
      if (!Down(chr) && Plays(model, ActKey::DEATH_ST) && TimeOf(model) * model.GetAnimationLength() > 0.5F &&
          wanted != ActKey::DEATH_ST)
        model.PlayAnimation(wanted, true, 1, 0.3F, 0.15F);
    } else {
      float crossfade = 0.3F;
      bool loop = true;
      if (wanted == ActKey::IDLING || wanted == ActKey::COVER_LP) {
        // Leaving an entry, accent or stand-by motion for the idle or covering pose is a hard cut;
        // other motions blend over 0.3.
        const ActKey now = model.GetCurrentAnimation();
        if (now == ActKey::ENTRY_LP || now == ActKey::ENTRY_EN || now == ActKey::ACCENT || now == ActKey::STAND_BY_ST ||
            now == ActKey::STAND_BY_LP || now == ActKey::STAND_BY_EN)
          crossfade = 0;
      } else if (wanted == ActKey::STAND_BY_LP) {
        crossfade = 0;
      } else if (wanted == ActKey::LAUGH_WAT) {
        crossfade = 0;
        // It plays once; on later frames the wanted motion is idle again, which follows when this
        // one ends.
        loop = false;
      }
      model.PlayAnimation(wanted, loop, 1, crossfade, crossfade / 2);
    }
  }
  if (Plays(model, ActKey::FRONT_STEP) || Plays(model, ActKey::BACK_STEP)) model.haraOffset = true;
}

void FieldUpkeep::FadeFallenEnemy(Enemy& enemy, FighterView& view, CharaModelHandle& model, ActKey& wanted) {
  const Battle& b = state_.b();
  const Chara& chr = enemy;
  float m = model.GetMatCap();
  const float alpha = model.GetAlpha();
  const auto fall = [&](Vec3 at) {
    // Starts the fade and its effect once: on later frames the alpha has dropped below 1 and the
    // death flag, set at the end of this method, is on.
    if (alpha >= 1 || !enemy.death) {
      model.FadeOut(kFade);
      PlayTracked(enemy.deathEffect, at, GameLayer::kFieldEffect);
    }
  };
  if (enemy.huge > 1) {
    if (Plays(model, ActKey::IDLING) && model.IsLoopAnimation()) {
      const bool otherShown = std::ranges::any_of(b.emyWave, [this, &enemy](const Enemy* other) {
        const FighterView* seen = other == &enemy ? nullptr : state_.fighters.Find(*other);
        return other->huge >= 2 && seen && seen->model && seen->model->IsModelActive();
      });
      const bool faded = HugeFadeAE && HugeFadeAE->GetNode().IsActive() && HugeFadeAE->GetImage().playTime() > 1;
      // A huge enemy does not fade. It keeps idling until another huge one shows its model or the
      // fade animation has played past 1, so that the field is not left empty too early.
      if (otherShown || faded) model.SetModelActive(false);
    }
    wanted = ActKey::IDLING;
  } else if (enemy.escapeHp < 1) {
    // The cap climbs by 2 per second. An ordinary enemy begins to fade at 0.2, after about 0.1
    // seconds, while a boss goes on until its death loop plays; reaching that loop starts the fade
    // for either.
    if (!Plays(model, wanted) && (m < 0.2F || chr.type == CharaDef::Type::BOSS)) {
      m = std::min(1.0F, m + (2 * TimeManager::DeltaTime()));
    } else if (alpha <= 0) {
      m = 1;
      model.SetModelActive(false);
    } else {
      fall(LocalOf(model));
      m = 1;
    }
  } else {
    // The retreat covers a depth of 3 over the step, and the place is computed anew from chr.pos
    // each time, so it does not add up over the frames.
    Place(model, {chr.pos.x, chr.pos.y, chr.pos.z - chr.offZ + (3 * model.GetAnimationTime("BACK_STEP"))});
    if (Ended(model)) {
      if (alpha <= 0)
        model.SetModelActive(false);
      else
        fall(LocalOf(model) + Vec3(0, 1, 0));
    }
  }
  model.SetMatCap(m);
  view.cover = nullptr;
  view.coverStep = 0;
  // Must come after the fade above, which reads the flag to recognise the first frame.
  // UpdateMotions later uses it to bring back an enemy that is no longer down.
  enemy.death = true;
}

// Walks a fallen fighter through its motions one per stage, using the current motion as the stage:
// in PvP a step back, the fall and the loop; otherwise a fall on the spot, with a step back first
// if a cover was under way.
void FieldUpkeep::UpdateFallen(Chara& chr, FighterView& view, CharaModelHandle& model, ActKey& wanted,
                               const CardCamera& card) {
  const Battle& b = state_.b();
  Friends* member = chr.AsFriends();
  Enemy* enemy = chr.AsEnemy();
  const bool friends = chr.type == CharaDef::Type::FRIENDS;
  const bool pvpLike = b.pvpBattle || b.friendsBattle || (b.trainingBattle && friends);
  float lift = 0;
  float depth = chr.offZ;
  const auto settle = [&](int fallOffset) {
    // Stores the fall and the old row in one negative number: with an offset of 11, row 0 becomes
    // -11 and 1 becomes -12; with 1 they become -1 and -2. The test for 0 keeps a second call from
    // undoing it.
    if (member && member->inBack >= 0) member->inBack = -member->inBack - fallOffset;
    view.cover = nullptr;
    view.coverStep = 0;
    // The step back interpolates from here to chr.pos, so this is taken from where the model
    // stands now.
    view.coverPos = LocalOf(model);
  };
  if (member && pvpLike) {
    if (!Plays(model, ActKey::PVP_DEATH_LP)) {
      if (Plays(model, ActKey::PVP_DEATH_ST)) {
        lift = 2 * TimeOf(model);
      } else if (Plays(model, ActKey::BACK_STEP)) {
        float t = TimeOf(model);
        // Below -11 the member stood in the back row before falling, so the card camera starts
        // from that row's depth instead of 0.
        const float from = member->inBack < -11 ? (friends ? playerWaitPos : -playerWaitPos) : 0;
        depth = Lerp(from, chr.offZ, t);
        if (Ended(model)) {
          Play(model, ActKey::PVP_DEATH_ST, 0.3F, 0.15F);
          t = 1;
        }
        view.hpPos = Lerp(view.coverPos, chr.pos, t);
        Place(model, view.hpPos);
      } else if (Ended(model) || model.IsLoopAnimation()) {
        Play(model, ActKey::BACK_STEP);
        chr.offZ = friends ? pvpDeathPos : -pvpDeathPos;
        chr.pos = {chr.basPos.x, chr.basPos.y, chr.basPos.z + chr.offZ};
        settle(11);
      }
    }
    wanted = ActKey::PVP_DEATH_LP;
  } else {
    wanted = ActKey::DEATH_LP;
    if (member && friends && !Plays(model, ActKey::DEATH_LP)) {
      if (Plays(model, ActKey::DEATH_ST) && view.coverStep < 1) {
        lift = 2 * TimeOf(model);
        if (member->inBack >= 0) member->inBack = -member->inBack - 1;
      } else if (Plays(model, ActKey::BACK_STEP) && view.coverStep < 1) {
        float t = TimeOf(model);
        if (Ended(model)) {
          Play(model, ActKey::DEATH_ST, 0.3F, 0.15F);
          t = 1;
        }
        view.hpPos = Lerp(view.coverPos, chr.pos, t);
        Place(model, view.hpPos);
      } else if (Ended(model) || model.IsLoopAnimation() || view.coverStep > 0) {
        // The cover step decides the motion and is cleared by settle below, so it has to be read
        // first. The cleared value then lets the step back lead on to the fall.
        if (view.coverStep < 1)
          Play(model, ActKey::DEATH_ST, 0.3F, 0.15F);
        else
          Play(model, ActKey::BACK_STEP);
        chr.pos = {chr.basPos.x, chr.basPos.y, chr.basPos.z + chr.offZ};
        settle(1);
      }
    }
  }
  if (enemy && model.IsModelActive()) FadeFallenEnemy(*enemy, view, model, wanted);
  // The card camera follows until the final loop plays: it rises by up to 2 during the fall while
  // looking at the body, and moves back with the fighter.
  if (card.background && !Plays(model, wanted)) {
    const Vec3 cmd = view.commandCameraPos;
    card.camera->SetPosition({cmd.x, lift + cmd.y, depth + cmd.z});
    card.camera->SetEuler(view.commandCameraRot);
    if (lift > 0) card.camera->LookAt(model.GetHaraPos());
    card.background->target = nullptr;
  }
}

// The last branch runs first and starts getting up; later frames follow that motion, then the step
// forward if one is needed. Setting inBack to 0 ends the revival, as UpdateMotions calls this only
// while it is negative.
void FieldUpkeep::UpdateRevived(Friends& chr, FighterView& view, CharaModelHandle& model, const CardCamera& card) {
  const Battle& b = state_.b();
  const bool pvpLike = b.pvpBattle || b.friendsBattle || (b.trainingBattle && chr.type == CharaDef::Type::FRIENDS);
  const ActKey getUp = pvpLike ? ActKey::PVP_DEATH_EN : ActKey::DEATH_EN;
  float depth = chr.offZ;
  float rise = 0;
  if (Plays(model, getUp)) {
    const float t = TimeOf(model);
    // Runs from 1 down to -1. The first half lowers the card camera from 2 to 0 above its normal
    // height, the second turns it back to its normal rotation: at 0.75 the rise is -0.5 and the
    // turn share 0.5.
    rise = (0.5F - t) * 2;
    if (Ended(model)) {
      chr.offZ = 0;
      // A value below -1 means the member fell behind the front line and must step forward. With
      // the card camera running the step is left out and the member is put straight in its place.
      if (chr.inBack < -1 && !card.background) {
        Play(model, ActKey::FRONT_STEP);
      } else {
        chr.inBack = 0;
        chr.pos.z = chr.basPos.z + chr.offZ;
        view.hpPos = chr.pos;
        Place(model, chr.pos);
      }
    }
  } else if (Plays(model, ActKey::FRONT_STEP)) {
    const float t = TimeOf(model);
    const float home = chr.basPos.z + chr.offZ;
    const Vec3 from = chr.pos;
    if (Ended(model)) {
      chr.inBack = 0;
      chr.pos.z = home;
    } else {
      depth = Lerp(pvpDeathPos, chr.offZ, t);
    }
    view.hpPos = {from.x, from.y, Lerp(from.z, home, t)};
    Place(model, view.hpPos);
  } else {
    chr.pos = chr.basPos;
    Play(model, getUp, 0.3F, 0.15F);
    // Reached once per revival, since the motion started above leads to the other branches from
    // the next frame on.
    PlayTracked(kRevival, LocalOf(model), model.GetLayer());
    if (chr.type == CharaDef::Type::FRIENDS && !model.loadVoiceCueSheetName.empty())
      SoundManager::PlayVoice(model.loadVoiceCueSheetName, VOICE_TYPE::DWR01);
    rise = 1;
  }
  if (card.background) {
    const Vec3 cmd = view.commandCameraPos;
    card.camera->SetPosition({cmd.x, std::max(0.0F, 2 * rise) + cmd.y, depth + cmd.z});
    if (rise > 0 && chr.inBack < 0) {
      card.camera->LookAt(model.GetHaraPos());
    } else {
      const float t = chr.inBack < 0 ? std::clamp(-rise, 0.0F, 1.0F) : 1;
      card.camera->SetRotation(glm::slerp(card.camera->Rotation(), FromEuler(view.commandCameraRot), t));
    }
    card.background->target = nullptr;
  }
}

// Puts an enemy that had fallen back at its base place and shows it again. Clearing the death flag
// at the end limits this to a single frame.
void FieldUpkeep::UpdateReappearing(Enemy& chr, FighterView& view, CharaModelHandle& model, ActKey wanted) {
  const Battle& b = state_.b();
  Place(model, {chr.basPos.x, chr.basPos.y, chr.basPos.z - chr.offZ});
  chr.pos = chr.basPos;
  view.hpPos = chr.basPos;
  view.hpPos.x += chr.hugeX;
  const auto index = std::ranges::find(b.emyWave, &chr) - b.emyWave.begin();
  // The boss and the rare enemy appear without a fade and play their entry; others fade in over
  // 0.2 with the wanted motion.
  const bool star = index == b.boss || index == b.rare;
  model.SetModelActive(true);
  model.SetMatCap(0);
  model.FadeIn(star ? 0 : 0.2F);
  model.PlayAnimation(star ? ActKey::ENTRY : wanted, false, 1, 0, 0);
  if (chr.huge < 1) {
    PlayAppearance(chr.type == CharaDef::Type::BOSS ? kBossAppear : kMonsterAppear, model);
  }
  chr.death = false;
}

// The pose that ends a cover move: dazed, covering (a protector of the party's sides) or idle.
namespace {
void EndCoverPose(CharaModelHandle& model, bool stunned, bool covering) {
  Play(model, stunned ? ActKey::ABNORMAL_ST : covering ? ActKey::COVER_ST : ActKey::IDLING);
}

// A cover step `t` of the way along: her gauge and her model between where the step began and where she stands.
void PlaceOnStep(const Chara& chr, FighterView& view, CharaModelHandle& model, float t) {
  // The clamp keeps the gauge and model from passing either end of the step.
  view.hpPos = Lerp(view.coverPos, chr.pos, std::clamp(t, 0.0F, 1.0F));
  Vec3 at = view.hpPos;
  if (const Enemy* enemy = chr.AsEnemy()) {
    at.z -= chr.offZ;
    // Moves the gauge alone, as the model's place was copied before. The model of an enemy stands
    // offZ away from chr.pos, which is why the two part here.
    view.hpPos.x += enemy->hugeX;
  }
  Place(model, at);
}
}  // namespace

// The first frame sets the goal and starts the step; the following ones move the model along it
// until the arrival flag stops the calls. A protector goes to the base place of the one it covers,
// who steps back to make room.
void FieldUpkeep::UpdateCoverMove(Chara& chr, FighterView& view, CharaModelHandle& model) {
  const Battle& b = state_.b();
  const bool stunned =
      GetAbnormalChara(b, BuffType::STUN, chr, false) || GetAbnormalChara(b, BuffType::SLEEP, chr, false);
  const bool protector = (view.coverStep & V::kCoverProtector) != 0;
  const Enemy* enemy = chr.AsEnemy();
  const bool covering = protector && !enemy;
  const ActKey step = protector ? ActKey::FRONT_STEP : ActKey::BACK_STEP;
  const Chara& other = *view.cover;
  // If another motion has replaced the step, it begins again from where the model stands.
  if (!(view.coverStep & V::kCoverStarted) || !Plays(model, step)) {
    if (protector) {
      chr.pos = other.basPos;
      if (const Enemy* guarded = other.AsEnemy()) chr.pos.x += guarded->hugeX;
    } else {
      chr.pos = chr.basPos;
      // An enemy backs off by the widths of both: 1 and 2 give 3.5. A party member goes back to
      // the waiting line, and the versus side mirrors that.
      chr.pos.z += chr.type == CharaDef::Type::FRIENDS ? playerWaitPos
                   : enemy                             ? (chr.width + other.width + 4) / 2
                                                       : -playerWaitPos;
    }
    view.coverPos = LocalOf(model);
    // Takes out the offset with which an enemy's model is drawn, so that start and goal are
    // measured alike.
    if (enemy) view.coverPos.z += chr.offZ;
    if (glm::distance(view.coverPos, chr.pos) < kSnap) {
      Place(model, enemy ? chr.pos - Vec3(0, 0, chr.offZ) : chr.pos);
      view.coverPos = chr.pos;
      EndCoverPose(model, stunned, covering);
      view.coverStep |= V::kCoverArrived;
    } else {
      Play(model, step, 0, 0, -0.5F);
      view.coverStep |= V::kCoverStarted;
    }
    return;
  }
  // Read before the end pose starts, because the time would then belong to the new motion.
  float t = TimeOf(model);
  if (Ended(model)) {
    EndCoverPose(model, stunned, covering);
    view.coverStep |= V::kCoverArrived;
    view.coverPos = chr.pos;
    t = 1;
  }
  PlaceOnStep(chr, view, model, t);
}

// Mirrors UpdateCoverMove with the base place as the goal. Clearing coverStep on arrival ends the
// return and makes the fighter free for its other motions.
void FieldUpkeep::UpdateCoverReturn(Chara& chr, FighterView& view, CharaModelHandle& model) {
  const Battle& b = state_.b();
  const bool stunned =
      GetAbnormalChara(b, BuffType::STUN, chr, false) || GetAbnormalChara(b, BuffType::SLEEP, chr, false);
  const Enemy* enemy = chr.AsEnemy();
  const ActKey step = view.coverStep & V::kCoverProtector ? ActKey::FRONT_STEP : ActKey::BACK_STEP;
  if (!(view.coverStep & V::kCoverReturning) || !Plays(model, step)) {
    chr.pos = chr.basPos;
    view.coverPos = LocalOf(model);
    // An enemy's offset applies to its model alone, while for others it is part of the position
    // itself, so it goes into the start for one and into the goal for the other.
    if (enemy)
      view.coverPos.z += chr.offZ;
    else
      chr.pos.z += chr.offZ;
    if (glm::distance(view.coverPos, chr.pos) < kSnap) {
      Place(model, enemy ? chr.pos - Vec3(0, 0, chr.offZ) : chr.pos);
      EndCoverPose(model, stunned, false);
      view.coverStep = 0;
    } else {
      view.coverStep |= V::kCoverReturning;
      Play(model, step, 0, 0, -0.5F);
    }
    return;
  }
  float t = TimeOf(model);
  if (Ended(model)) {
    EndCoverPose(model, stunned, false);
    view.coverStep = 0;
    t = 1;
  }
  PlaceOnStep(chr, view, model, t);
}

// Lets a covered fighter of either team flinch when the protector is pushed against it. Protectors
// and enemies are left out, as is anyone still on the way.
void FieldUpkeep::UpdateFlinch(Chara& chr, FighterView& view, CharaModelHandle& model) {
  if (!view.cover || !(view.coverStep & V::kCoverArrived) || chr.AsEnemy() || (view.coverStep & V::kCoverProtector))
    return;
  const Battle& b = state_.b();
  float reach = 0.8F;
  if (Plays(model, ActKey::DAMAGE_L)) {
    // While the fighter is already flinching, a wider gap is enough to set off another one.
    reach = 1.2F;
    if (Ended(model)) {
      const bool stunned =
          GetAbnormalChara(b, BuffType::STUN, chr, false) || GetAbnormalChara(b, BuffType::SLEEP, chr, false);
      Play(model, stunned ? ActKey::ABNORMAL_ST : ActKey::IDLING);
    }
  }
  if (!(view.coverStep & V::kCoverFlinch)) return;
  const FighterView* guard = state_.fighters.Find(*view.cover);
  if (!guard || !guard->model) return;
  // The request stays set while the two bodies are too far apart in depth, so it is tried again on
  // the next frame.
  if (std::abs(model.GetHaraPos().z - guard->model->GetHaraPos().z) >= reach) return;
  // Clearing the request gives one flinch and one hit effect for each time it is set.
  view.coverStep &= ~V::kCoverFlinch;
  Play(model, ActKey::DAMAGE_L, 0.3F, 0.15F);
  // The effect sits on the side facing the other team, which is towards higher z for the party.
  const float front = chr.type == CharaDef::Type::FRIENDS ? 0.4F : -0.4F;
  if (const Shared<EffectData> hit =
          PlayTracked("Ef_act_hit_02_common", {chr.pos.x, chr.pos.y + 1, chr.pos.z + front}, GameLayer::kFieldEffect)) {
    hit->effectObject->SetLocalRotation(model.GetNode().LocalRotation());
    hit->effectObject->SetLocalScale(Vec3(0.9F));
  }
}

}  // namespace battle
