// CguiTextCtrl: the game's label: sets its text, fills the placeholders of its authored text, and greys out.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "ui/widgets/cgui_behaviour.h"

class CguiOutline;

// A component beside a label that lays its text out, and so keeps the text as it was given.
class LabelTextSource {
 public:
  virtual ~LabelTextSource() = default;
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;
};

class CguiTextCtrl : public CguiBehaviour {
 public:
  MEMBER_ENUM(OverflowTypeOptions, ResizeFreely, ShrinkContents, Clamp, Custom);

  static void SetOverflowTypeOptions(ui::Label& txt, OverflowTypeOptions overflowType, float fontSize);

  // The label on the same node.
  ui::Label& GetLabel() const { return GetNode().Require<ui::Label>(); }

  const std::string& Text() const;
  void SetText(std::string text);

  // Each starts again from the authored text, so a placeholder can be filled anew at any time. Pairs apply in order.
  void ReplaceTextByDefault(std::string_view oldValue, std::string_view newValue) {
    ReplaceTextByDefault({{oldValue, newValue}});
  }
  void ReplaceTextByDefault(std::initializer_list<std::pair<std::string_view, std::string_view>> replacements);
  // The same for "Param01", "Param02" and so on: level.SetParams(5, 80).
  template <class... Values>
  void SetParams(const Values&... values) {
    FillParams({fmt::format("{}", values)...});
  }
  // The authored text, with its placeholders.
  const std::string& DefaultText();

  // Darkens the letters and every outline by a factor; 1 is the look that they had at first.
  void SetTextGrayScale(float textGrayScale);
  // These become the look that the grey scale starts from.
  void SetTextDefaultColor(Color color);
  void SetOutlineColor(Color color);
  // Shows the letters in a colour and keeps it as the grey scale's start: a greyed label stays greyed.
  void SetTextColor(Color color);

  void Init();
  void OnCreate() override { Init(); }

 private:
  void FillParams(const std::vector<std::string>& values);
  Color Grayed(Color color) const { return color * Color{grayScale_, grayScale_, grayScale_, 1}; }

  bool isInit_ = false;
  std::string m_DefaultText_;
  Color m_DefaultColor_;
  float grayScale_ = 1;
  Color defaultLabelOutline_;
  std::vector<std::pair<Ref<CguiOutline>, Color>> m_OutlineList_;
};
