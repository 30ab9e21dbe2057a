// TextHyphenation: breaks the Chinese or Japanese text of the label beside it into lines that fit, by the rules of
// punctuation.
#pragma once

#include <optional>

#include "ui/widgets/cgui_text_ctrl.h"

namespace ORVFW::uGUI {

class TextHyphenation : public Component, public LabelTextSource {
 public:
  // The pieces between which a line may break.
  static std::vector<std::string> GetWordList(std::string_view str);

  // As it was given, without the breaks.
  const std::string& Text() const override { return text_ ? *text_ : TxtComp().Text(); }
  void SetText(std::string text) override;

  // Every line of the result ends with a line break, the last one too.
  std::string GetFormatedText(std::string_view str) const;
  float GetTextWidth(std::string_view str) const;

  float Width() const { return TxtComp().GetRect().Size().x; }
  void SetWidth(float width) { TxtComp().GetRect().SetSize({width, TxtComp().GetRect().Size().y}); }
  float Size() const { return TxtComp().FontSize(); }
  void SetSize(float size) { TxtComp().SetFontSize(size); }
  ui::Label& TxtComp() const { return GetNode().Require<ui::Label>(); }

  void OnEnable() override { OnRectChanged(); }
  void OnRectChanged() override;

 private:
  std::string Broken();

  // Until it is given one, the label keeps its own.
  std::optional<std::string> text_;
  float brokenAtWidth_ = 0;
};

}  // namespace ORVFW::uGUI
