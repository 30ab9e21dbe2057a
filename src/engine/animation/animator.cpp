/*
 * Advances a set of clip states each frame and blends the visible ones into one pose. Animate
 * moves the clocks and gathers the events, Sample hands each weighted state to the mixer and
 * applies the sum, and only then are the events raised. Play, CrossFade and Stop just change the
 * states' weights and flags; the nodes move at the next Sample.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_mixer.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/waits.h"

namespace anim {

REGISTER_COMPONENT(Animator);

namespace {

// Takes its references by value, so they live in the coroutine for as long as it waits. They are
// tested before use because either object may be gone by the next check.
Routine UntilStateEnds(Ref<Animator> animator, Ref<ClipState> state) {
  co_await While([&] {
    return animator && animator->IsRunning() && state && animator->Current() == state && state->enabled &&
           !state->IsFinished();
  });
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Initialize() {
  // The flag is set first, so the states are made once however many calls come through here.
  if (std::exchange(initialized_, true)) return;
  for (const StateSetup& setup : states_) {
    if (setup.clip) live_.push_back(std::make_unique<ClipState>(setup.name, setup.clip));
  }
}

Ref<ClipState> Animator::FindState(std::string_view name) {
  Initialize();
  const auto* found = FindWhere(live_, [name](const auto& state) { return state->Name() == name; });
  return found ? found->get() : nullptr;
}

ClipState& Animator::State(std::string_view name) {
  const Ref<ClipState> state = FindState(name);
  if (!state) Fail("{} has no state \"{}\"", Describe(), name);
  return *state;
}

std::vector<Ref<ClipState>> Animator::States() {
  Initialize();
  return Select(live_, [](const auto& state) { return Ref(state.get()); });
}

ClipState& Animator::AddState(std::string name, Shared<Clip> clip) {
  auto state = std::make_unique<ClipState>(name, clip);
  // This also runs Initialize, which has to come before the push to states_; otherwise the new
  // entry would be made into a live state there and a second time below.
  RemoveState(name);
  states_.push_back({std::move(name), std::move(clip)});
  return *live_.emplace_back(std::move(state));
}

void Animator::RemoveState(std::string_view name) {
  Initialize();
  const std::string kept(name);  // It may be the state's own.
  std::erase_if(states_, [&](const StateSetup& setup) { return setup.name == kept; });
  std::erase_if(live_, [&](const auto& state) { return state->Name() == kept; });
}

ClipState& Animator::Play(std::string_view name) { return CrossFade(name, 0); }

// Play runs at the call itself and not at the first wait, so an unknown name throws here.
Routine Animator::PlayToEnd(std::string name) { return UntilStateEnds(this, Play(name)); }

ClipState& Animator::CrossFade(std::string_view name, float seconds) {
  ClipState& next = State(name);
  for (const auto& state : live_) {
    if (state.get() == &next) continue;
    if (seconds > 0 && state->enabled && state->weight > 0) {
      state->FadeTo(0, seconds);
    } else {
      // Stopping also sets the time to 0, so a time that was set on an idle state is lost when
      // another state is played.
      state->Stop();
    }
  }
  if (seconds <= 0) next.weight = 1;
  next.FadeTo(1, seconds > 0 ? seconds : 1);
  next.enabled = true;
  // Forgetting the last sample makes even an already finished state write its pose once more.
  next.shown_.reset();
  // A -1 marks a track that found no target. Dropping the binding makes the next Sample search
  // again, in case the node exists by now.
  if (next.binding_ && Contains(*next.binding_, -1)) next.binding_.reset();
  current_ = next;
  return next;
}

void Animator::Stop() {
  for (const auto& state : live_) state->Stop();
}

void Animator::Rewind() {
  for (const auto& state : live_) state->SetTime(0);
}

bool Animator::IsPlaying(std::string_view name) {
  const Ref<ClipState> state = FindState(name);
  return state && state->enabled && !state->IsFinished();
}

bool Animator::IsPlaying() const {
  return std::ranges::any_of(live_, [](const auto& state) { return state->enabled && !state->IsFinished(); });
}

void Animator::Sample() {
  bool any = false;
  for (const auto& state : live_) {
    if (!state->enabled || state->weight <= 0) continue;
    if (!mixer_) mixer_ = std::make_unique<PoseMixer>();
    // After a pause others may have moved the nodes, and the mixer has to learn of it before new
    // poses are added.
    if (std::exchange(idle_, false)) mixer_->AdoptOutsideMoves();
    if (!state->binding_) state->binding_ = mixer_->Bind(GetNode(), *state->clip_);
    state->shown_ = {state->ClipTime(), state->weight};
    mixer_->Add(*state->clip_, *state->binding_, state->ClipTime(), state->weight);
    any = true;
  }
  // With no visible state Apply is skipped, because it would set the properties back to their rest
  // values, while a stop leaves the nodes as they are.
  if (any) mixer_->Apply();
}

void Animator::OnEnable() {
  if (defaultState.empty()) return;
  // Play continues from a state's present time, so the rewind comes first. The Sample at the end
  // shows the pose without waiting for Animate.
  Stop();
  Play(defaultState);
  Sample();
}

void Animator::OnDisable() {
  Stop();
  idle_ = true;
}

void Animator::Animate() {
  const float seconds = (unscaledTime ? FrameTime::UnscaledDelta() : FrameTime::Delta()) * speed;
  std::vector<ClipEvent> events;
  for (const auto& state : live_) {
    if (state->enabled) state->Advance(seconds, events);
  }
  if (NeedsSample()) {
    Sample();
  } else {
    idle_ = true;
  }
  // A listener may destroy the animator, which ends the loop. The events are copies, so listeners
  // can also add or remove states.
  const Ref<Animator> self = this;
  for (const ClipEvent& event : events) {
    if (self) EventReached(event);
  }
}

bool Animator::NeedsSample() const {
  return std::ranges::any_of(live_, [](const auto& state) {
    if (!state->enabled || state->weight <= 0) return false;
    // A finished state asks for a sample only while its time or weight differs from the last one
    // shown, so a held last frame leaves the nodes free.
    return !state->IsFinished() || state->shown_ != std::pair(state->ClipTime(), state->weight);
  });
}

}  // namespace anim
