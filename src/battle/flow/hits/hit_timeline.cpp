/*
 * Plays actions against a clock of their own. Start arms a record, and UpdateAction takes it from
 * Init through Advance, Attack, Reflect where something is reflected, and Retreat to End, while
 * each frame lands the hits and spawns the effects whose time has come. UpdateSkill does only the
 * hits and effects, for actions without phases. The battle's state changes through the rules'
 * LandHit, LandReflection and FinishAction; the Show methods turn results into motions, effects
 * and voices. Missiles and effects not tied to a model are handed to FieldUpkeep, and an action
 * does not end while its actor has a missile in flight.
 */
#include "battle/flow/hits/hit_timeline.h"

#include <cmath>

#include "battle/flow/endings/continue_offer.h"
#include "battle/flow/hits/reactions.h"
#include "battle/flow/hits/timeline_rules.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/damage.h"
#include "battle/rules/hits/landing.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/voice/battle_voice.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/node.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr float kFadeTime = 0.25F;
constexpr float kCrossFade = 0.3F;

// A FAR action plays neither the front step nor the back step, keeps the plain Battle camera at
// its start, and may have its reflection delayed.
bool IsFar(const Action& act) { return act.actParam->actionParam.attackType == CharaDef::ActionDamageType::FAR; }

// The layer that the fighter's own light shines on.
int LightLayerOf(const Chara& chr) { return chr.IsPlayerSide() ? GameLayer::kFieldPlayer : GameLayer::kFieldEnemy; }

float BaseYawOf(const Chara& chr) { return chr.IsPlayerSide() ? 0 : 180; }

float HugeXOf(const Chara& chr) { return chr.AsEnemy() ? chr.AsEnemy()->hugeX : 0; }

// Where a fighter's model stands for a place in the line: an enemy's model stands `offZ` nearer.
Vec3 ModelPlaceOf(const Chara& chr, Vec3 at) {
  if (chr.AsEnemy()) at.z -= chr.offZ;
  return at;
}

// The shortest turn from one yaw to another, by a share.
float BlendYaw(float from, float to, float share) {
  // The remainder lies between -180 and 180, so the turn takes the short way: from 350 to 10 the
  // difference of -340 becomes 20, and half of it gives 360, the same heading as 0. The result is
  // not wrapped back into a range.
  const float delta = std::remainder(to - from, 360.0F);
  return from + delta * Clamp01(share);
}

// The step motions pass their time as a negative speed, the others pass 1. The last argument is
// half the blend, so a crossFade of 0 leaves no blend at all.
void Play(CharaModelHandle& model, ActKey key, float speed, float crossFade) {
  model.PlayAnimation(key, false, speed, crossFade, crossFade / 2);
}

}  // namespace

HitTimeline::HitTimeline(BattleSceneState& state, BattleCamera& camera, FieldUpkeep& upkeep, const ContinueOffer* drops)
    : state_(state), camera_(camera), upkeep_(upkeep), drops_(drops) {
  state_.view.Add(*this);
  upkeep_.attacking = [this](const Action& act) { return StepOf(act) == CMDSTEP::Attack; };
}

// The callback holds this object's address, so it has to go before the object does. The
// FieldUpkeep must therefore outlive the timeline.
HitTimeline::~HitTimeline() { upkeep_.attacking = nullptr; }

void HitTimeline::OnEnableScene() { records_.clear(); }

ActionView& HitTimeline::View(const Shared<Action>& act) {
  // A new key gets a record with an empty weak pointer, which counts as expired, so a first
  // request and a reused address both end in a fresh record.
  Record& record = records_[act.Get()];
  // An address that a finished action has given back belongs to a new action now.
  if (record.action.expired() || record.action.lock().get() != act.Get()) {
    record = {.action = act.Pointer(), .view = {}};
  }
  return record.view;
}

// Unlike View this makes no record, so a question about an action that was not started leaves
// nothing behind; its step then reads as None.
const ActionView* HitTimeline::Find(const Action& act) const {
  auto found = records_.find(&act);
  if (found == records_.end() || found->second.action.expired()) return nullptr;
  return &found->second.view;
}

CMDSTEP HitTimeline::StepOf(const Action& act) const {
  const ActionView* view = Find(act);
  return view ? view->step : CMDSTEP::None;
}

bool HitTimeline::IsIdle(const Action& act) const {
  const CMDSTEP step = StepOf(act);
  return step == CMDSTEP::None || step == CMDSTEP::End;
}

bool HitTimeline::IsSettled(const Action& act) const {
  // A time of kNever or later marks a hit or an effect that is not waited for. An effect beyond
  // the end of the spawned flags was added since the last update and counts as still to come.
  if (!std::ranges::all_of(act.act, [](const Act& hit) { return hit.HasLanded() || hit.tim >= kNever; })) return false;
  const ActionView* view = Find(act);
  for (std::size_t i = 0; i < act.eff.size(); ++i) {
    if (act.eff[i].tim >= kNever) continue;
    if (!view || i >= view->spawned.size() || !view->spawned[i]) return false;
  }
  return true;
}

void HitTimeline::Start(const Shared<Action>& act) {
  // The records of actions that the battle has let go of go with them.
  std::erase_if(records_, [](const auto& entry) { return entry.second.action.expired(); });
  ActionView& view = View(act);
  // Clears what an earlier run of the same action left, then arms it. UpdateAction ignores a
  // record at None or End, so an action does not play before this call.
  view = {};
  view.step = CMDSTEP::Init;
}

void HitTimeline::UpdateSkill(const Shared<Action>& act) {
  // View makes the record at the first update, so a schedule's clock gathers time from then on
  // without a Start.
  View(act).actTim += TimeManager::DeltaTime();
  UpdateAct(act, true);
  UpdateEff(act);
}

void HitTimeline::UpdateAction(const Shared<Action>& act, bool finKp) {
  ActionView& view = View(act);
  if (view.step == CMDSTEP::None || view.step == CMDSTEP::End) return;
  const float dt = TimeManager::DeltaTime();
  view.actTim += dt;
  Action& action = *act;
  const CharaMotionParam& motion = action.actParam->motionParam;

  switch (view.step) {
    case CMDSTEP::Init:
      InitAction(action, view);
      break;
    case CMDSTEP::Advance:
      // actTim is set to zero in InitAction and runs on through all the steps, so the motion, hit,
      // effect and cue times share one origin.
      if (view.actTim >= motion.motionStartTime) {
        view.step = CMDSTEP::Attack;
        BeginAttack(action);
      }
      break;
    case CMDSTEP::Attack:
    case CMDSTEP::Reflect:
      // The step waits for the actor's motion, but in Reflect not beyond the absolute value of
      // retTim: with 2.0 a motion still playing at 1.9 is waited for, and at 2.0 the action goes
      // on. A motion that ends sooner, or an actor without a model, ends the wait sooner.
      if (ActorMoves(action) && !(view.step == CMDSTEP::Reflect && view.actTim >= std::abs(view.retTim))) break;
      if ((view.step == CMDSTEP::Attack && !action.reflect.empty()) ||
          (view.step == CMDSTEP::Reflect && view.retTim < 0)) {
        // Set before the call, because ApplyReflection may itself move the step on to Retreat.
        view.step = CMDSTEP::Reflect;
        ApplyReflection(action, view);
        if (camera_.cameraType == CameraType::Skill) state_.reqCamera = CameraType::Battle;
      } else {
        view.step = CMDSTEP::Retreat;
        // From here retTim is the moment the retreat began; WalkProgress and HasEnded measure from
        // it.
        view.retTim = view.actTim;
        BeginRetreat(action, view);
      }
      break;
    case CMDSTEP::Retreat:
      if (HasEnded(action, view)) {
        view.step = CMDSTEP::End;
        EndAction(action, view);
        // Going on would let UpdateMovement place and turn the actor again after EndAction has put
        // it back in its line.
        return;
      }
      break;
    default:
      break;
  }

  UpdateAct(act, finKp);
  UpdateCues(action, view);
  UpdateEff(act);
  UpdateMovement(action, view, dt);
  if (view.camMssl) camera_.cameraLokTarget = view.camMssl->Position();
  UpdateBlowAway(view, dt);
}

CharaModelHandle* HitTimeline::ModelOf(const Chara& chr) const {
  const FighterView* view = state_.fighters.Find(chr);
  return view && view->model ? view->model.Get() : nullptr;
}

bool HitTimeline::ActorMoves(const Action& act) const {
  const CharaModelHandle* model = ModelOf(*act.chara);
  return model && model->IsPlaying();
}

void HitTimeline::InitAction(Action& act, ActionView& view) {
  const CharaStaticAction& param = *act.actParam;
  Chara& actor = *act.chara;
  view.step = CMDSTEP::Advance;
  view.actTim = 0;
  view.lokTim = 0;
  view.chrTim = param.motionParam.charaEffectStartOffsetTime;
  // An action that lands nothing gets a time out of reach, and so no quake.
  view.quakeTim = AnythingLands(act) ? param.actionParam.quakeStartTime : kNever;
  view.pos = act.pos;
  view.spawned.assign(act.eff.size(), false);

  if (CharaModelHandle* model = ModelOf(actor)) {
    if (!IsFar(act) && param.motionParam.advanceTime > 0) {
      Play(*model, ActKey::FRONT_STEP, -param.motionParam.advanceTime, 0);
    } else if (FighterView* fighter = state_.fighters.Find(actor); fighter && fighter->obj) {
      fighter->obj->SetLocalEuler({0, TravelYaw(fighter->obj->LocalPosition(), act.tagPos, BaseYawOf(actor)), 0});
    }
  }

  // The death camera is chosen ahead of the earliest hit by this lead, so that its view can be in
  // place when the blow lands.
  view.dedTim = EarliestHit(act) - kDeathCameraLead;
  view.dedChr.clear();
  view.voiceDelay = param.actionParam.voiceDelay;
  view.blwTim = 0;
  view.blwSpd = {};
  view.blwPos = {};
  view.blwChr.reset();
  // A negative retTim marks a delayed reflection, so an action must not begin with one.
  view.retTim = kRetreatWait;
  view.dmgkp = false;

  state_.reqCamera = CameraType::Battle;
  // A near action gets the camera of its actor's type, Battle2 or Battle3. Other types, FAR
  // actions and any action begun under the Dead camera request Battle.
  if (!IsFar(act) && camera_.cameraType != CameraType::Dead) {
    if (actor.type == CharaDef::Type::FRIENDS) state_.reqCamera = CameraType::Battle2;
    if (actor.type == CharaDef::Type::INVALID) state_.reqCamera = CameraType::Battle3;
  }
  // This must come before LinkCovers, since it clears the covers of all fighters and would wipe
  // out the new links.
  ListSkillChara(act);
  LinkCovers(act);
}

void HitTimeline::ListSkillChara(const Action& act) {
  Battle& b = state_.b();
  camera_.skillChara.clear();
  // Each fighter listed is faded in, the actor and the targets included. The actor is not added
  // and the targets are erased at the end, which leaves skillChara with the bystanders.
  auto list = [&](const Chara& chr) {
    if (CharaModelHandle* model = ModelOf(chr)) model->FadeIn(kFadeTime);
    if (&chr != act.chara) camera_.skillChara.push_back(&chr);
  };
  for (const Friends* member : b.player) list(*member);
  for (const Enemy* enemy : b.emyWave) {
    if (enemy->Stands(false) && enemy->hasModel) list(*enemy);
  }
  for (const Friends* member : b.versus) list(*member);
  state_.fighters.ForEach([](FighterView& fighter) { fighter.cover = nullptr; });
  std::erase_if(camera_.skillChara, [&act](const Chara* chr) {
    return std::ranges::any_of(act.act, [chr](const Act& hit) { return hit.Targets(*chr); });
  });
}

void HitTimeline::LinkCovers(const Action& act) {
  for (const Act& hit : act.act) {
    for (const Shared<Tag>& tag : hit.tag) {
      if (!tag->cover) continue;
      // The struck fighter is the guard and tag->cover the one it protects; each view points at
      // the other. If the protected one is a part, the guard's view names the part, but the link
      // back goes on the body's view. A later tag on the same fighter overwrites an earlier link.
      FighterView& guard = state_.fighters.Of(*tag->tag);
      guard.cover = tag->cover;
      guard.coverStep = FighterView::kCoverProtector;
      // A part's guard stands in front of the whole enemy.
      const Enemy* part = tag->cover->AsEnemy();
      FighterView& covered = state_.fighters.Of(part && part->body ? *part->body : *tag->cover);
      covered.cover = tag->tag;
      covered.coverStep = FighterView::kCoverProtected;
    }
  }
}

void HitTimeline::BeginAttack(Action& act) {
  const CharaStaticAction& param = *act.actParam;
  if (CharaModelHandle* model = ModelOf(*act.chara)) {
    // An arts whose production has just played takes up its pose without a blend.
    const bool afterProduction = act.arts > 0 && !act.chara->AsEnemy() && !param.authParam.authName.empty();
    Play(*model, param.motionParam.motionActKey, 1, afterProduction ? 0 : kCrossFade);
  }
  camera_.skillCamera = param.actionParam.cameraType;
  // INVALID leaves the camera that InitAction requested. The type is stored before SetSkillCamera
  // is called, and the request is made in the same frame.
  if (camera_.skillCamera != CharaDef::ActionCameraType::INVALID) {
    state_.reqCamera = CameraType::Skill;
    camera_.SetSkillCamera(act);
  }
}

void HitTimeline::ApplyReflection(Action& act, ActionView& view) {
  const CharaActionParam& param = act.actParam->actionParam;
  // The first call only sets the delay, and the sign tells the second call apart. Were the delay 1
  // and actTim 3, retTim would become -4; UpdateAction calls again at 4, or when the motion ends,
  // and the negative value then lets the reflection land.
  if (view.retTim >= 0 && IsFar(act) && param.cameraType == CharaDef::ActionCameraType::BULLET_FOCUS) {
    view.retTim = -kBulletReflectDelay - view.actTim;
    return;
  }
  Chara& actor = *act.chara;
  // Taken before LandReflection changes the battle; the motion, the wait and the effect below all
  // rest on this number.
  const int damage = ReflectedDamage(act);
  LandReflection(state_.b(), act);
  CharaModelHandle* model = ModelOf(actor);
  if (damage <= 0) {
    if (model) Play(*model, ActKey::IDLING, 1, 0);
    view.retTim = view.actTim + kCancelledReflectWait;
  } else if (RecoilsFromReflection(act)) {
    if (model) Play(*model, ActKey::DAMAGE_S, 1, 0);
    view.retTim = view.actTim + kReflectWait;
  } else if (actor.nowHp < actor.escapeHp) {
    // An actor below its escapeHp, say at 200 with an escapeHp of 300, does not wait out the
    // reflection. Its retreat begins now, without the back step, as BeginRetreat is not called on
    // this path.
    view.step = CMDSTEP::Retreat;
    view.retTim = view.actTim;
  } else {
    view.retTim = view.actTim + kReflectWait;
  }

  // The actor takes the reflection where it stands now.
  if (model) {
    // A motion can carry the body away from its node, so the waist tells where the actor really
    // is. Its height is not taken over. An enemy's model stands offZ nearer than its place in the
    // line, so offZ is added back: a waist at z 4 with offZ 1 gives 5.
    const Vec3 waist = model->GetHaraPos();
    view.pos.x = waist.x;
    view.pos.z = waist.z + (actor.AsEnemy() ? actor.offZ : 0);
    model->SetPosition(view.pos);
  }
  const FighterView* fighter = state_.fighters.Find(actor);
  const Quat turn = fighter && fighter->obj ? fighter->obj->LocalRotation() : Quat();
  SpawnTracked(damage > 0 ? "Ef_buff_reflection_damage" : "Ef_buff_reflection_invalid",
               {view.pos.x + HugeXOf(actor), view.pos.y, view.pos.z}, turn);
}

void HitTimeline::BeginRetreat(Action& act, ActionView& view) {
  const float retreatTime = act.actParam->motionParam.retreatTime;
  // Without a back step view.pos stays as it was, and UpdateMovement walks back from there.
  if (IsFar(act) || retreatTime <= 0) return;
  CharaModelHandle* model = ModelOf(*act.chara);
  if (!model) return;
  Play(*model, ActKey::BACK_STEP, -retreatTime, 0);
  const Vec3 waist = model->GetHaraPos();
  view.pos.x = waist.x;
  view.pos.z = waist.z + (act.chara->AsEnemy() ? act.chara->offZ : 0);
}

bool HitTimeline::HasEnded(const Action& act, const ActionView& view) const {
  const float retreatTime = act.actParam->motionParam.retreatTime;
  // The checks hold the action until the walk back is over, a standing actor is in a looping
  // motion again, nobody is in the air, the look has turned back, and the missiles, hits and
  // effects are done. An actor that fell is not asked for the loop, so its fall does not hold the
  // action this way.
  if (view.actTim < view.retTim + retreatTime) return false;
  const CharaModelHandle* model = ModelOf(*act.chara);
  if (model && !model->IsLoopAnimation() && act.chara->Stands(false)) return false;
  if (view.blwTim > 0 || view.blwPos.y > 0 || view.lokTim > 0) return false;
  return !upkeep_.HasMissile(*act.chara) && IsSettled(act);
}

void HitTimeline::EndAction(Action& act, ActionView& view) {
  Chara& actor = *act.chara;
  if (FighterView* fighter = state_.fighters.Find(actor)) {
    fighter->hpPos = actor.pos;
    fighter->hpPos.x += HugeXOf(actor);
    if (fighter->obj) {
      fighter->obj->SetLocalEuler({0, BaseYawOf(actor), 0});
      fighter->obj->SetLocalPosition(ModelPlaceOf(actor, actor.pos));
    }
  }
  view.camMssl = nullptr;
  FinishAction(state_.b(), act);
  // Asked after FinishAction, so the motion follows the ailments that the action's end has left.
  // Only a standing actor takes it up.
  if (CharaModelHandle* model = ModelOf(actor); model && actor.Stands(false) &&
                                                (GetAbnormalChara(state_.b(), BuffType::STUN, actor, false) ||
                                                 GetAbnormalChara(state_.b(), BuffType::SLEEP, actor, false))) {
    Play(*model, ActKey::ABNORMAL_ST, 1, kCrossFade);
  }
}

void HitTimeline::UpdateCues(Action& act, ActionView& view) {
  const CharaStaticAction& param = *act.actParam;
  if (view.actTim >= view.chrTim) {
    if (!param.motionParam.charaEffectName.empty()) SpawnCharaEffect(act);
    // Adding kNever puts the time out of reach, so the cue comes once in an action, even when
    // there was nothing to show. The quake, the voice and the death camera use the same means.
    view.chrTim += kNever;
  }
  if (view.actTim >= view.quakeTim) {
    const Quake quake = QuakeOf(param.actionParam, state_.b().timeScale);
    camera_.quake.cameraQuakeNum = quake.num;
    // With no shakes only the count is written, and the other quake values keep what they had.
    if (quake.num >= 1) {
      camera_.quake.cameraQuakeTim = quake.tim;
      camera_.quake.cameraQuakePwr = quake.pwr;
      camera_.quake.cameraQuakeAcl = quake.acl;
      camera_.quake.cameraQuakeY = 0;
    }
    view.quakeTim += kNever;
  }
  if (view.actTim >= view.voiceDelay) {
    if (state_.voice && act.chara) {
      using Sit = CharaVoiceCombi::SitType;
      // Arts come before the chain: an action with arts 1 that is also part of a chain speaks as
      // CHARA_ARTS_END.
      const Sit st = act.arts >= 1 ? Sit::CHARA_ARTS_END : act.chain != 0 ? Sit::CHARA_CHAIN : Sit::CHARA_ATTACK;
      state_.voice->PlayVoice(*act.chara, st, act.voice);
    }
    view.voiceDelay += kNever;
  }
}

void HitTimeline::SpawnCharaEffect(const Action& act) {
  const CharaMotionParam& motion = act.actParam->motionParam;
  const Chara& actor = *act.chara;
  const FighterView* fighter = state_.fighters.Find(actor);
  if (!fighter || !fighter->obj) return;
  const Shared<EffectData> eff = EffectManager::InstantiateEffect(
      motion.charaEffectName, fighter->obj, motion.useCharaLight ? LightLayerOf(actor) : GameLayer::kFieldEffect);
  if (!eff || !eff->effectObject) return;
  Vec3 at = motion.charaEffectOffsetPosition;
  // The opponent's party stands turned round.
  if (motion.jointMove && actor.type == CharaDef::Type::INVALID) {
    at.x = -at.x;
    at.z = -at.z;
  }
  Node& node = *eff->effectObject;
  node.SetLocalPosition(at);
  node.SetLocalEuler(motion.charaEffectOffsetRotation);
  node.SetLocalScale(motion.charaEffectOffsetScale);
  eff->PlayEffect();
  FieldUpkeep::SetCamouflageEffect(eff);
  // An effect that moves with the joints is given to the model, any other to the upkeep, so that
  // each has one keeper.
  if (motion.jointMove && fighter->model) {
    fighter->model->SetEffect(eff);
  } else {
    upkeep_.TrackEffect(eff);
  }
}

void HitTimeline::UpdateMovement(Action& act, ActionView& view, float dt) {
  Chara& actor = *act.chara;
  FighterView* fighter = state_.fighters.Find(actor);
  const CharaMotionParam& motion = act.actParam->motionParam;
  const bool retreating = view.step == CMDSTEP::Retreat;
  const float progress =
      WalkProgress(retreating, actor.Stands(false), view.actTim, view.retTim, motion.advanceTime, motion.retreatTime);
  const float base = BaseYawOf(actor);
  const Vec3 at = fighter && fighter->obj ? fighter->obj->LocalPosition() : actor.pos;
  const float look = TravelYaw(at, act.tagPos, base);
  float yaw = base;
  // In Attack lokTim grows and turns the actor from its base yaw to its target; at half of
  // kLookTime half the turn is made. In the other steps it counts back to zero, laid over the yaw
  // of the walk, so the head does not snap round when the attack ends.
  if (view.step == CMDSTEP::Attack) {
    if (!act.actParam->actionParam.noLook) {
      view.lokTim = std::min(view.lokTim + dt, kLookTime);
      yaw = BlendYaw(base, look, view.lokTim / kLookTime);
    }
  } else {
    yaw = BlendYaw(base, TravelYaw(actor.pos, view.pos, base), TurnShare(progress));
    if (view.lokTim > 0) {
      view.lokTim = std::max(0.0F, view.lokTim - dt);
      yaw = BlendYaw(yaw, look, view.lokTim / kLookTime);
    }
  }
  if (!fighter) return;
  // hpPos first holds the plain place in the line, from which the model's place is taken. hugeX is
  // added only after that, or the model would be shifted by it as well.
  fighter->hpPos = WalkPosition(actor.pos, view.pos, progress);
  if (fighter->obj) {
    fighter->obj->SetLocalEuler({0, yaw, 0});
    fighter->obj->SetLocalPosition(ModelPlaceOf(actor, fighter->hpPos));
  }
  fighter->hpPos.x += HugeXOf(actor);
}

void HitTimeline::UpdateBlowAway(ActionView& view, float dt) {
  // A null blwChr means that no throw has been prepared; an empty list means that nobody was
  // thrown or that all have landed. Neither leaves anything to move.
  if (!view.blwChr || view.blwChr->empty()) return;
  StepBlowAway(view.blwTim, view.blwSpd, view.blwPos, dt);
  // One offset is shared by all that the hit threw and is added to each fighter's own place, so
  // they rise and fall together.
  for (const Chara* chr : *view.blwChr) {
    const FighterView* fighter = state_.fighters.Find(*chr);
    if (fighter && fighter->obj) fighter->obj->SetLocalPosition(ModelPlaceOf(*chr, chr->pos + view.blwPos));
  }
  // Landed, perhaps a hair above the ground: nothing is left in the air for the action's end to wait on.
  if (view.blwPos.y < kLanded && view.blwTim <= 0) {
    view.blwChr->clear();
    view.blwTim = 0;
    view.blwSpd = {};
    view.blwPos = {};
  }
}

void HitTimeline::UpdateAct(const Shared<Action>& act, bool finKp) {
  ActionView& view = View(act);
  Action& action = *act;
  if (view.actTim >= view.dedTim) {
    SetDeathCamera(action, view);
    view.dedTim += kNever;
  }
  for (Act& hit : action.act) {
    if (hit.HasLanded() || hit.tim > view.actTim) continue;
    // A hit held back for its kp does not stop the later ones, unlike the wait for thrown fighters
    // below, which ends the frame's hits altogether.
    if (!finKp && std::ranges::any_of(hit.tag, [](const Shared<Tag>& tag) { return tag->kp != 0; })) continue;
    // Only the first hit of an entry throws: were there 4 hits to an entry, those with idx 0, 4
    // and 8.
    if (hit.dmg && hit.idx % Act::kHitsPerEntry == 0) {
      // The throw is prepared once, on the first frame that reaches this hit. Later frames find
      // the list set and return until UpdateBlowAway has emptied it.
      if (!view.blwChr) {
        view.blwTim = hit.dmg->blowTime;
        view.blwSpd = BlowVelocity(*hit.dmg, action.chara->IsPlayerSide());
        view.blwPos = {};
        view.blwChr = Blown(hit);
      }
      // The first hit of each damage entry waits until those that it throws have come down.
      if (!view.blwChr->empty()) return;
      // Back to null, so that the next damage entry prepares its own throw instead of taking this
      // one for finished.
      view.blwChr.reset();
      view.blwTim = 0;
      view.blwSpd = {};
    }
    LandHit(state_.b(), action, hit);
  }
}

void HitTimeline::SetDeathCamera(const Action& act, ActionView& view) {
  const std::size_t before = view.dedChr.size();
  NoteDeaths(act, view.dedChr);
  // A request made but not yet taken up counts as well, so that a second death in the meantime is
  // framed as a following one.
  const bool alreadyDead = camera_.cameraType == CameraType::Dead || state_.reqCamera == CameraType::Dead;
  const std::optional<DeadFraming> framing = DeadFramingOf(alreadyDead, view.dedChr, act.chara->IsPlayerSide(),
                                                           view.pos, [](const Chara& chr) { return HugeXOf(chr); });
  if (framing) {
    camera_.cameraBattleDeadPos = framing->pos;
    camera_.cameraBattleDeadLok = framing->lok;
  }
  // The count tells whether NoteDeaths added anyone. A skill camera in force or requested keeps
  // the view; only the framing and the field of view are stored then.
  if (alreadyDead || view.dedChr.size() > before) {
    camera_.cameraBattleDeadFov = CameraConst::battleFieldOfView;
    if (camera_.cameraType != CameraType::Skill && state_.reqCamera != CameraType::Skill)
      state_.reqCamera = CameraType::Dead;
  }
}

void HitTimeline::UpdateEff(const Shared<Action>& act) {
  ActionView& view = View(act);
  Action& action = *act;
  // Effects can be added while the action runs, and a schedule has no InitAction to size the
  // flags. The flags go by index, so new effects must be appended at the end of the list.
  view.spawned.resize(action.eff.size(), false);
  for (std::size_t i = 0; i < action.eff.size(); ++i) {
    const Eff& eff = action.eff[i];
    // A negative time is left for later frames and not spawned at once.
    if (view.spawned[i] || eff.tim < 0 || eff.tim > view.actTim) continue;
    // Set before the spawning, so an effect that cannot be made is not tried in each frame and
    // does not keep the action from settling.
    view.spawned[i] = true;
    SpawnEffect(action, view, eff);
  }
}

void HitTimeline::SpawnEffect(const Action& act, ActionView& view, const Eff& eff) {
  const Chara& actor = *act.chara;
  const int layer = eff.light ? LightLayerOf(actor) : GameLayer::kFieldEffect;
  auto make = [&]() -> Shared<EffectData> {
    Shared<EffectData> made = EffectManager::InstantiateEffect(eff.nam, upkeep_.effect, layer);
    return made && made->effectObject ? made : nullptr;
  };
  // No target list means one effect at its own position; with a list there is one for each target,
  // and an empty list makes none.
  if (!eff.tag) {
    if (const Shared<EffectData> made = make()) {
      Place(*made->effectObject, eff.pos, FromEuler(eff.rot), eff.scl);
      FieldUpkeep::SetCamouflageEffect(made);
      Show(made);
    }
    return;
  }
  for (const Chara* target : *eff.tag) {
    const FighterView* fighter = state_.fighters.Find(actor);
    Vec3 aim = target->pos;
    aim.x += HugeXOf(*target);
    // An actor that is its own target may be away from its line, so the effect goes where it walks
    // now. hpPos already includes hugeX, hence the replacement and not a sum.
    if (target == act.chara && fighter) aim = fighter->hpPos;
    // Both a flight time and a height are needed for a missile; otherwise the effect appears on
    // the target itself.
    if (eff.fly > 0 && eff.height > 0) {
      const Shared<EffectData> made = make();
      if (!made) continue;
      // The missile flies in the effect root's space, from the actor's bone to above its target.
      const Vec3 goal{aim.x, eff.height, aim.z};
      const Vec3 bone = fighter && fighter->model ? fighter->model->GetNodePos(EnumName(eff.node)) : actor.pos;
      const Vec3 from = (upkeep_.effect ? upkeep_.effect->InverseTransformPoint(bone) : bone) + eff.pos;
      Place(*made->effectObject, from, LookRotation(goal - from) * FromEuler(eff.rot), eff.scl);
      made->PlayEffect();
      // The upkeep's list holds the missile from here, with the actor noted so that HasEnded can
      // ask for it. It is not tracked as a standing effect too.
      upkeep_.missile.push_back({.eff = made, .len = eff.fly, .pos = from, .tag = goal, .chr = &actor});
      // The camera follows the first missile of the action; later ones leave it alone.
      if (!view.camMssl && act.actParam->actionParam.cameraType == CharaDef::ActionCameraType::BULLET_FOCUS)
        view.camMssl = made->effectObject;
      continue;
    }
    // Without a hittag the effect shows on every target; with one, only where ShowsOn finds a
    // result for that target.
    if (eff.hittag && !ShowsOn(*eff.hittag, *target)) continue;
    if (const Shared<EffectData> made = make()) {
      Place(*made->effectObject, aim + eff.pos, FromEuler(eff.rot), eff.scl);
      FieldUpkeep::SetCamouflageEffect(made);
      Show(made);
    }
  }
}

void HitTimeline::Place(Node& node, Vec3 at, Quat turn, Vec3 scale) {
  node.SetLocalPosition(at);
  node.SetLocalRotation(turn);
  node.SetLocalScale(scale);
}

void HitTimeline::Show(const Shared<EffectData>& eff) {
  eff->PlayEffect();
  upkeep_.TrackEffect(eff);
}

void HitTimeline::SpawnTracked(const std::string& name, Vec3 at, Quat turn) {
  const Shared<EffectData> eff = EffectManager::InstantiateEffect(name, upkeep_.effect, GameLayer::kFieldEffect);
  if (!eff || !eff->effectObject) return;
  Place(*eff->effectObject, at, turn, Vec3(1));
  Show(eff);
}

void HitTimeline::ShowStruck(const Action& act, const Act& hit, const Chara& chr, bool fell) {
  const Battle& b = state_.b();
  const Enemy* enemy = chr.AsEnemy();
  // Counts the struck feet over the whole hit, because the reaction to a blow on one foot differs
  // from that to two or more.
  const int feet =
      static_cast<int>(std::ranges::count_if(hit.tag, [](const Shared<Tag>& tag) { return CheckHugeFoot(tag->tag); }));
  const StruckFacts facts{
      .pvpLike = b.pvpBattle || b.friendsBattle,
      .trainingBattle = b.trainingBattle,
      .partWithoutModel = !chr.hasModel && enemy && enemy->body,
      .bodyAlsoStruck = enemy && enemy->body && hit.Targets(*enemy->body),
      .playerSide = chr.IsPlayerSide(),
      .enemy = enemy != nullptr,
      .fell = fell,
      .flees = chr.escapeHp >= 1,
      .hugeFootOfMany = CheckHugeFoot(&chr) && feet >= 2,
      .blowLarge = hit.dmg && hit.dmg->blowType == CharaDef::ArtsBlowType::LARGE,
  };
  const Reaction reaction = ReactionOf(facts);
  // The body answers in place of its part when the reaction says so, which means that onBody may
  // be set only for an enemy that has a body.
  const Chara& answering = reaction.onBody ? *enemy->body : chr;
  FighterView* fighter = state_.fighters.Find(answering);
  if (fighter && fighter->model && reaction.motion != ActKey::INVALID) {
    Play(*fighter->model, reaction.motion, 1, reaction.crossFade);
    if (!reaction.effect.empty() && fighter->obj) {
      const Shared<EffectData> eff =
          EffectManager::InstantiateEffect(reaction.effect, fighter->obj, LightLayerOf(answering));
      if (eff && eff->effectObject) {
        eff->effectObject->SetLocalPosition({0, -999, 0});
        eff->PlayEffect();
        fighter->model->SetEffect(eff);
      }
    }
  }
  if (reaction.voice != VOICE_TYPE::NONE && state_.voice)
    state_.voice->PlayVoice(answering, reaction.situation, reaction.voice);
  if (fell && enemy) ShowDrop(*enemy);

  // The protected one flinches with its guard.
  if (const FighterView* struck = state_.fighters.Find(chr); struck && struck->cover && struck->cover->IsPlayerSide())
    state_.fighters.Of(*struck->cover).coverStep |= FighterView::kCoverFlinch;
  // Shown once for each damage entry, at its first hit, not at every hit.
  if (hit.idx % Act::kHitsPerEntry == 0) ShowAttribute(act, chr);
}

void HitTimeline::ShowDrop(const Enemy& enemy) {
  if (!enemy.dropItem || !enemy.dropItem->staticData) return;
  const int rarity = static_cast<int>(enemy.dropItem->staticData->GetRarity());
  const std::string treasure = TreasureEffectOf(rarity);
  if (treasure.empty()) return;
  // The box joins those that the continue window counts.
  if (const ContinueGUI* gui = drops_ ? drops_->Gui() : nullptr) {
    for (const Ref<CguiReplaceSpriteCtrl>& box : gui->dropItem) {
      // The first box not yet active is taken: with two active the third lights up. When all are
      // taken no box changes, but the treasure still appears on the field.
      if (box->GetNode().IsActive()) continue;
      box->GetNode().SetActive(true);
      box->Replace(rarity);
      break;
    }
  }
  SpawnTracked(treasure, TreasurePlaceOf(enemy.pos, enemy.hugeX, CheckHuge(&enemy), enemy.height), Quat());
}

void HitTimeline::ShowAttribute(const Action& act, const Chara& chr) {
  const std::string name = AttributeEffectOf(GetBuffAttr(state_.b(), act.chara->attributeMask, chr.attributeMask));
  if (name.empty()) return;
  const FighterView* fighter = state_.fighters.Find(chr);
  if (!fighter) return;
  // A fighter without a model of its own shows the effect at its parts node, and the upkeep keeps
  // it, as there is no model to hand it to.
  if (!chr.hasModel) {
    if (!fighter->parts) return;
    const Shared<EffectData> eff = EffectManager::InstantiateEffect(name, fighter->parts, GameLayer::kFieldEnemy);
    if (!eff || !eff->effectObject) return;
    Show(eff);
    return;
  }
  if (!fighter->obj || !fighter->model) return;
  const Shared<EffectData> eff = EffectManager::InstantiateEffect(name, fighter->obj, LightLayerOf(chr));
  if (!eff || !eff->effectObject) return;
  const float y = CheckHuge(&chr) ? 2.5F : fighter->model->GetHaraPos().y;
  // An enemy's node is at a base yaw of 180, so negative values in its space are positive on the
  // field. With hugeX 1 and offZ 2 the node stands 2 nearer, and (-1, y, -2) leads back to the
  // enemy's own z and 1 along x.
  eff->effectObject->SetLocalPosition(chr.AsEnemy() ? Vec3(-HugeXOf(chr), y, -chr.offZ) : Vec3(0, y, 0));
  eff->PlayEffect();
  fighter->model->SetEffect(eff);
}

void HitTimeline::ShowHurt(const Chara& chr, bool fell, bool crossFade) {
  CharaModelHandle* model = ModelOf(chr);
  if (!model) return;
  const Battle& b = state_.b();
  // In a training battle the party falls as in a duel, while the boss's side does not.
  const Reaction reaction =
      HurtReactionOf({.fell = fell,
                      .flees = chr.escapeHp >= 1,
                      .pvpFall = b.pvpBattle || b.friendsBattle || (b.trainingBattle && chr.IsPlayerSide()),
                      .crossFade = crossFade});
  Play(*model, reaction.motion, 1, reaction.crossFade);
}

void HitTimeline::ShowReflecting(const Chara& chr) {
  const FighterView* fighter = state_.fighters.Find(chr);
  if (!fighter) return;
  if (!chr.hasModel) {
    const FighterView* body =
        chr.AsEnemy() && chr.AsEnemy()->body ? state_.fighters.Find(*chr.AsEnemy()->body) : nullptr;
    // The parts node gives the place and the body's node the turn, so both are needed.
    if (!fighter->parts || !body || !body->obj) return;
    SpawnTracked("Ef_buff_reflection", fighter->parts->Position(), body->obj->LocalRotation());
    return;
  }
  if (!fighter->obj) return;
  // Here the shift is in the field's space, not the turned node's, so hugeX and offZ are added
  // with their own sign.
  const Vec3 shift = chr.AsEnemy() ? Vec3(HugeXOf(chr), 0, chr.offZ) : Vec3(0);
  SpawnTracked("Ef_buff_reflection", fighter->obj->LocalPosition() + shift, fighter->obj->LocalRotation());
}

bool HitTimeline::ShowsOn(const TagList& hittag, const Chara& target) {
  const Tag* entry = nullptr;
  for (const Shared<Tag>& tag : hittag) {
    if (tag->tag == &target) {
      entry = tag.Get();
      break;
    }
  }
  // The target's first entry alone decides, and a target that is not listed shows nothing. An
  // entry with hp 0 and flg 0 shows nothing either; 1 in one of them is enough.
  return entry && (entry->hp >= 1 || entry->flg >= 1);
}

}  // namespace battle
