/*
 * Sets a label's text, fits the label's height to it, then returns the scroll content to its
 * start. RefreshRect measures the present text, so it must follow any change of text.
 */
#include "ui/widgets/cgui_scroll_text.h"

#include "engine/ui/scroll_view.h"

REGISTER_COMPONENT(CguiScrollText);

void CguiScrollText::SetText(std::string text) {
  m_CguiText->SetText(std::move(text));
  RefreshRect();
}

void CguiScrollText::RefreshRect() {
  // Twice, since the first change of width may break the lines anew.
  for (int pass = 0; pass < 2; ++pass)
    m_CguiText->GetNode().GetRect().SetSizeDelta({0, m_CguiText->GetLabel().PreferredHeight()});
  ResetScrollContent();
}

void CguiScrollText::ResetScrollContent() {
  const Ref<ui::ScrollView> view = GetNode().Get<ui::ScrollView>();
  // Without a scroll view on this node, only the label is resized.
  if (!view) return;
  view->content->GetRect().SetAnchoredPosition({});
  view->StopMovement();
}
