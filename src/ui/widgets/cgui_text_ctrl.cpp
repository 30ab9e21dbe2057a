/*
 * Changes a label's text and colours while keeping its authored state as the starting point. Init
 * records the text, colours and outlines once, and the methods that change text or colours through
 * this control call it first, so the record is taken even if they run before OnCreate. Later fills
 * and grey scales are worked out from that record, not from what is shown.
 */
#include "ui/widgets/cgui_text_ctrl.h"

#include "engine/base/text.h"
#include "ui/effects/text_effects.h"

REGISTER_COMPONENT(CguiTextCtrl);

void CguiTextCtrl::SetOverflowTypeOptions(ui::Label& txt, OverflowTypeOptions overflowType, float fontSize) {
  // Custom keeps the label's own style. ResizeFreely turns wrapping off and leaves bestFit alone;
  // ShrinkContents wraps and fits up to `fontSize`; Clamp wraps without fitting.
  if (overflowType == OverflowTypeOptions::Custom) return;
  ui::TextStyle style = txt.Style();
  style.wrap = overflowType != OverflowTypeOptions::ResizeFreely;
  style.overflow = ui::Overflow::kShow;
  if (style.wrap) style.bestFit = overflowType == OverflowTypeOptions::ShrinkContents;
  if (overflowType == OverflowTypeOptions::ShrinkContents) style.maxSize = fontSize;
  txt.SetStyle(style);
}

void CguiTextCtrl::Init() {
  if (std::exchange(isInit_, true)) return;
  m_DefaultText_ = GetLabel().Text();
  m_DefaultColor_ = GetLabel().GetColor();
  defaultLabelOutline_ = GetLabel().OutlineColor();
  for (const Ref<CguiOutline>& outline : GetNode().GetAll<CguiOutline>())
    m_OutlineList_.emplace_back(outline, outline->EffectColor());
}

const std::string& CguiTextCtrl::Text() const {
  // A text source beside the label takes precedence, since the label may hold the laid-out form
  // instead of the text that was given.
  const LabelTextSource* source = GetNode().Peek<LabelTextSource>();
  return source ? source->Text() : GetLabel().Text();
}

void CguiTextCtrl::SetText(std::string text) {
  Init();
  if (LabelTextSource* source = GetNode().Peek<LabelTextSource>()) {
    source->SetText(std::move(text));
  } else {
    GetLabel().SetText(std::move(text));
  }
}

const std::string& CguiTextCtrl::DefaultText() {
  Init();
  return m_DefaultText_;
}

void CguiTextCtrl::ReplaceTextByDefault(
    std::initializer_list<std::pair<std::string_view, std::string_view>> replacements) {
  std::string text = DefaultText();
  for (const auto& [oldValue, newValue] : replacements) text = Replace(text, oldValue, newValue);
  SetText(std::move(text));
}

void CguiTextCtrl::FillParams(const std::vector<std::string>& values) {
  std::string text = DefaultText();
  for (int number = 1; const std::string& value : values)
    text = Replace(text, fmt::format("Param{:02}", number++), value);
  SetText(std::move(text));
}

void CguiTextCtrl::SetTextGrayScale(float textGrayScale) {
  Init();
  grayScale_ = textGrayScale;
  // Starting from the stored colour keeps calls from adding up: 0.5 set twice gives half
  // brightness, not a quarter.
  GetLabel().SetColor(Grayed(m_DefaultColor_));
  GetLabel().SetOutlineColor(Grayed(defaultLabelOutline_));
  for (const auto& [outline, color] : m_OutlineList_) {
    // An outline may be gone since Init, while its entry stays in the list.
    if (outline) outline->SetEffectColor(Grayed(color));
  }
}

void CguiTextCtrl::SetTextDefaultColor(Color color) {
  Init();
  // Only stored here; the label shows it at the next SetTextGrayScale.
  m_DefaultColor_ = color;
}

void CguiTextCtrl::SetTextColor(Color color) {
  SetTextDefaultColor(color);
  GetLabel().SetColor(Grayed(color));
}

void CguiTextCtrl::SetOutlineColor(Color color) {
  Init();
  const Color shown = Grayed(color);
  // The ungreyed colour is stored, so a later factor of 1 brings it back in full. It also replaces
  // the separate colours that the outlines had.
  defaultLabelOutline_ = color;
  GetLabel().SetOutlineColor(shown);
  for (auto& [outline, defaultColor] : m_OutlineList_) {
    defaultColor = color;
    if (outline) outline->SetEffectColor(shown);
  }
}
