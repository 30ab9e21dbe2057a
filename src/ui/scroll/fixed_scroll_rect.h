// FixedScrollRect: a scroll view that settles on whole pages of the ReuseScroll beside it; and its scroll bar.
#pragma once

#include "ui/scroll/scroll_axis.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace ORVFW::uGUI {

class FixedScrollRect : public ui::ScrollView, public PagingScroll {
 public:
  // The share of the remaining way that it covers in a second.
  static constexpr float POWER = 10;

  bool IsDrag() const override { return isDrag_; }
  void SetIsDrag(bool drag);
  // Both are negative towards the later pages.
  float Velocity() const { return glm::dot(velocity, ScrollAxis::Of(*this).Forward()); }
  float AnchoredPosition() const { return -ScrollAxis::Of(*this).Scrolled(*content); }
  void SetAnchoredPosition(float position) { ScrollAxis::Of(*this).SetScrolled(*content, -position); }
  void SetPage(int index);

  void Update() override;
  void OnDisable() override;
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

  // Told the page, once after each drag.
  Callback<void(int)> onScrollStopped;

 private:
  bool stopNow_ = false;
  bool isDrag_ = false;
};

}  // namespace ORVFW::uGUI

using ORVFW::uGUI::FixedScrollRect;

// While it is dragged, its paging scroll does not settle.
class CguiScrollbar : public ui::Scrollbar {
 public:
  void SetScrollBarValue(float value) { SetValue(value); }

  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

  Ref<FixedScrollRect> fixedScrollRect;
  DERIVED_FIELDS(Scrollbar, fixedScrollRect);
};
