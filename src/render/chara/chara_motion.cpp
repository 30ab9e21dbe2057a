/*
 * Takes a motion from request to pose. Request leaves a motion waiting, and Step advances the
 * clock and then either starts that motion or carries on with the current one. While motionLength_
 * is above zero, this class keeps the time itself and holds the clips paused at it; at zero, as
 * after PlayByAuth, the animator runs the body's clip. The ear and tail follow the body's time and
 * change variant at a set frame. Step adds the frame's time on each call, so it belongs once in a
 * frame.
 */
#include "render/chara/chara_motion.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "render/chara/chara_gaze.h"
#include "render/chara/motion_rules.h"
#include "render/chara/pose_cross_fade.h"

namespace {

using RefAnime = CharaModelReferencer::RefAnime;

// A motion counts as ended a frame early, so that the next one follows without a still frame.
constexpr float kEndLead = 0.03334F;
constexpr int kNoVariant = -1;

const RefAnime* SharedEntry(const std::string& name) {
  const auto assets = AssetManager::Instance();
  const auto shared = assets ? assets->GetDefaultMotionReferencer() : nullptr;
  return shared ? shared->FindAnime(name) : nullptr;
}

void PlaySoundOf(const RefAnime* own, const RefAnime* shared) {
  // The character's own entry wins only if it names a sound; otherwise the shared one is used.
  const RefAnime* entry = own && !own->seName.empty() ? own : shared;
  if (entry && !entry->seName.empty()) SoundManager::Play(entry->seName);
}

int FrameAt(float seconds) { return TruncateToInt(seconds * CharaMotion::kFramesPerSecond); }

}  // namespace

void CharaMotion::Request(MotionReq request) {
  motionReq = std::move(request);
  // Cleared now and not at the start, so the end of the last motion is not taken for the end of
  // this one.
  motionEnd_ = false;
}

void CharaMotion::PlayByAuth(const std::string& key, float startTime, float speed, bool loop) {
  motionName_ = key;
  // An empty request drops one that is still waiting, which would otherwise replace this motion at
  // the next Step.
  Request({});
  motionLoop = loop;
  // A length of zero hands the body's clip to the animator, which gets the speed directly below.
  motionLength_ = motionTime_ = motionSpeed_ = 0;
  motionTimeReq_ = -1;
  crossFade_.Cancel();
  gaze_.StopEasing();
  if (!rig_.isFinishInit) return;

  PlanVariants(OwnEntry(), nullptr);
  rig_.ear.Show(earPlan_.before);
  rig_.tail.Show(tailPlan_.before);
  for (PartsData* part : {&rig_.body, rig_.ear.Shown(), rig_.tail.Shown()}) {
    if (part && part->Choose(motionName_)) part->animation->ExPlayAnimation(motionName_, startTime, speed);
  }
}

void CharaMotion::Step(bool playsSound) {
  // The clock moves before a waiting request starts, so the time by which the old motion overran
  // carries into the new one.
  const float carry = AdvanceClock();
  if (IsRequested()) return Start(std::exchange(motionReq, {}), carry, playsSound);
  if (motionName_.empty()) return;

  ContinueBody();
  const float time = motionLength_ > 0 ? ClipTime() : Time();
  // The production's clock decides which variant is due, but the clips are still held at the
  // body's time.
  const int frame = FrameAt(authPlayer ? authPlayer() : time);
  ContinueOption(rig_.ear, earPlan_.At(frame), time);
  ContinueOption(rig_.tail, MotionRules::HidesTail(motionName_) ? kNoVariant : tailPlan_.At(frame), time);
}

float CharaMotion::AdvanceClock() {
  // The requested time is also returned as the carry, so a motion starting in the same Step begins
  // there.
  if (motionTimeReq_ >= 0) return motionTime_ = std::exchange(motionTimeReq_, -1);
  if (motionLength_ <= 0) return 0;
  // A negative speed is a duration: -2 spreads the clip over 2 seconds, whatever its length, and
  // the clock then runs in real time.
  const bool isStretched = motionSpeed_ < 0;
  const float duration = isStretched ? -motionSpeed_ : motionLength_;
  motionTime_ += TimeManager::DeltaTime() * (isStretched ? 1 : motionSpeed_);
  const float over = motionTime_ - duration;
  if (over < 0) return 0;
  // With a duration of 1 and a clock at 1.1, a loop goes on from 0.1 while a single play stays at
  // 1. Both return 0.1.
  motionTime_ = motionLoop ? over : duration;
  return over;
}

float CharaMotion::ClipTime() const {
  // At speed -2, a 1-second clip is at 0.25 when the clock reads 0.5.
  return motionSpeed_ < 0 ? motionTime_ * motionLength_ / -motionSpeed_ : motionTime_;
}

void CharaMotion::Start(const MotionReq& request, float carry, bool playsSound) {
  motionEnd_ = false;
  motionName_ = request.name;
  motionLoop = request.loop;
  motionTime_ = carry;
  motionSpeed_ = request.speed;

  crossFade_.Begin(request.fade, request.fadeL);
  if (MotionRules::StartsWithoutFade(motionName_)) crossFade_.Cancel();
  if (request.turn) {
    crossFade_.FaceForward(rig_);
    // The sudden turn would otherwise swing the springs, so they are reset after it.
    rig_.ForEachReferencer(true, [](CharaModelReferencer& part) { part.ResetOsage(); });
  }
  gaze_.EaseHeadOver(request.fade);

  if (rig_.body.Choose(motionName_)) motionLength_ = rig_.body.state->Length();
  const float time = rig_.body.state ? ClipTime() : 0;
  Hold(rig_.body, time);

  const RefAnime* own = OwnEntry();
  const RefAnime* shared = SharedEntry(motionName_);
  if (playsSound) PlaySoundOf(own, shared);
  PlanVariants(own, shared);
  rig_.ear.Show(earPlan_.before);
  rig_.tail.Show(MotionRules::HidesTail(motionName_) ? kNoVariant : tailPlan_.before);
  // Shown is read after Show, so the motion is chosen on the variants that have just appeared.
  for (PartsData* part : {rig_.ear.Shown(), rig_.tail.Shown()}) {
    if (part && part->Choose(motionName_)) Hold(*part, time);
  }

  // A negative y means the position is not to be applied. The rotation is handled apart from it.
  if (request.position && request.position->y >= 0) {
    rig_.holder->SetLocalPosition(*request.position);
    crossFade_.MarkJump();
  }
  if (request.rotation) rig_.holder->SetLocalEuler({0, *request.rotation, 0});
}

const RefAnime* CharaMotion::OwnEntry() const {
  const auto data = rig_.body.referencer->Data();
  return data ? data->FindAnime(motionName_) : nullptr;
}

void CharaMotion::PlanVariants(const RefAnime* own, const RefAnime* shared) {
  earPlan_ = tailPlan_ = {};
  for (const RefAnime* entry : {own, shared}) {
    if (!entry) continue;
    // A plan of all zeros counts as unset. Ear and tail are decided separately, so one may come
    // from the character's entry and the other from the shared one.
    if (earPlan_ == VariantPlan{}) earPlan_ = {entry->earBefore, entry->earFrame, entry->earAfter};
    if (tailPlan_ == VariantPlan{}) tailPlan_ = {entry->tailBefore, entry->tailFrame, entry->tailAfter};
  }
}

void CharaMotion::ContinueBody() {
  PartsData& body = rig_.body;
  if (motionLength_ > 0) {
    // The clock runs at the motion's speed, so the lead is scaled with it: a 1-second clip at
    // speed 2 ends at 0.93332. A stretched motion runs in real time and needs no scaling.
    const float end = motionSpeed_ < 0 ? -motionSpeed_ - kEndLead : motionLength_ - kEndLead * motionSpeed_;
    if (!motionLoop) motionEnd_ = motionTime_ > end;
    Hold(body, ClipTime());
  } else if (body.state && !body.animation->ExIsPlaying()) {
    // The animator stops by itself at the end of the clip, so a loop is started again here.
    if (motionLoop) body.animation->ExPlayAnimation(motionName_);
    motionEnd_ = motionEnd_ || !motionLoop;
  }
}

void CharaMotion::ContinueOption(OptionParts& option, int wanted, float time) {
  const bool changes = wanted != option.typ;
  if (changes) option.Show(wanted);
  PartsData* part = option.Shown();
  if (!part) return;
  // A variant that has just appeared must choose the motion first, since Hold works on its current
  // state.
  if (changes) part->Choose(motionName_);
  Hold(*part, time);
}

// It looks at the state each time, since hiding the character's node stops it.
void CharaMotion::Hold(PartsData& part, float time) const {
  if (!part.state) return;
  const bool isHeld = part.state->enabled && part.state->weight > 0 && part.state->speed == 0;
  // Pausing is repeated only when the state is no longer held or shows another motion. The time is
  // written on each call, because a state at speed 0 does not move by itself.
  if (!isHeld || !part.animation->ExIsCurrent(motionName_)) part.animation->ExPauseAnimation(motionName_);
  part.state->SetTime(time);
}

bool CharaMotion::IsOfSharedSet() const { return ValueOr(rig_.body.animationKeyList, motionName_); }

void CharaMotion::SetSpeed(float speed) {
  motionSpeed_ = speed;
  // A held motion needs only the stored speed, which AdvanceClock reads. A negative speed is a
  // duration, so it is not passed to the animator.
  if (motionLength_ <= 0 && rig_.body.state && speed >= 0) rig_.body.state->speed = speed;
}

float CharaMotion::Time() const {
  if (motionLength_ > 0) return motionTime_;
  return rig_.body.state ? rig_.body.state->Time() : 0;
}

float CharaMotion::Length() const {
  if (motionLength_ > 0) return motionLength_;
  return rig_.body.state ? rig_.body.state->Length() : 0;
}

void CharaMotion::RequestTime(float time) {
  // The next Step takes the time up. A negative time reads as no request.
  if (time != motionTime_) motionTimeReq_ = time;
}

void CharaMotion::RequestFrame(int frame) {
  // Compared in whole frames, so asking for the frame already shown keeps the exact time within
  // it.
  if (frame != FrameAt(motionTime_)) motionTimeReq_ = static_cast<float>(frame) / kFramesPerSecond;
}

void CharaMotion::SetClipTime(float time) {
  for (PartsData* part : {&rig_.body, rig_.ear.Shown(), rig_.tail.Shown()}) {
    if (part && part->state) part->state->SetTime(time);
  }
}
