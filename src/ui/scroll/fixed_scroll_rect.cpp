/*
 * Draws a paged list to the nearest page boundary once no drag is on and coasting has slowed, then
 * reports the page. Drags on the view and on CguiScrollbar both go through SetIsDrag, which holds
 * Update off; pitch, item count and any running glide come from the ReuseScroll on the same node.
 */
#include "ui/scroll/fixed_scroll_rect.h"

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "ui/scroll/reuse_scroll.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(FixedScrollRect);

namespace {

// A faster flick is left to coast.
constexpr float kSettlingSpeed = 200;

}  // namespace

void FixedScrollRect::SetIsDrag(bool drag) {
  isDrag_ = drag;
  if (drag) stopNow_ = false;
}

void FixedScrollRect::SetPage(int index) {
  SetAnchoredPosition(-static_cast<float>(index) * GetNode().Require<ReuseScroll>().Size());
}

void FixedScrollRect::Update() {
  const ReuseScroll& list = GetNode().Require<ReuseScroll>();
  if (isDrag_ || std::abs(Velocity()) > kSettlingSpeed || list.IsAutoScroll()) return;
  const float pitch = list.Size();
  const float position = AnchoredPosition();
  // With a pitch of 100, position -130 gives phase 70 and way 30, so the view eases up towards
  // -100, which is page 1.
  const float phase = Repeat(position, pitch);
  const float way = std::min(phase, pitch - phase);
  const float step = std::min(FrameTime::Delta() * POWER, 1.0F) * way;

  const int pagesInView = TruncateToInt(ScrollAxis::Of(*this).LengthOf(Viewport())) / std::max(TruncateToInt(pitch), 1);
  // Past the last resting place the nearest boundary may lie still further out, so the step there
  // goes back.
  const bool beyondEnd =
      !list.loop && position + pitch * static_cast<float>(std::max(list.ItemNum() - pagesInView, 0)) < 0;
  SetAnchoredPosition(beyondEnd || phase > pitch / 2 ? position + step : position - step);
  // Once set, stopNow_ is cleared only by the start of a drag, so a SetPage after the report
  // brings no second one.
  if (way < 1 && !std::exchange(stopNow_, true)) onScrollStopped(-FloorToInt(AnchoredPosition() / pitch + 0.5F));
}

void FixedScrollRect::OnDisable() {
  ScrollView::OnDisable();
  // A drag cut off by disabling would otherwise leave isDrag_ set and Update idle.
  SetIsDrag(false);
}

void FixedScrollRect::OnBeginDrag(const ui::PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  SetIsDrag(true);
}

void FixedScrollRect::OnEndDrag(const ui::PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  SetIsDrag(false);
}

}  // namespace ORVFW::uGUI

REGISTER_COMPONENT(CguiScrollbar);

void CguiScrollbar::OnBeginDrag(const ui::PointerEvent& /*event*/) {
  if (fixedScrollRect) fixedScrollRect->SetIsDrag(true);
}

void CguiScrollbar::OnEndDrag(const ui::PointerEvent& /*event*/) {
  if (fixedScrollRect) fixedScrollRect->SetIsDrag(false);
}
