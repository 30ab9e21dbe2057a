/*
 * Sets wheel sensitivity on scroll views, from a shared base or from a developer's entries.
 */
#include "ui/scroll/scroll_param_define.h"

#include "ui/scroll/custom_scroll_rect.h"
#include "ui/scroll/fixed_scroll_rect.h"
#include "ui/scroll/reuse_scroll.h"

REGISTER_COMPONENT(ScrollAdditionalCtrl);
REGISTER_COMPONENT(DebugScrollSensitivity);

void ScrollAdditionalCtrl::SensitivityCtrl() const {
  const Node& node = GetNode();
  auto* view = node.Peek<ui::ScrollView>();
  if (!view || node.Get<CustomScrollRect>() || (node.Get<FixedScrollRect>() && node.Get<ReuseScroll>())) return;
  // The sign follows the view's direction, so a horizontal view gets -42.
  view->sensitivity = ORVFW::uGUI::ScrollAxis::Of(*view).Sensitivity(ScrollParamDefine::BaseSensivility);
}

void DebugScrollSensitivity::OnFieldsChanged() {
  for (const Entry& entry : entries) {
    // The value is written as it stands, so an entry for a horizontal view carries its own sign.
    if (entry.scroll) entry.scroll->sensitivity = entry.sensitivity;
  }
}
