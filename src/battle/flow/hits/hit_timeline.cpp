#include "battle/flow/hits/hit_timeline.h"

#include <cmath>

#include "battle/flow/hits/timeline_rules.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/hits/landing.h"
#include "core/time/time_manager.h"

namespace battle {

HitTimeline::HitTimeline(BattleSceneState& state) : state_(state) {}
HitTimeline::~HitTimeline() = default;

void HitTimeline::OnEnableScene() { records_.clear(); }

ActionView& HitTimeline::View(const Shared<Action>& act) {
  Record& record = records_[act.Get()];
  // An address that a finished action has given back belongs to a new action now.
  if (record.action.expired() || record.action.lock().get() != act.Get()) {
    record = {.action = act.Pointer(), .view = {}};
  }
  return record.view;
}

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
  if (!std::ranges::all_of(act.act, [](const Act& hit) { return hit.HasLanded() || hit.tim >= kNever; })) return false;
  const ActionView* view = Find(act);
  for (std::size_t i = 0; i < act.eff.size(); ++i) {
    if (act.eff[i].tim >= kNever) continue;
    if (!view || i >= view->spawned.size() || !view->spawned[i]) return false;
  }
  return true;
}

void HitTimeline::Start(const Shared<Action>& act) {
  ActionView& view = View(act);
  view = {};
  view.step = CMDSTEP::Init;
}

void HitTimeline::UpdateSkill(const Shared<Action>& act) {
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
      if (view.actTim >= motion.motionStartTime) {
        view.step = CMDSTEP::Attack;
        BeginAttack(action);
      }
      break;
    case CMDSTEP::Attack:
    case CMDSTEP::Reflect:
      if (ActorMoves(action) && !(view.step == CMDSTEP::Reflect && view.actTim >= std::abs(view.retTim))) break;
      if ((view.step == CMDSTEP::Attack && !action.reflect.empty()) ||
          (view.step == CMDSTEP::Reflect && view.retTim < 0)) {
        view.step = CMDSTEP::Reflect;
        ApplyReflection(action, view);
      } else {
        view.step = CMDSTEP::Retreat;
        view.retTim = view.actTim;
        BeginRetreat(action, view);
      }
      break;
    case CMDSTEP::Retreat:
      if (HasEnded(action, view)) {
        view.step = CMDSTEP::End;
        EndAction(action, view);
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
  UpdateBlowAway(view, dt);
}

void HitTimeline::InitAction(Action& act, ActionView& view) {
  const CharaStaticAction& param = *act.actParam;
  view.step = CMDSTEP::Advance;
  view.actTim = 0;
  view.lokTim = 0;
  view.chrTim = param.motionParam.charaEffectStartOffsetTime;
  view.quakeTim = AnythingLands(act) ? param.actionParam.quakeStartTime : kNever;
  view.dedTim = EarliestHit(act) - kDeathCameraLead;
  view.dedChr.clear();
  view.voiceDelay = param.actionParam.voiceDelay;
  view.blwTim = 0;
  view.blwSpd = {};
  view.blwPos = {};
  view.blwChr.reset();
  view.retTim = kRetreatWait;
  view.dmgkp = false;
  view.pos = act.pos;
  view.spawned.assign(act.eff.size(), false);
}

void HitTimeline::BeginAttack(Action& /*act*/) {}

bool HitTimeline::ActorMoves(const Action& act) const {
  const FighterView* fighter = state_.fighters.Find(*act.chara);
  return fighter && fighter->model && fighter->model->IsPlaying();
}

void HitTimeline::ApplyReflection(Action& act, ActionView& view) {
  const CharaActionParam& param = act.actParam->actionParam;
  if (view.retTim >= 0 && param.attackType == CharaDef::ActionDamageType::FAR &&
      param.cameraType == CharaDef::ActionCameraType::BULLET_FOCUS) {
    view.retTim = -kBulletReflectDelay - view.actTim;
    return;
  }
  Chara& actor = *act.chara;
  const int damage = ReflectedDamage(act);
  LandReflection(state_.b(), act);
  if (damage <= 0) {
    view.retTim = view.actTim + kCancelledReflectWait;
  } else if (RecoilsFromReflection(act)) {
    view.retTim = view.actTim + kReflectWait;
  } else if (actor.nowHp < actor.escapeHp) {
    view.step = CMDSTEP::Retreat;
    view.retTim = view.actTim;
  } else {
    view.retTim = view.actTim + kReflectWait;
  }
}

void HitTimeline::BeginRetreat(Action& /*act*/, ActionView& /*view*/) {}

bool HitTimeline::HasEnded(const Action& act, const ActionView& view) const {
  const float retreatTime = act.actParam->motionParam.retreatTime;
  if (view.actTim < view.retTim + retreatTime) return false;
  if (ActorMoves(act) && act.chara->Stands(false)) return false;
  if (view.blwTim > 0 || view.blwPos.y > 0 || view.lokTim > 0) return false;
  return IsSettled(act);
}

void HitTimeline::EndAction(Action& act, ActionView& /*view*/) { FinishAction(state_.b(), act); }

void HitTimeline::UpdateCues(Action& /*act*/, ActionView& view) {
  if (view.actTim >= view.chrTim) view.chrTim += kNever;
  if (view.actTim >= view.quakeTim) view.quakeTim += kNever;
  if (view.actTim >= view.voiceDelay) view.voiceDelay += kNever;
}

void HitTimeline::UpdateMovement(Action& /*act*/, ActionView& view, float dt) {
  if (view.step != CMDSTEP::Attack && view.lokTim > 0) view.lokTim = std::max(0.0F, view.lokTim - dt);
}

void HitTimeline::UpdateBlowAway(ActionView& view, float dt) {
  if (!view.blwChr || view.blwChr->empty()) return;
  StepBlowAway(view.blwTim, view.blwSpd, view.blwPos, dt);
  if (view.blwPos.y < kLanded && view.blwTim <= 0) view.blwChr->clear();
}

void HitTimeline::UpdateAct(const Shared<Action>& act, bool finKp) {
  ActionView& view = View(act);
  Action& action = *act;
  if (view.actTim >= view.dedTim) {
    NoteDeaths(action, view.dedChr);
    view.dedTim += kNever;
  }
  for (Act& hit : action.act) {
    if (hit.HasLanded() || hit.tim > view.actTim) continue;
    if (!finKp && std::ranges::any_of(hit.tag, [](const Shared<Tag>& tag) { return tag->kp != 0; })) continue;
    if (hit.dmg && hit.idx % Act::kHitsPerEntry == 0) {
      if (!view.blwChr) {
        view.blwTim = hit.dmg->blowTime;
        view.blwSpd = BlowVelocity(*hit.dmg, action.chara->IsPlayerSide());
        view.blwPos = {};
        view.blwChr = Blown(hit);
      }
      // The first hit of each damage entry waits until those that it throws have come down.
      if (!view.blwChr->empty()) return;
      view.blwChr.reset();
      view.blwTim = 0;
      view.blwSpd = {};
    }
    LandHit(state_.b(), action, hit);
  }
}

void HitTimeline::UpdateEff(const Shared<Action>& act) {
  ActionView& view = View(act);
  view.spawned.resize(act->eff.size(), false);
  for (std::size_t i = 0; i < act->eff.size(); ++i) {
    const Eff& eff = act->eff[i];
    if (view.spawned[i] || eff.tim < 0 || eff.tim > view.actTim) continue;
    view.spawned[i] = true;
  }
}

}  // namespace battle
