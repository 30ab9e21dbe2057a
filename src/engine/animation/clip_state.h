// ClipState: one named clip of an animator, with its own clock and weight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"

namespace anim {

class ClipState : public Tracked {
 public:
  ClipState(std::string name, Shared<Clip> clip);

  const std::string& Name() const { return name_; }
  const Shared<Clip>& GetClip() const { return clip_; }
  float Length() const { return clip_->Length(); }

  // In seconds. It runs on past the end, where a clip that does not loop shows its last frame.
  float Time() const { return static_cast<float>(time_); }
  // Jumps there, without the events on the way.
  void SetTime(float seconds);
  // 1 for each completed pass. A clip of no length is complete from the start.
  float NormalizedTime() const;
  void SetNormalizedTime(float passes) { SetTime(passes * Length()); }
  // At or past the end of a clip that does not loop.
  bool IsFinished() const { return !loop && (speed < 0 ? time_ <= 0 : NormalizedTime() >= 1); }

  // Its clock runs while it is enabled, and it shows while it has weight too.
  bool enabled = false;
  float weight = 0;
  float speed = 1;
  // At first as the clip says.
  bool loop = false;

 private:
  friend class Animator;

  // The place in the clip that is shown.
  float ClipTime() const;
  // Appends the events that the clock passes.
  void Advance(float seconds, std::vector<ClipEvent>& events);
  void FadeTo(float goal, float seconds);
  void Stop();

  std::string name_;
  Shared<Clip> clip_;
  double time_ = 0;
  // After a jump, an event at the very time is still to come.
  bool jumped_ = true;
  float weightGoal_ = 0;
  float weightPerSecond_ = 0;
  std::optional<std::vector<int>> binding_;
  // The time and weight of the last sample.
  std::optional<std::pair<float, float>> shown_;
};

}  // namespace anim
