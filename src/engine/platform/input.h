// Input: the touches, keys, wheel and typed text of the current frame, whoever produced them.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace platform {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

// Positions are logical screen pixels, with the origin at the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Back is the Escape key; Shift is either shift key. The keys from LeftShift to RightButton (the mouse's middle and
// right buttons among them) are for the developers' tools; LeftCommand is the left GUI key. The last four are the
// editing shortcuts, whatever keys make them.
NAMED_ENUM(Key, Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, LeftShift, RightShift,
           LeftAlt, LeftCommand, I, R, MiddleButton, RightButton, Copy, Cut, Paste, SelectAll);

// The left mouse button is a touch like any other.
inline constexpr int kMouseTouch = 0;

// What is fed shows from the next frame on. Nothing is lost to a slow frame: a touch or key that went down and up
// between two frames is down in one and up in the next.
class Input : public Tracked {
 public:
  static Input& Current();
  Input();

  // Oldest first. A touch is still listed in the frame in which it ends.
  const std::vector<Touch>& Touches() const { return touches_; }
  // The first touch, or where the mouse was last seen.
  Vec2 PointerPosition() const { return pointer_; }
  // Notches turned in this frame; away from the player is positive.
  float Wheel() const { return wheel_; }

  bool IsHeld(Key key) const { return held_[ToInt(key)]; }
  // Also true at each repeat of a held editing key.
  bool WasPressed(Key key) const { return pressed_[ToInt(key)]; }
  bool WasReleased(Key key) const { return released_[ToInt(key)]; }

  // Text arrives only between these two calls. The input method puts its candidates next to `area`.
  void BeginTextEntry(Rect area) { textArea_ = area; }
  void EndTextEntry();
  const std::optional<Rect>& TextEntryArea() const { return textArea_; }
  // What was typed for this frame. It comes before any key that was pressed in the same frame.
  const std::string& TypedText() const { return typed_; }
  // What the input method is still composing.
  const std::string& Composition() const { return composition_; }

  // While it is off, fingers after the first are ignored.
  bool multiTouchEnabled = true;

  // For the window, the driver and tests.

  void PressTouch(Vec2 position, int id = kMouseTouch);
  // For the mouse it also moves the pointer while the button is up.
  void MoveTouch(Vec2 position, int id = kMouseTouch);
  void ReleaseTouch(Vec2 position, int id = kMouseTouch);
  // Cancels every touch and lets go of every key, as when the window loses the focus.
  void CancelAll();
  // The same, after forgetting what has been fed and not yet shown.
  void Abandon();
  void TurnWheel(float notches);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void Type(std::string text);
  void Compose(std::string text);
  bool HasQueuedEvents() const { return !queue_.empty(); }

 private:
  using Keys = std::bitset<ToInt(Key::SelectAll) + 1>;

  void BeginFrame();
  Touch* Find(int id);
  bool Advance(int id, Vec2 position, TouchPhase phase);

  // Each applies one event, or answers false when that must wait for the next frame.
  std::deque<std::function<bool()>> queue_;
  std::int64_t frame_;
  std::vector<Touch> touches_;
  Vec2 pointer_;
  float wheel_ = 0;
  Keys held_;
  Keys pressed_;
  Keys released_;
  std::optional<Rect> textArea_;
  std::string typed_;
  std::string composition_;
};

}  // namespace platform
