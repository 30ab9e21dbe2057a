/*
 * Turns taps, holds, drags, keys and text into events on the current Input, then runs the
 * session's frames so that the game takes them in. Aim finds a steady point first, and the touch
 * methods act on the point they are given. Except for HoldDown, which leaves its finger down for
 * Release, each gesture ends by draining the event queue.
 */
#include "tools/drive/hand.h"

#include "engine/base/frame_time.h"
#include "tools/drive/session.h"

namespace drive {
namespace {

using platform::Input;

constexpr int kRestFrames = 3;
// A target that bobs never comes to rest.
constexpr int kLongestAimFrames = 30;
constexpr int kDragFrames = 10;
// Longer than any long press.
constexpr int kHoldMilliseconds = 1500;

}  // namespace

// A frame without a target sets both counts to 0, so either way out of the wait leaves a point in
// `last`. Resting takes four sightings in a row at one point: the first has nothing to compare
// with, and the next three match.
Vec2 Hand::Aim(const std::function<std::optional<Target>()>& reach) {
  std::optional<Target> last;
  int reachable = 0;
  int resting = 0;
  session_.WaitUntil([&] {
    const std::optional<Target> target = reach();
    reachable = target ? reachable + 1 : 0;
    resting = target && last && target->point == last->point ? resting + 1 : 0;
    last = target;
    return resting >= kRestFrames || reachable >= kLongestAimFrames;
  });
  return last.value().point;
}

void Hand::Tap(Vec2 point) { Touch(point, 0); }

// Multiplies before dividing, to keep whole frames: a rate of 30 gives 30 * 1500 / 1000 = 45
// frames.
void Hand::Hold(Vec2 point) { Touch(point, FrameTime::TargetRate() * kHoldMilliseconds / 1000); }

void Hand::HoldDown(Vec2 point) {
  Input::Current().PressTouch(point);
  session_.RunFrames(1 + FrameTime::TargetRate() * kHoldMilliseconds / 1000);
}

// Lets go where the finger is now, and does nothing when none is down.
void Hand::Release() {
  const std::vector<platform::Touch>& touches = Input::Current().Touches();
  if (touches.empty()) return;
  Input::Current().ReleaseTouch(touches.front().position);
  Deliver();
}

void Hand::Touch(Vec2 point, int heldFrames) {
  Input::Current().PressTouch(point);
  // The one extra frame lets the press be seen before the release, even for a tap with no held
  // frames.
  session_.RunFrames(1 + heldFrames);
  Input::Current().ReleaseTouch(point);
  Deliver();
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Input::Current().PressTouch(from);
  Deliver();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Ten even moves, each delivered before the next: from x 0 to 100 the finger passes 10, 20 and
    // so on, and reaches 100 before it lifts.
    Input::Current().MoveTouch(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Deliver();
  }
  Input::Current().ReleaseTouch(to);
  Deliver();
}

void Hand::Press(platform::Key key) {
  Input::Current().PressKey(key);
  Input::Current().ReleaseKey(key);
  Deliver();
}

void Hand::Type(const std::string& text) {
  session_.WaitUntil([] { return Input::Current().TextEntryArea().has_value(); });
  Input::Current().Type(text);
  Deliver();
}

void Hand::Deliver() {
  while (Input::Current().HasQueuedEvents()) session_.RunFrames();
}

}  // namespace drive
