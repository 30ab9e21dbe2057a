/*
 * Plays a character's motions and voices while it is left alone, and lets touches and queued
 * motions break in. SetupLeaveAloneReaction restarts the LeaveAlone routine in `cycle_`; React
 * calls it for a touch, and PlayInterruption when its motion is over. Interrupt queues a motion,
 * and StepInterruptions starts the queued ones one at a time. While `interruptMotionCtrl_` holds a
 * running one, React ignores touches.
 */
#include "render/render_texture/chara_reactions.h"

#include "core/sound/sound_manager.h"
#include "engine/base/waits.h"
#include "render/render_texture/render_texture_chara.h"

namespace {

constexpr float kSecondsBetweenWaits = 10;

}  // namespace

CharaReactions::Action CharaReactions::ActionOf(CharaActType type) const {
  static constexpr Action kUsual[] = {
      {ActKey::INVALID, VOICE_TYPE::NONE},           {ActKey::S_IN, VOICE_TYPE::CAL01},
      {ActKey::SCENARIO_STAND_BY, VOICE_TYPE::NONE}, {ActKey::S_WAIT1, VOICE_TYPE::SWT01},
      {ActKey::S_WAIT2, VOICE_TYPE::SWT02},          {ActKey::S_WAIT3, VOICE_TYPE::SWT03},
      {ActKey::S_FACETOUCH, VOICE_TYPE::SFA01},      {ActKey::S_BODY, VOICE_TYPE::SBD01},
      {ActKey::S_WAKEUP, VOICE_TYPE::SWA01}};
  if (isShop && type == CharaActType::SCENE_IN) return {ActKey::SHOP_IN, VOICE_TYPE::SHP01};
  if (isShop && type == CharaActType::NEUTRAL) return {ActKey::SHOP_IDLING, VOICE_TYPE::NONE};
  // Indexed by the enum's value, so the rows must keep the order of CharaActType.
  return kUsual[ToInt(type)];
}

audio::Playback CharaReactions::Say(CharaActType type) const {
  return SoundManager::PlayVoice(RenderTextureChara::CharaId2CueName(widget_.DispCharaId()), ActionOf(type).voice);
}

void CharaReactions::Idle() { widget_.SetAnimation(ActionOf(CharaActType::NEUTRAL).motion, true); }

void CharaReactions::SetupLeaveAloneReaction(CharaActType firstAction) {
  widget_.ListenForTaps();
  cycle_.StopAll();
  isOn_ = true;
  isSleep_ = false;
  cycle_.Start(LeaveAlone(firstAction));
}

// WAIT1, WAIT2 and WAIT3 come about 10, 20 and 30 seconds after idling begins. The first two
// return to Idle through their callback; the third loops and marks the character asleep.
Routine CharaReactions::LeaveAlone(CharaActType firstAction) {
  if (firstAction != CharaActType::INVALID) {
    const Pending<> done;
    widget_.SetAnimation(ActionOf(firstAction).motion, false, done.SetterOf(true));
    if (!IsGreetingAloud()) checkPlayVoice1stAction_ = Say(firstAction);
    co_await done.Get();
  }
  Idle();
  for (const CharaActType wait : {CharaActType::WAIT1, CharaActType::WAIT2}) {
    co_await Seconds(kSecondsBetweenWaits);
    Say(wait);
    widget_.SetAnimation(ActionOf(wait).motion, false, {this, &CharaReactions::Idle});
  }
  co_await Seconds(kSecondsBetweenWaits);
  Say(CharaActType::WAIT3);
  widget_.SetAnimation(ActionOf(CharaActType::WAIT3).motion, true);
  isSleep_ = true;
}

void CharaReactions::React(CharaStudio::Spot touched) {
  const auto awake = touched == CharaStudio::Spot::kBody ? CharaActType::BODYTOUCH : CharaActType::FACETOUCH;
  // `isSleep_` is read before the call, which clears it.
  if (!interruptMotionCtrl_) SetupLeaveAloneReaction(isSleep_ ? CharaActType::WAITTOUCH : awake);
}

void CharaReactions::Suspend() {
  cycle_.StopAll();
  std::exchange(interruptMotionCtrl_, {}).Stop();
  interruptionEnded_ = false;
}

void CharaReactions::Interrupt(ActKey key, bool enableOverwrite) {
  const bool dropped = static_cast<bool>(interruptMotionCtrl_);
  // Overwriting displaces one motion: the running one, or else the first in the queue. With A and
  // B queued and none running, C leaves B and C; with A running and B queued, A stops and B and C
  // remain.
  if (enableOverwrite) std::exchange(interruptMotionCtrl_, {}).Stop();
  if (enableOverwrite && !dropped && !interruptMotionList_.empty()) {
    interruptMotionList_.pop_front();
  }
  interruptMotionList_.push_back(key);
}

void CharaReactions::StepInterruptions() {
  // The exchange comes first so that the flag is cleared on each call; a set flag delays the next
  // motion by one call.
  if (std::exchange(interruptionEnded_, false) || interruptMotionCtrl_ || interruptMotionList_.empty()) return;
  cycle_.StopAll();
  const ActKey key = interruptMotionList_.front();
  interruptMotionList_.pop_front();
  widget_.StartBeforeUpdate(interruptMotionCtrl_, PlayInterruption(key));
  // One that ended at once lets the next one begin in the next frame, as one that ended before this Update does.
  interruptionEnded_ = false;
}

Routine CharaReactions::PlayInterruption(ActKey key) {
  const Pending<> done;
  widget_.SetAnimation(key, false, done.SetterOf(true));
  // Another motion may take its place, and its callback with it.
  co_await Until([&] { return done.IsSet() || !widget_.IsCurrentAnimation(key); });
  interruptionEnded_ = true;
  // INVALID skips the first action and goes straight to idling. Only `cycle_` is restarted, so
  // this routine does not stop itself.
  SetupLeaveAloneReaction(CharaActType::INVALID);
}
