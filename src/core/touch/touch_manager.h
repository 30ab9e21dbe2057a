// Touch::Manager: turns the frame's touches into gestures, and hands each to those who registered for it.
#pragma once

#include <optional>

#include "core/log/verbose.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/scene/world.h"

namespace gfx {
class Camera;
}
namespace platform {
struct Touch;
}

namespace ORVFW::Touch {

struct Verbose : Common::Verbose<Verbose> {};

// One finger in one frame, in screen pixels from the bottom left.
struct Info {
  Vec2 CurrentPosition;
  // At a start, still that of the touch before.
  Vec2 InitPosition;
  Vec2 Direction;
  Vec2 DeltaPosition;
  // Pixels a second.
  float Speed = 0;
};

class Manager : public Common::Singleton<Manager> {
 public:
  using SingleAction = Callback<void(const Info& finger)>;
  using DoubleAction = Callback<void(const Info& fingerA, const Info& fingerB, float distance, float rotation)>;
  using WheelAction = Callback<void(const Info& finger, float delta)>;

  // The wheel stands in for a pinch where there is only a mouse. This is its delta for one notch away from the player.
  static constexpr float kWheelNotch = 0.1F;

  // Each line declares RegisterName and UnRegisterName, which work without the manager too.
#define QUORREL_GESTURE(Name, Action)                                                        \
  static void Register##Name(Action action) { Lists().event##Name.Add(std::move(action)); }  \
  static void UnRegister##Name(const Action& action) { Lists().event##Name.Remove(action); } \
  static_assert(true)
  QUORREL_GESTURE(Swipe, SingleAction);
  QUORREL_GESTURE(SwipeUp, SingleAction);
  QUORREL_GESTURE(SwipeDown, SingleAction);
  QUORREL_GESTURE(SwipeRight, SingleAction);
  QUORREL_GESTURE(SwipeLeft, SingleAction);
  QUORREL_GESTURE(Move, SingleAction);
  QUORREL_GESTURE(Start, SingleAction);
  QUORREL_GESTURE(Stationary, SingleAction);
  QUORREL_GESTURE(Release, SingleAction);
  // Held back for a moment while anyone listens for double taps.
  QUORREL_GESTURE(Tap, SingleAction);
  QUORREL_GESTURE(DoubleTap, SingleAction);
  // In every frame for which the finger stays.
  QUORREL_GESTURE(LongPress, SingleAction);
  QUORREL_GESTURE(MoveTwo, DoubleAction);
  QUORREL_GESTURE(StartTwo, DoubleAction);
  QUORREL_GESTURE(StopTwo, DoubleAction);
  // The distance is its change since the fingers came down or last rested.
  QUORREL_GESTURE(Pinch, DoubleAction);
  QUORREL_GESTURE(Rotation, DoubleAction);
  QUORREL_GESTURE(MouseWheel, WheelAction);
#undef QUORREL_GESTURE
  static void UnRegisterAll() { Lists() = {}; }

  // Whether the first collider under a screen point is on that node.
  static bool IsSelected(Vec2 pos, const Node& trans, const gfx::Camera& camera);
  bool IsSamePosition(Vec2 posA, Vec2 posB) const;

  void LateUpdate() override;

  int minMoveToSwipe = 50;
  // Times are seconds of game time.
  float timeLongTouch = 1;
  // Pixels of a screen of 1280 by 720.
  float offsetTouch = 11;
  float elapsedTimeDoubleTap = 0.5F;
  float elapsedTimeTap = 0.35F;
  float minAngleRotation = 50;

 private:
  struct Listeners {
    Event<const Info&> eventSwipe, eventSwipeUp, eventSwipeDown, eventSwipeRight, eventSwipeLeft, eventMove, eventStart,
        eventStationary, eventRelease, eventTap, eventDoubleTap, eventLongPress;
    Event<const Info&, const Info&, float, float> eventMoveTwo, eventStartTwo, eventStopTwo, eventPinch, eventRotation;
    Event<const Info&, float> eventMouseWheel;
  };
  struct Finger {
    Info Report(Vec2 position) const;

    Vec2 initPosition;
    Vec2 lastPositionToDelta;
  };

  static Listeners& Lists() { return World::System<Listeners>(); }

  void DetectOne(const platform::Touch& touch);
  void DetectTwo(const platform::Touch& first, const platform::Touch& second);
  void Start(const Info& info);
  void Rest(const Info& info);
  void Swipe(const Info& info) const;
  void Release(const Info& info);
  void StartTwo(const Info& a, const Info& b);
  void MoveTwo(const Info& a, const Info& b) const;

  Finger fingerA_;
  Finger fingerB_;
  // Where the touch before this one began.
  Vec2 lastPosition_;
  float initDistance_ = 0;
  double timeTap_ = 0;
  double timeDoubleTap_ = 0;
  double timeLongTap_ = 0;
  // A tap that may yet become a double tap.
  std::optional<Info> tapInfo_;
};

}  // namespace ORVFW::Touch
