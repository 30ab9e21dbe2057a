/*
 * Moves the content by changing its anchored position, with distances measured in the space of the
 * content's parent. Pointer events set the position directly, while LateUpdate lets the content
 * coast or spring back, then brings the bars up to date and reports changes. Measure supplies the
 * rectangles and Overshoot the correction at the ends, on which dragging, coasting, the wheel and
 * the bars all rely. Bars call back into SetNormalizedPosition, so they are updated silently to
 * avoid a loop.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/frame_time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ui {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kRestingSpeed = 1;
constexpr float kNegligible = 0.01F;
// How quickly the measured speed follows the pointer, in 1/s.
constexpr float kSpeedResponse = 15;

// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
  // The result nears the view's size but does not reach it: in a view of 100, a pull of 100 gives
  // 100 - 100 / 1.55, about 35.5. The sign is that of the pull.
  constexpr float kGive = 0.55F;
  return viewSize > 0 ? std::copysign(viewSize - viewSize / (std::abs(pull) * kGive / viewSize + 1), pull) : 0;
}

// One step of a critically damped spring; gives the new distance from rest.
float Spring(float distance, float& speed, float settleSeconds, float seconds) {
  const float stiffness = 2 / std::max(settleSeconds, kNegligible);
  const float decay = std::exp(-stiffness * seconds);
  // Uses the exact solution over the step, not a sum of small forces, so a long frame does not
  // make it unstable. The new speed needs the old distance, so both results come from this one
  // term.
  const float push = (speed + stiffness * distance) * seconds;
  speed = (speed - stiffness * push) * decay;
  return (distance + push) * decay;
}

// A node's rectangle in its parent's space.
Rect InParent(const Node& node) {
  const Rect& bounds = node.GetRect().Bounds();
  const Vec2 origin = node.LocalPosition();
  const Vec2 scale = node.LocalScale();
  return Rect::Between(origin + bounds.Min() * scale, origin + bounds.Max() * scale);
}

}  // namespace

ScrollView::Extents ScrollView::Measure() const {
  // Local placements, unlike world ones, stay meaningful while a window that pops open is scaled to nothing.
  Rect view = Viewport().GetRect().Bounds();
  for (const Node* node = content->RawParent(); node && node != &Viewport(); node = node->RawParent()) {
    view.x -= node->LocalPosition().x;
    view.y -= node->LocalPosition().y;
  }
  const Rect own = InParent(*content);
  // A content smaller than the view is widened to it, with the spare room split by the pivot. With
  // a height of 60 in a view of 100 and a pivot at the top, all 40 units go below, so the content
  // rests at the top.
  const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0F);
  const Vec2 min = own.Min() - spare * content->GetRect().Pivot();
  return {view, Rect::Between(min, min + own.Size() + spare)};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  if (movement == Movement::kUnrestricted) return Vec2(0);
  const auto [view, own] = Measure();
  // At most one of the two terms matters on an axis, since the content is at least as large as the
  // view. With a view from 0 to 100 and a content from 10 to 210, the lower gap gives -10.
  Vec2 back = glm::min(view.Min() - own.Min() - shift, 0.0F) + glm::max(view.Max() - own.Max() - shift, 0.0F);
  if (!horizontal || std::abs(back.x) < kNegligible) back.x = 0;
  if (!vertical || std::abs(back.y) < kNegligible) back.y = 0;
  return back;
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = Position();
  // An axis that is switched off keeps its position, whatever the caller computed for it.
  content->GetRect().SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

float ScrollView::NormalizedPosition(Axis axis) const {
  if (!content) return 0;
  const Extents extents = Measure();
  const float passed = (extents.view.Min() - extents.content.Min())[axis];
  // With nothing hidden the division would be by about zero, so the answer is one end or the
  // other.
  if (extents.Hidden()[axis] < kNegligible) return passed > kNegligible ? 1 : 0;
  return passed / extents.Hidden()[axis];
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!content || !std::isfinite(position)) return;
  // Sizes must be current before measuring, for instance when rows were added just before this
  // call.
  UpdateLayouts();
  const Extents extents = Measure();
  Vec2 target = Position();
  // Puts the content's lower end at the view's lower end less the share of the hidden length: with
  // 300 hidden, 0.5 places it 150 below. This bypasses MoveTo, so code can also position an axis
  // that the player cannot scroll.
  target[axis] += (extents.view.Min() - extents.Hidden() * position - extents.content.Min())[axis];
  content->GetRect().SetAnchoredPosition(target);
  velocity[axis] = 0;
}

void ScrollView::ScrollTo(End end) {
  switch (end) {
    case End::kTop:
      return SetNormalizedPosition(kVertical, 1);
    case End::kBottom:
      return SetNormalizedPosition(kVertical, 0);
    case End::kLeft:
      return SetNormalizedPosition(kHorizontal, 0);
    case End::kRight:
      return SetNormalizedPosition(kHorizontal, 1);
  }
}

void ScrollView::OnCreate() {
  HitArea::EnsureOn(GetNode());
  if (!content) return;
  SyncBar(kHorizontal);
  SyncBar(kVertical);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  UpdateLayouts();
  const float seconds = FrameTime::UnscaledDelta();
  if (!dragging_) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    // Blends towards the measured speed, by a quarter at 60 frames a second, so that one uneven
    // frame does not decide the flick. The check for zero seconds guards the division.
    velocity = Lerp(velocity, (Position() - lastPosition_) / seconds, seconds * kSpeedResponse);
  }
  lastPosition_ = Position();
  SyncBar(kHorizontal);
  SyncBar(kVertical);
  // Compares both rectangles exactly, so a resized view is reported even if the content stayed
  // put.
  if (const Extents extents = Measure(); std::exchange(lastExtents_, extents) != extents) {
    onChange({NormalizedPosition(kHorizontal), NormalizedPosition(kVertical)});
  }
}

void ScrollView::Coast(float seconds) {
  const Vec2 back = Overshoot(Vec2(0));
  if (back == Vec2(0) && velocity == Vec2(0)) return;
  Vec2 shift;
  for (const Axis axis : {kHorizontal, kVertical}) {
    float& speed = velocity[axis];
    if (movement == Movement::kElastic && back[axis] != 0) {
      // The content lies at minus the way back from its rest; adding that way to the spring's new
      // distance gives the movement for this frame.
      shift[axis] = back[axis] + Spring(-back[axis], speed, elasticity, seconds);
      // Snaps onto the end once slow and less than a unit away; otherwise the spring would creep
      // towards it for many frames.
      if (std::abs(speed) < kRestingSpeed && std::abs(back[axis]) < 1) shift[axis] = back[axis];
    } else {
      // Raising to the power of the seconds makes the slowing independent of the frame rate: 1000
      // falls to 135 after one second at the default.
      speed = inertia ? speed * std::pow(deceleration, seconds) : 0;
      shift[axis] = speed * seconds;
    }
    if (std::abs(speed) < kRestingSpeed) speed = 0;
  }
  if (movement == Movement::kClamped) {
    const Vec2 stop = Overshoot(shift);
    // Turns the comparison into 1 or 0 for each axis, so only the axis that hit its end loses its
    // speed.
    velocity *= Vec2(glm::equal(stop, Vec2(0)));
    shift += stop;
  }
  MoveTo(Position() + shift);
}

void ScrollView::SyncBar(Axis axis) {
  const Ref<Scrollbar> bar = axis == kHorizontal ? horizontalBar : verticalBar;
  if (!bar) return;
  // Listens once for each newly assigned bar, although this runs every frame; repeated listeners
  // would each set the position.
  if (std::exchange(heardBars_[axis], bar) != bar) {
    bar->direction = axis == kHorizontal ? Track::Direction::kRight : Track::Direction::kUp;
    bar->onChange.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
  }
  const Extents extents = Measure();
  const float whole = extents.content.Size()[axis];
  // The handle shrinks while the content is pulled past an end: a view of 100 on a content of 400
  // gives 0.25, and 0.2 when pulled by 20.
  bar->SetSize(whole > 0 ? (extents.view.Size()[axis] - std::abs(Overshoot(Vec2(0))[axis])) / whole : 1);
  // A loud update would call SetNormalizedPosition, which ends the velocity and pulls an
  // overstretched content back at once.
  bar->SetValueSilently(NormalizedPosition(axis));
  if (autoHideBars) bar->GetNode().SetActive(extents.Hidden()[axis] > kNegligible);
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  dragPointerId_ = event.pointerId;
  // Taken in the parent's space, which does not move along with the content.
  dragStartPointer_ = event.PositionIn(*content->Parent());
  dragStartPosition_ = lastPosition_ = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content || event.pointerId != dragPointerId_) return;
  // Computed from the start of the drag, not from the last event, so the stretch is not applied on
  // top of itself.
  Vec2 target = dragStartPosition_ + event.PositionIn(*content->Parent()) - dragStartPointer_;
  const Vec2 back = Overshoot(target - Position());
  // First back to the end, then out again by the damped pull if elastic; a clamped content stays
  // at the end.
  target += back;
  if (movement == Movement::kElastic) {
    const Vec2 view = Viewport().GetRect().Size();
    target -= Vec2(Stretch(back.x, view.x), Stretch(back.y, view.y));
  }
  MoveTo(target);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (event.pointerId == dragPointerId_) dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content) return;
  // The vertical axis wins when both are on. The sign is turned, so a scroll of -1 moves the
  // content by +42 at the default.
  const Vec2 shift = (vertical ? Vec2(0, 1) : Vec2(1, 0)) * -event.scroll * sensitivity;
  StopMovement();
  // The wheel stops hard at the ends, even for an elastic content.
  MoveTo(Position() + shift + Overshoot(shift));
}

}  // namespace ui
