/*
 * Runs the behaviour of residents and of walkers as two state machines. Each step returns the next
 * state and a flag, true when the step is to wait for another frame and false when the next state
 * follows directly. Both talk to the room through the record's place: a negative value waits for a
 * decision, 0 sends her out, and another positive value is a new goal. A touch is only stored by a
 * step; Answer then plays it as a routine.
 */
#include "home/chara/room_behaviours.h"

#include "engine/base/together.h"
#include "home/chara/home_chara_ctrl.h"

using namespace CharaMotions;
using Busy = CharaCtrl::Busy;

namespace {

// Seconds to the first idle action, and between emotions, each plus a random part.
constexpr float kFirstIdle = 2;
constexpr float kEmotionEvery = 8;
constexpr float kIdleRandom = 2;
// A walker pauses this long at her piece before she uses it.
constexpr float kLeastPause = 0.1F;
constexpr float kMostPause = 1.0F;
constexpr float kUseSeconds = 6;

// Pieces that a walker looks at with the start, loop and end motions of H_ACT_SEE.
bool IsLookedAt(HomeFurnitureStatic::Category cat) {
  using enum HomeFurnitureStatic::Category;
  return cat == DESK || cat == CHAIR || cat == ORNAMENT || cat == BED;
}

// Pieces that a walker uses with the single looping motion H_ITEM_STR.
bool IsHandled(HomeFurnitureStatic::Category cat) {
  using enum HomeFurnitureStatic::Category;
  return cat == STORAGE || cat == ELECTRONICS;
}

}  // namespace

// place_ keeps the place she was last sent to, so that Idle can tell when the room has changed
// cc_->place.
ResidentSteps::ResidentSteps(BehaviourRoom& room, Shared<CharaCtrl> cc, bool beam)
    : room_(room), cc_(std::move(cc)), beam_(beam), place_(cc_->place) {}

ResidentSteps::Next ResidentSteps::RunState() {
  switch (state_) {
    case State::kAppear:
      return Appear();
    case State::kSettle:
      return Settle();
    case State::kIdle:
      return Idle();
    case State::kLastStep:
    case State::kDone:
      break;
  }
  return {State::kDone, false};
}

ResidentSteps::Next ResidentSteps::Appear() {
  if (!room_.IsLoaded(*cc_)) return {State::kAppear, true};
  room_.FadeIn(*cc_);
  cc_->root = 1;
  return {State::kSettle, true};
}

// The first idle action comes after 2 to 4 seconds. Old walks and touches are dropped here.
ResidentSteps::Next ResidentSteps::Settle() {
  tim_ = kFirstIdle + room_.Random(0, kIdleRandom);
  walk_ = nullptr;
  touch_ = nullptr;
  return {State::kIdle, false};
}

// One frame of her stay. A touch goes before any change of place, and a change of place before the
// idle actions.
ResidentSteps::Next ResidentSteps::Idle() {
  // A seat takes no long skirt: she leaves it, and the room chooses another resident.
  if (beam_ && cc_->longSkirt) {
    if (MoveOn(walk_)) {
      cc_->colli = -1;
      return {State::kLastStep, true};
    }
    return {State::kDone, false};
  }
  // Busy is assumed anew each frame; only the quiet branches of AtPlace lower it to idle.
  cc_->busy = Busy::kBusy;
  if (room_.TouchId() == cc_->id) {
    OnTouch();
  } else if (cc_->place < 0) {
    // A spot is never taken away; only a resident at furniture waits for the room's decision.
    if (cc_->typ != CharaCtrl::Kind::kAtFurniture) cc_->place = -cc_->place;
  } else if (cc_->place == place_) {
    AtPlace();
  } else if (cc_->typ != CharaCtrl::Kind::kAtFurniture) {
    place_ = cc_->place;
  } else if (const std::optional<Next> end = ToNewPlace()) {
    return *end;
  }
  // The sign tells a walking character, -1, from a standing one, 1.
  cc_->colli = walk_ ? -1 : 1;
  return {State::kIdle, true};
}

// Standing, she gets the full touch routine; sitting, she only looks at the camera; lying down
// without sitting, she does neither. The touch is used up in each case.
void ResidentSteps::OnTouch() {
  room_.ContactId() = cc_->id;
  if (!cc_->slp && !cc_->sit) {
    touch_ = room_.Touch(cc_, false);
  } else if (cc_->sit) {
    room_.FollowCamera(*cc_, true);
  }
  room_.TouchId() = 0;
}

// Finishes a walk first; the idle timer runs only once she has no walk left.
void ResidentSteps::AtPlace() {
  if (walk_) {
    MoveOn(walk_);
    return;
  }
  tim_ -= room_.Dt();
  if (tim_ > 0) {
    if (!room_.IsPlaying(*cc_)) {
      room_.Play(*cc_, CharaMotionDefine::ActKey::H_HOM_WAIT0, true, kUsual);
      cc_->busy = Busy::kIdle;
    } else if (room_.IsLoop(*cc_)) {
      cc_->busy = Busy::kIdle;
    }
  } else if (cc_->slp || cc_->sit) {
    // Lying or sitting she plays no emotions. The timer is held at 0, so this branch repeats each
    // frame and turns her gaze from the camera when the contact is over.
    tim_ = 0;
    if (room_.ContactId() != cc_->id) {
      cc_->busy = Busy::kIdle;
      room_.FollowCamera(*cc_, false);
    }
  } else {
    // Group members always use the first emotion, while others draw from the whole list. The next
    // one follows after 8 to 10 seconds.
    const int e = cc_->typ == CharaCtrl::Kind::kInGroup ? 0 : room_.RandomInt(0, Count(HomeCharaCtrl::emotionAct));
    room_.Play(*cc_, HomeCharaCtrl::emotionAct.at(e), false, kUsual);
    room_.FollowCamera(*cc_, false);
    room_.ShowEmotion(*cc_, e);
    tim_ = kEmotionEvery + room_.Random(0, kIdleRandom);
  }
}

// Returns a step only when she leaves the room. For another piece it prepares the walk and returns
// nothing, and since place_ then matches, AtPlace moves her on from the next frame.
std::optional<ResidentSteps::Next> ResidentSteps::ToNewPlace() {
  cc_->slp = cc_->sit = false;
  if (cc_->place == 0) {
    cc_->direct = false;
    // The negated place stands for the route of the piece she leaves: from place 12 she walks to
    // -12.
    walk_ = room_.Walk(cc_, -place_);
    if (MoveOn(walk_)) {
      cc_->colli = -1;
      return Next{State::kLastStep, true};
    }
    return Next{State::kDone, false};
  }
  cc_->direct = true;
  place_ = cc_->place;
  walk_ = room_.Walk(cc_, place_);
  return std::nullopt;
}

Routine ResidentSteps::Answer() {
  cc_->busy = Busy::kBusy;
  // Set before the two routines start, or KeepsWalking would end on its first pass.
  answering_ = true;
  co_await Together(Answering(std::move(touch_)), KeepsWalking());
}

Routine ResidentSteps::Answering(Routine touch) {
  co_await std::move(touch);
  answering_ = false;
}

// Refreshes colli each frame during the touch and ends once Answering has cleared the flag.
Routine ResidentSteps::KeepsWalking() {
  for (;; co_await NextFrame()) {
    cc_->colli = walk_ ? -1 : 1;
    if (!answering_) co_return;
  }
}

WalkerSteps::WalkerSteps(BehaviourRoom& room, Shared<CharaCtrl> cc)
    : room_(room), cc_(std::move(cc)), place_(cc_->place), cat_(room_.CategoryOf(place_)) {}

WalkerSteps::Next WalkerSteps::RunState() {
  switch (state_) {
    case State::kAppear:
      return Appear();
    case State::kWalkIn:
      return WalkIn();
    case State::kPause:
      return Pause();
    case State::kAct:
      return Act();
    case State::kSeeStart:
      return SeeStart();
    case State::kSeeLoop:
      return SeeLoop();
    case State::kSeeEnd:
      return SeeEnd();
    case State::kUse:
      return Use();
    case State::kRelease:
      return Release();
    case State::kAwaitPlace:
      return AwaitPlace();
    case State::kWalkOut:
      return WalkOut();
    case State::kDone:
      break;
  }
  return {State::kDone, false};
}

// Returns true while the walk needs another frame, whether for a step or for a touch just stored.
// On the way out she walks on regardless of Using().
bool WalkerSteps::WalkStep(bool out) {
  cc_->busy = Busy::kBusy;
  if (room_.TouchId() == cc_->id) {
    room_.ContactId() = cc_->id;
    touch_ = room_.Touch(cc_, true);
    room_.TouchId() = 0;
    return true;
  }
  // Her piece taken away, she stops at once.
  if ((out || Using()) && MoveOn(walk_)) {
    cc_->colli = -1;
    cc_->busy = Busy::kIdle;
    return true;
  }
  return false;
}

WalkerSteps::Next WalkerSteps::Appear() {
  if (!room_.IsLoaded(*cc_)) return {State::kAppear, true};
  walk_ = room_.Walk(cc_, place_);
  touch_ = nullptr;
  return {State::kWalkIn, false};
}

WalkerSteps::Next WalkerSteps::WalkIn() {
  if (WalkStep(false)) return {State::kWalkIn, true};
  walk_ = nullptr;
  // She can't be touched from her arrival until WalkOut sets her busy again.
  cc_->busy = Busy::kUntouchable;
  wait_ = TimedWait(room_.Random(kLeastPause, kMostPause));
  return {State::kPause, false};
}

WalkerSteps::Next WalkerSteps::Pause() {
  if (wait_.Waiting(room_.Dt(), Using())) return {State::kPause, true};
  return {State::kAct, false};
}

// Chooses what she does at her piece. Not awake, she yawns whatever the piece is; awake at a piece
// neither looked at nor handled, she keeps her current motion for the time of use.
WalkerSteps::Next WalkerSteps::Act() {
  using ActKey = CharaMotionDefine::ActKey;
  if (!Using()) return {State::kRelease, false};
  const bool awake = room_.IsAwake(*cc_);
  // Counted down only in SeeLoop and Use, so the opening look comes on top of the 6 seconds.
  wait_ = TimedWait(kUseSeconds);
  if (awake && IsLookedAt(cat_)) {
    room_.Play(*cc_, ActKey::H_ACT_SEE_ST, false, kUsual);
    room_.FollowCamera(*cc_, false);
    return {State::kSeeStart, true};
  }
  if (awake && IsHandled(cat_)) {
    room_.Play(*cc_, ActKey::H_ITEM_STR, true, kUsual);
    room_.FollowCamera(*cc_, false);
  } else if (!awake) {
    room_.Play(*cc_, ActKey::H_HOM_YAW, true, kUsual);
    room_.FollowCamera(*cc_, false);
  }
  return {State::kUse, false};
}

// The loop motion starts only when the opening one has run out; started sooner, it would cut that
// short.
WalkerSteps::Next WalkerSteps::SeeStart() {
  if (IsOneShot()) return {State::kSeeStart, true};
  room_.Play(*cc_, CharaMotionDefine::ActKey::H_ACT_SEE_LP, true, kSoft);
  return {State::kSeeLoop, false};
}

WalkerSteps::Next WalkerSteps::SeeLoop() {
  if (wait_.Waiting(room_.Dt(), Using())) return {State::kSeeLoop, true};
  room_.Play(*cc_, CharaMotionDefine::ActKey::H_ACT_SEE_EN, false, kSoft);
  return {State::kSeeEnd, true};
}

WalkerSteps::Next WalkerSteps::SeeEnd() {
  if (IsOneShot()) return {State::kSeeEnd, true};
  return {State::kRelease, false};
}

WalkerSteps::Next WalkerSteps::Use() {
  if (wait_.Waiting(room_.Dt(), Using())) return {State::kUse, true};
  return {State::kRelease, false};
}

// The negated place asks the room for a decision. If she no longer uses the piece, cc_->place is
// left as it stands and not overwritten.
WalkerSteps::Next WalkerSteps::Release() {
  if (Using()) cc_->place = -place_;
  return {State::kAwaitPlace, false};
}

WalkerSteps::Next WalkerSteps::AwaitPlace() {
  // The frame step gives another place, with a new behaviour, or 0.
  if (cc_->place < 0) return {State::kAwaitPlace, true};
  cc_->direct = false;
  // place_ still names the piece she used, so she leaves by that piece's route even though
  // cc_->place has changed.
  walk_ = room_.Walk(cc_, -place_);
  return {State::kWalkOut, false};
}

WalkerSteps::Next WalkerSteps::WalkOut() {
  if (WalkStep(true)) return {State::kWalkOut, true};
  return {State::kDone, false};
}

// Only the touch is awaited here; unlike a resident's answer, nothing runs beside it.
Routine WalkerSteps::Answer() {
  cc_->busy = Busy::kBusy;
  co_await std::move(touch_);
}
