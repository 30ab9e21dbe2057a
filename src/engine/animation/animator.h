// Animator: plays named clip states on its node and the nodes below it, in game time, whether or not they are drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_state.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace anim {

class PoseMixer;

// A state as a template lists it.
struct StateSetup {
  std::string name;
  Shared<Clip> clip;
  RECORD(name, clip);
};

// Clips are sampled between the updates and the late updates. A finished clip writes its last frame once and then lets
// go. A property that one state has moved and the next does not mention returns to what it was before. Hiding the
// animator stops every state.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Makes the listed states. Activation does it, and so does every call that needs them.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  // Empty for a name that no state has.
  Ref<ClipState> FindState(std::string_view name);
  // Throws for a name that no state has, as do Play and CrossFade.
  ClipState& State(std::string_view name);
  std::vector<Ref<ClipState>> States();
  // The state that was last played or faded to, until it is stopped.
  Ref<ClipState> Current() const { return current_ && current_->enabled ? current_ : nullptr; }
  // Replaces a state of the same name.
  ClipState& AddState(std::string name, Shared<Clip> clip);
  void RemoveState(std::string_view name);

  // The state goes on from its time, which is 0 unless it is playing or was set; the others stop.
  ClipState& Play(std::string_view name);
  ClipState& CrossFade(std::string_view name, float seconds);
  // co_await animator.PlayToEnd("Open"): plays the state and waits until it has finished, another state has taken its
  // place, or the animator has been hidden or destroyed. A looping state plays until it is replaced.
  Routine PlayToEnd(std::string name);
  // Stopping rewinds, and leaves the nodes as they are.
  void Stop();
  void Rewind();
  // Whether the state, or any, is enabled and not finished.
  bool IsPlaying(std::string_view name);
  bool IsPlaying() const;

  // Writes the present pose at once.
  void Sample();

  void OnCreate() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  // Raised after the frame's pose is written, for each event that a state has passed going forwards.
  Event<const ClipEvent&> EventReached;

  // Played from its start at every activation; none when empty.
  std::string defaultState;
  // Multiplies the speed of every state and fade.
  float speed = 1;
  // Ignores the time scale.
  bool unscaledTime = false;
  FIELDS(states_, defaultState, speed, unscaledTime);

 private:
  bool NeedsSample() const;

  std::vector<StateSetup> states_;
  std::vector<std::unique_ptr<ClipState>> live_;
  Ref<ClipState> current_;
  std::unique_ptr<PoseMixer> mixer_;
  bool initialized_ = false;
  // Nothing has been sampled for a frame or more.
  bool idle_ = false;
};

}  // namespace anim
