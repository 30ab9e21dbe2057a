/*
 * Turns the events that are fed into one steady state per frame. Each feeding method queues a
 * function; BeginFrame clears what belonged to the last frame and runs them in order until one
 * answers false, which then waits at the front, with everything behind it, for the next frame.
 * This spreads a quick sequence over several frames instead of merging it.
 */
#include "engine/platform/input.h"

#include "engine/base/frame_time.h"
#include "engine/scene/world.h"

namespace platform {

Input& Input::Current() {
  Input& input = World::System<Input>();
  // Another listener of the input phase may ask before our own has run.
  input.BeginFrame();
  return input;
}

Input::Input() : frame_(FrameTime::Frame()) { World::Current().On(FramePhase::kInput).Add(this, &Input::BeginFrame); }

void Input::BeginFrame() {
  // Current and the input phase both call this, but the clearing must happen once a frame. As
  // frame_ starts at the frame of construction, nothing fed shows before the next one.
  if (std::exchange(frame_, FrameTime::Frame()) == FrameTime::Frame()) return;
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position};
  wheel_ = 0;
  pressed_.reset();
  released_.reset();
  typed_.clear();

  while (!queue_.empty() && queue_.front()()) queue_.pop_front();
  if (!touches_.empty()) pointer_ = touches_.front().position;
}

Touch* Input::Find(int id) {
  const auto found = std::ranges::find(touches_, id, &Touch::id);
  return found == touches_.end() ? nullptr : &*found;
}

// True means that the event is used up. A press, a move and a release fed together take three
// frames: Began, then Moved, then Ended. Several moves in one frame add up in delta.
bool Input::Advance(int id, Vec2 position, TouchPhase phase) {
  Touch* touch = Find(id);
  if (!touch || touch->IsOver()) {
    // An event for a touch that is not down is used up here, as it would otherwise block the
    // queue.
    if (id == kMouseTouch) pointer_ = position;
    return true;
  }
  if (phase == TouchPhase::Moved && position == touch->position) return true;
  // A touch is seen where it began, and a drag is seen before its end.
  if (touch->phase == TouchPhase::Began) return false;
  if (phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved) return false;
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  return true;
}

void Input::PressTouch(Vec2 position, int id) {
  queue_.emplace_back([=, this] {
    // A second press of a touch that is down is ignored; after one that ended in this frame it
    // waits until that one has been dropped.
    if (const Touch* touch = Find(id)) return !touch->IsOver();
    if (!multiTouchEnabled && !touches_.empty()) return !touches_.front().IsOver();
    touches_.push_back({id, TouchPhase::Began, position});
    return true;
  });
}

void Input::MoveTouch(Vec2 position, int id) {
  queue_.emplace_back([=, this] { return Advance(id, position, TouchPhase::Moved); });
}

void Input::ReleaseTouch(Vec2 position, int id) {
  queue_.emplace_back([=, this] { return Advance(id, position, TouchPhase::Ended); });
}

void Input::CancelAll() {
  queue_.emplace_back([this] {
    // A touch that has just begun is shown for a frame before it is cancelled.
    if (std::ranges::count(touches_, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches_) {
      if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    held_.reset();
    return true;
  });
}

void Input::Abandon() {
  // The cancel is itself queued, so the present touches and keys stay as they are until the next
  // frame begins.
  queue_.clear();
  CancelAll();
}

void Input::TurnWheel(float notches) {
  queue_.emplace_back([=, this] {
    wheel_ += notches;
    return true;
  });
}

void Input::PressKey(Key key) {
  queue_.emplace_back([=, this] {
    // One key a frame keeps them in their order.
    if (pressed_.any() || WasReleased(key)) return false;
    held_.set(ToInt(key));
    pressed_.set(ToInt(key));
    return true;
  });
}

void Input::ReleaseKey(Key key) {
  queue_.emplace_back([=, this] {
    if (pressed_.any()) return false;
    // A key that CancelAll has let go shows no release when it comes up later.
    if (IsHeld(key)) released_.set(ToInt(key));
    held_.reset(ToInt(key));
    return true;
  });
}

void Input::Type(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] {
    if (pressed_.any()) return false;
    // Asked when the event is applied, not when it was fed: text whose turn comes after
    // EndTextEntry is dropped unless a new entry has begun.
    if (textArea_) typed_ += text;
    composition_.clear();
    return true;
  });
}

void Input::Compose(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] {
    if (textArea_) composition_ = text;
    return true;
  });
}

void Input::EndTextEntry() {
  textArea_.reset();
  composition_.clear();
}

}  // namespace platform
