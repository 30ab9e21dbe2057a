// ResidentSteps and WalkerSteps: the behaviours of the home room's residents and walkers, as machines of small steps.
// Each is one routine, the record's behaviour: in each frame it runs her states until one of them waits for the next
// frame, and it awaits a touch's answer, which runs alone. They reach the room, the model and the walks through a
// BehaviourRoom, so that a test can play them.
#pragma once

#include <memory>
#include <optional>

#include "data/home/home_furniture.h"
#include "engine/base/enums.h"
#include "engine/base/routine.h"
#include "engine/base/waits.h"
#include "home/chara/chara_ctrl.h"
#include "render/chara/chara_motions.h"

// One walk along a route. The behaviour moves her on a frame at a time while she walks, and holds the walk still while
// she answers a touch, so the walk is a plain object rather than a routine.
class BehaviourWalk {
 public:
  virtual ~BehaviourWalk() = default;
  // Moves her on by one frame, the first reading the room as it stands then; false once she has arrived.
  virtual bool Move() = 0;
};
using Walking = std::unique_ptr<BehaviourWalk>;

class BehaviourRoom {
 public:
  using ActKey = CharaMotionDefine::ActKey;

  virtual ~BehaviourRoom() = default;

  virtual float Dt() const = 0;
  // Uniform in [lo, hi], and an integer in [lo, hi).
  virtual float Random(float lo, float hi) = 0;
  virtual int RandomInt(int lo, int hi) = 0;
  // The last tap's character (negative while she was busy), and the character in contact with the player.
  virtual int& TouchId() = 0;
  virtual int& ContactId() = 0;
  // Night-active at night, or day-active by day.
  virtual bool IsAwake(const CharaCtrl& cc) const = 0;
  virtual HomeFurnitureStatic::Category CategoryOf(int place) const = 0;

  // Her model.
  virtual bool IsLoaded(const CharaCtrl& cc) const = 0;
  virtual bool IsPlaying(const CharaCtrl& cc) const = 0;
  virtual bool IsLoop(const CharaCtrl& cc) const = 0;
  virtual void Play(CharaCtrl& cc, ActKey key, bool loop, CharaMotions::Fade fade) = 0;
  virtual void FollowCamera(CharaCtrl& cc, bool follow) = 0;
  virtual void FadeIn(CharaCtrl& cc) = 0;
  virtual void ShowEmotion(CharaCtrl& cc, int index) = 0;

  // A walk along a route, which the behaviour moves on, and the answer to a touch, which it awaits.
  virtual Walking Walk(Shared<CharaCtrl> cc, int place) = 0;
  virtual Routine Touch(Shared<CharaCtrl> cc, bool walking) = 0;
};

// A wait of some seconds that ends early when its condition fails; it counts a frame's time from its second test on.
class TimedWait {
 public:
  TimedWait() = default;
  explicit TimedWait(float seconds) : left_(seconds) {}

  bool Waiting(float dt, bool holds) {
    if (std::exchange(started_, true)) left_ -= dt;
    return left_ > 0 && holds;
  }

 private:
  float left_ = 0;
  bool started_ = false;
};

// What a machine's state gives: the next state, and whether that waits for the next frame.
template <class State>
struct StepTo {
  State state;
  bool waits;
};

// Moves the walk on by a frame and drops it once she has arrived; false when there is none, or it has just ended.
inline bool MoveOn(Walking& walk) {
  if (!walk) return false;
  if (walk->Move()) return true;
  walk = nullptr;
  return false;
}

// The behaviour of a machine: in each frame it runs her states until one waits for the next frame, and it ends at
// kDone. A touch that a state has taken (`touch_`) is answered from the next frame on, alone, through the machine's
// `Answer()`; her states go on in the frame after its end. The machine has `state_`, `touch_` and `RunState()`, which
// runs the state's function.
template <class Machine>
class StepMachine {
 public:
  // Her behaviour, from her appearance to her end; the machine outlives it.
  Routine Behave() {
    auto& machine = static_cast<Machine&>(*this);
    for (;;) {
      const auto next = machine.RunState();
      machine.state_ = next.state;
      if (machine.state_ == Machine::State::kDone) co_return;
      if (!next.waits) continue;
      co_await NextFrame();
      if (!machine.touch_) continue;
      co_await machine.Answer();
      co_await NextFrame();
    }
  }
};

// A resident, once her model stands at her spot: she waits, shows an emotion now and then, answers a touch, and walks
// to another place or out when the room gives her one.
class ResidentSteps : public StepMachine<ResidentSteps> {
 public:
  MEMBER_ENUM(State, kAppear, kSettle, kIdle, kLastStep, kDone);

  // `beam`: she sits or lies on a seat spot.
  ResidentSteps(BehaviourRoom& room, Shared<CharaCtrl> cc, bool beam);

  State state() const { return state_; }

 private:
  friend StepMachine;
  using Next = StepTo<State>;

  Next RunState();
  Next Appear();
  Next Settle();
  Next Idle();
  void OnTouch();
  void AtPlace();
  // The room gave her a new place: 0 to leave.
  std::optional<Next> ToNewPlace();
  // The touch's answer; after each of its frames she counts again as walking for the room's crowding check while her
  // walk waits, as after each frame of her own.
  Routine Answer();
  Routine Answering(Routine touch);
  Routine KeepsWalking();

  BehaviourRoom& room_;
  Shared<CharaCtrl> cc_;
  bool beam_;
  // The place that she serves.
  int place_;
  float tim_ = 0;
  Walking walk_;
  Routine touch_;
  bool answering_ = false;
  State state_ = State::kAppear;
};

// A walker, once her model stands at the door or at her piece: she walks in, uses the piece by its kind, hands the
// place back, and walks out when the room gives her no other.
class WalkerSteps : public StepMachine<WalkerSteps> {
 public:
  MEMBER_ENUM(State, kAppear, kWalkIn, kPause, kAct, kSeeStart, kSeeLoop, kSeeEnd, kUse, kRelease, kAwaitPlace,
              kWalkOut, kDone);

  WalkerSteps(BehaviourRoom& room, Shared<CharaCtrl> cc);

  State state() const { return state_; }

 private:
  friend StepMachine;
  using Next = StepTo<State>;

  Next RunState();
  Next Appear();
  Next WalkIn();
  Next Pause();
  Next Act();
  Next SeeStart();
  Next SeeLoop();
  Next SeeEnd();
  Next Use();
  Next Release();
  Next AwaitPlace();
  Next WalkOut();
  // A frame of a walk, in or out, with the touches on the way; true while it goes on.
  bool WalkStep(bool out);
  // The touch's answer, while the walk waits.
  Routine Answer();
  bool Using() const { return cc_->place == place_; }
  bool IsOneShot() const { return room_.IsPlaying(*cc_) && !room_.IsLoop(*cc_); }

  BehaviourRoom& room_;
  Shared<CharaCtrl> cc_;
  int place_;
  HomeFurnitureStatic::Category cat_;
  Walking walk_;
  Routine touch_;
  TimedWait wait_;
  State state_ = State::kAppear;
};
