/*
 * Keeps one clip's clock and fade and reports the events that the clock passes. The clock itself
 * is not wrapped or clamped; ClipTime maps it into the clip when a pose is needed. A jump through
 * SetTime is remembered until the clock next moves, so that an event at exactly that time is not
 * missed.
 */
#include "engine/animation/clip_state.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/base/geometry.h"
#include "engine/base/numbers.h"

namespace anim {

// loop is declared before clip_, so it is read before the parameter is moved away.
ClipState::ClipState(std::string name, Shared<Clip> clip)
    : loop(clip->Loops()), name_(std::move(name)), clip_(std::move(clip)) {}

void ClipState::SetTime(float seconds) {
  time_ = seconds;
  jumped_ = true;
  shown_.reset();
}

float ClipState::NormalizedTime() const { return Length() > 0 ? static_cast<float>(time_ / Length()) : 1; }

float ClipState::ClipTime() const {
  const double length = Length();
  // For a loop of length 2, time 5 shows 1 and time -0.5 shows 1.5. Without looping they show 2
  // and 0.
  return static_cast<float>(loop && length > 0 ? time_ - std::floor(time_ / length) * length
                                               : Clamp(time_, 0.0, length));
}

void ClipState::Advance(float seconds, std::vector<ClipEvent>& events) {
  if (weightPerSecond_ > 0) {
    weight = MoveTowards(weight, weightGoal_, weightPerSecond_ * seconds);
    if (weight == weightGoal_) weightPerSecond_ = 0;
    // A completed fade-out disables and rewinds the state, so its clock does not run on unseen.
    if (weight == 0 && weightGoal_ == 0) return Stop();
  }

  const double length = Length();
  const double from = time_;
  time_ += static_cast<double>(seconds) * speed;
  // Frames that add up to the length but for rounding must not cost one frame more.
  if (time_ > from && time_ < length && time_ + FrameTime::kTolerance >= length) time_ = length;
  if (time_ == from) return;
  const bool includesStart = std::exchange(jumped_, false);
  // Going backwards or without weight the clock still moves, but no events are reported.
  if (time_ < from || weight <= 0 || clip_->Events().empty()) return;

  const bool repeats = loop && length > 0;
  const std::int64_t lastPass = repeats ? FloorToInt<std::int64_t>(time_ / length) : 0;
  for (std::int64_t pass = repeats ? FloorToInt<std::int64_t>(from / length) : 0; pass <= lastPass; ++pass) {
    for (const ClipEvent& event : clip_->Events()) {
      const double at = static_cast<double>(pass) * length + event.time;
      // The start is left out and the end included, so two frames never both report an event on
      // their border. With length 2, going from 1.9 to 2.1 reports an event at 1.95 in pass 0 and
      // one at 0.05 in pass 1.
      if ((at > from || (includesStart && at == from)) && at <= time_) events.push_back(event);
    }
  }
}

void ClipState::FadeTo(float goal, float seconds) {
  weightGoal_ = goal;
  // Going from 0.25 to 1 in half a second gives 1.5 per second. The seconds must not be 0; a
  // weight already at its goal gives a rate of 0, which ends any fade.
  weightPerSecond_ = std::abs(goal - weight) / seconds;
}

void ClipState::Stop() {
  enabled = false;
  weight = weightPerSecond_ = 0;
  SetTime(0);
}

}  // namespace anim
