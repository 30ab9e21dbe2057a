/*
 * Reads the frame's touches in LateUpdate and turns one or two of them into calls to the
 * registered listeners; three or more give no gesture. One finger goes by its phase to Start,
 * Rest, Swipe or Release, and two fingers are measured against the distance kept in initDistance_.
 * Start sets deadlines that Rest, Release and later frames compare with the time. Finger remembers
 * where a touch began and where it last was, so Report has to run before lastPositionToDelta is
 * overwritten.
 */
#include "core/touch/touch_manager.h"

#include "engine/base/frame_time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/collider.h"

namespace ORVFW::Touch {
namespace {

using platform::Input;
using platform::TouchPhase;

// Scaled time, so the deadlines for taps and long presses stand still while the time scale is 0.
double Now() { return FrameTime::Scaled(); }

float Distance(const Info& a, const Info& b) { return glm::distance(a.CurrentPosition, b.CurrentPosition); }

}  // namespace

Info Manager::Finger::Report(Vec2 position) const {
  const Vec2 delta = position - lastPositionToDelta;
  // A frame without game time, as in a pause, gives speed 0 and no division by zero.
  const float speed = FrameTime::Delta() > 0 ? glm::length(delta) / FrameTime::Delta() : 0;
  return {position, initPosition, Normalized(position - initPosition), delta, speed};
}

bool Manager::IsSelected(Vec2 pos, const Node& trans, const gfx::Camera& camera) {
  const auto hit = gfx::Raycast(camera.ScreenRay(pos));
  // The collider has to sit on the node itself; a hit on a child's collider gives false.
  return hit && &hit->collider->GetNode() == &trans;
}

bool Manager::IsSamePosition(Vec2 posA, Vec2 posB) const {
  const Vec2 screen = platform::Screen::Current().Size();
  const Vec2 reference = screen.y > screen.x ? Vec2(720, 1280) : Vec2(1280, 720);
  // Each axis is checked on its own, with the tolerance scaled to the screen: 11 becomes 22 pixels
  // at 2560 by 1440. A portrait screen is measured against the reference turned upright.
  return glm::all(glm::lessThanEqual(glm::abs(posA - posB), offsetTouch * screen / reference));
}

void Manager::LateUpdate() {
  const Input& input = Input::Current();
  const std::vector<platform::Touch>& touches = input.Touches();
  if (touches.size() == 1) DetectOne(touches[0]);
  if (touches.size() == 2) DetectTwo(touches[0], touches[1]);
  if (input.Wheel() != 0)
    Lists().eventMouseWheel({.CurrentPosition = input.PointerPosition()}, input.Wheel() * kWheelNotch);
  // Sends a tap that Release held back, once its deadline has passed without Start clearing it. It
  // is emptied before the call, so it goes out once.
  if (tapInfo_ && Now() > timeTap_ && !Lists().eventTap.Empty()) Lists().eventTap(*std::exchange(tapInfo_, {}));
}

void Manager::DetectOne(const platform::Touch& touch) {
  const Info info = fingerA_.Report(touch.position);
  fingerA_.lastPositionToDelta = touch.position;
  switch (touch.phase) {
    case TouchPhase::Began:
      return Start(info);
    case TouchPhase::Moved:
      return Lists().eventMove(info);
    case TouchPhase::Stationary:
      return Rest(info);
    case TouchPhase::Ended:
      Swipe(info);
      return Release(info);
    case TouchPhase::Canceled:
      return;
  }
}

void Manager::DetectTwo(const platform::Touch& first, const platform::Touch& second) {
  const Info a = fingerA_.Report(first.position);
  const Info b = fingerB_.Report(second.position);
  fingerA_.lastPositionToDelta = first.position;
  fingerB_.lastPositionToDelta = second.position;
  const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
  // One finger's start outranks the other's move, and a move outranks a rest, so a frame takes one
  // of these branches at most.
  if (either(TouchPhase::Began)) {
    StartTwo(a, b);
  } else if (either(TouchPhase::Moved)) {
    MoveTwo(a, b);
  } else if (either(TouchPhase::Stationary)) {
    initDistance_ = Distance(a, b);
    Lists().eventStopTwo(a, b, initDistance_, 0);
  }
  if (first.phase == TouchPhase::Ended) Release(a);
  if (second.phase == TouchPhase::Ended) {
    fingerB_.initPosition = {};
    initDistance_ = 0;
  }
}

void Manager::Start(const Info& info) {
  Listeners& lists = Lists();
  fingerA_.initPosition = Input::Current().PointerPosition();
  lists.eventStart(info);
  if (!lists.eventTap.Empty()) timeTap_ = Now() + elapsedTimeTap;
  if (!lists.eventDoubleTap.Empty()) {
    // With the default times, a press at 10.0 opens a window until 10.5, and a press at 10.3 near
    // where the last touch began is a double tap. It clears the held tap, so that one isn't sent
    // as well. Any other press opens a new window.
    if (timeDoubleTap_ >= Now() && IsSamePosition(info.CurrentPosition, lastPosition_)) {
      lists.eventDoubleTap(info);
      tapInfo_.reset();
    } else {
      timeDoubleTap_ = Now() + elapsedTimeDoubleTap;
    }
  }
  if (!lists.eventLongPress.Empty()) {
    tapInfo_.reset();
    timeLongTap_ = Now() + timeLongTouch;
  }
}

void Manager::Rest(const Info& info) {
  if (Now() > timeLongTap_ && IsSamePosition(fingerA_.initPosition, info.CurrentPosition)) Lists().eventLongPress(info);
  Lists().eventStationary(info);
}

void Manager::Swipe(const Info& info) const {
  const Listeners& lists = Lists();
  const Vec2 way = info.CurrentPosition - info.InitPosition;
  const auto least = static_cast<float>(minMoveToSwipe);
  bool swiped = false;
  // The axes are judged apart, so a way of (60, -70) with the default 50 calls right and down, and
  // then the general swipe once.
  for (const auto& [holds, event] : {std::pair(way.x >= least, &lists.eventSwipeRight),
                                     {way.x < -least, &lists.eventSwipeLeft},
                                     {way.y >= least, &lists.eventSwipeUp},
                                     {way.y < -least, &lists.eventSwipeDown}}) {
    if (holds) (*event)(info);
    swiped |= holds;
  }
  if (swiped) lists.eventSwipe(info);
}

void Manager::Release(const Info& info) {
  const Listeners& lists = Lists();
  lists.eventRelease(info);
  if (!lists.eventTap.Empty() && Now() <= timeTap_ && IsSamePosition(info.CurrentPosition, info.InitPosition)) {
    // With a listener for double taps the tap waits in tapInfo_, since a second press may still
    // follow.
    if (lists.eventDoubleTap.Empty()) {
      lists.eventTap(info);
    } else {
      tapInfo_ = info;
    }
  }
  // Kept for the next Start, which compares its position with this one for a double tap.
  lastPosition_ = std::exchange(fingerA_.initPosition, {});
  timeLongTap_ = 0;
}

void Manager::StartTwo(const Info& a, const Info& b) {
  initDistance_ = Distance(a, b);
  fingerA_.initPosition = a.CurrentPosition;
  fingerB_.initPosition = b.CurrentPosition;
  // With no listener for two fingers, the first finger starts an ordinary touch.
  if (Lists().eventStartTwo.Empty()) return Start(a);
  Lists().eventStartTwo(a, b, initDistance_, 0);
}

void Manager::MoveTwo(const Info& a, const Info& b) const {
  const Listeners& lists = Lists();
  if (lists.eventPinch.Empty() && lists.eventRotation.Empty() && lists.eventMoveTwo.Empty()) return lists.eventMove(a);
  const float distance = Distance(a, b);
  // Fingers that began 200 apart and are now 260 apart give 60 here, while the rotation and the
  // move below get the full 260.
  lists.eventPinch(a, b, distance - initDistance_, 0);
  const Vec3 shift(b.DeltaPosition - a.DeltaPosition, 0);
  const Vec3 span(b.CurrentPosition - a.CurrentPosition, 0);
  // Shift is how the second finger moved against the first, so fingers drawn straight apart have
  // an angle near 0 and don't rotate. The sign of the cross product tells the direction: a span of
  // (100, 0) and a shift of (0, 10) give -1000, a counterclockwise turn.
  if (AngleBetween(shift, span) > minAngleRotation) lists.eventRotation(a, b, distance, glm::cross(shift, span).z);
  lists.eventMoveTwo(a, b, distance, 0);
}

}  // namespace ORVFW::Touch
