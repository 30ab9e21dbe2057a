// FilterFrames: the titled frames, rows of choices, headings and OR/AND switches that the three filter windows stack in
// their scroll view, and the groups of choices that stand for master entries.
#pragma once

#include <string>
#include <vector>

#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/collections.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class CguiButtonCtrl;

namespace FilterFrames {

using Toggle = CguiToggleButtonCtrl;

inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
inline constexpr int kButtonsPerRow = 4;

bool IsOn(const Ref<Toggle>& toggle);
void SetOn(const Ref<Toggle>& toggle, bool on);
// Drops its handlers and binds one that lets every click flip it.
void BindFlip(const Ref<Toggle>& toggle);
void Show(const Ref<Toggle>& toggle, bool shown);

// One frame: its object and its choices, in order.
struct FrameGUI {
  Ref<Node> baseObj;
  // Where its rows and headings go.
  Ref<Node> base;
  std::vector<Ref<Toggle>> buttonList;
};

// The panel that holds every frame, under the scroll view's content.
Node& CreateBasePanel(Node& content);
// A frame with its title, the last under the panel.
FrameGUI CreateFrame(Node& basePanel, const std::string& title);
// A row of choices of one of the fixed templates.
Node& AddPart(FrameGUI& frame, const std::string& partName);
// Rows of four for the labels. A label "不顯示" gives no choice; an empty one leaves the picture. The result stands
// beside the labels: the choice of each, or null.
std::vector<Ref<Toggle>> AddRows(FrameGUI& frame, const std::vector<std::string>& labels);

// The OR and AND switches of a group, of which one is lit.
struct AndOrSwitch {
  Ref<Toggle> orBtn;
  Ref<Toggle> andBtn;

  explicit operator bool() const { return orBtn && andBtn; }
  // Invalid unless exactly one is lit.
  SortFilterDefine::AndOrState State() const;
  // Or or And; any other state changes nothing.
  void Set(SortFilterDefine::AndOrState state) const;
  // A lit switch stays lit; another one takes the light from its twin.
  bool OnClick(bool isOr, int current) const;
  void Bind(Callback<bool(bool, int)> handler) const;
};

// The heading of a group, with the switches when asked; they start with OR lit.
AndOrSwitch AddHeading(FrameGUI& frame, const std::string& title, bool withSwitch);

// The choices of one group and the entries that they stand for, at the same positions.
template <class Entry>
struct EntryGroup {
  std::vector<Ref<Toggle>> buttons;
  std::vector<Shared<Entry>> entries;

  std::vector<Shared<Entry>> Selected() const {
    std::vector<Shared<Entry>> chosen;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
      if (IsOn(buttons[k])) chosen.push_back(entries[k]);
    }
    return chosen;
  }
  std::vector<int> SelectedPositions() const {
    std::vector<int> chosen;
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
      if (IsOn(buttons[k])) chosen.push_back(k);
    }
    return chosen;
  }
  void Restore(const std::vector<int>& positions) const {
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) SetOn(buttons[k], Contains(positions, k));
  }
};

// One group: a heading, then its entries four to a row. Nothing at all for a group without entries.
template <class Entry, class Label>
EntryGroup<Entry> BuildGroup(FrameGUI& frame, const std::vector<Shared<Entry>>& entries, Label label,
                             const std::string& title, AndOrSwitch* andOr) {
  EntryGroup<Entry> group;
  if (entries.empty()) return group;
  const AndOrSwitch made = AddHeading(frame, title, andOr != nullptr);
  if (andOr) *andOr = made;
  std::vector<std::string> labels;
  for (const auto& entry : entries) labels.push_back(label(*entry));
  const std::vector<Ref<Toggle>> buttons = AddRows(frame, labels);
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    if (!buttons[k]) continue;
    group.buttons.push_back(buttons[k]);
    group.entries.push_back(entries[k]);
  }
  return group;
}

// The four groups of a frame of master entries; the miracle frame has only a target and an effect group.
template <class Entry>
struct BuffFrameGUI {
  Ref<Node> baseObj;
  EntryGroup<Entry> conditions;
  EntryGroup<Entry> target;
  EntryGroup<Entry> effect;
  EntryGroup<Entry> resist;

  std::vector<Ref<Toggle>> buttonList() const {
    std::vector<Ref<Toggle>> all;
    for (const auto* group : {&conditions, &target, &effect, &resist}) Append(all, group->buttons);
    return all;
  }
};

// What a group of a frame that may not exist yet reads back: nothing until it does.
template <class Entry, class Result>
Result ReadGroup(const std::optional<BuffFrameGUI<Entry>>& frame, EntryGroup<Entry> BuffFrameGUI<Entry>::* group,
                 Result (EntryGroup<Entry>::*read)() const) {
  return frame ? ((*frame).*group.*read)() : Result{};
}

// What both filter windows bind on their object.
struct WindowParts {
  Ref<Node> baseObj;
  Ref<CguiOpenWindowCtrl> baseWindow;
  Ref<Node> radioBtns;
  Ref<CguiButtonCtrl> resetButton;
  Ref<Node> scrollContent;
  Ref<Node> scrollContentbasePanel;
};

// Sets the modal frame up once, hides the radio buttons, binds the reset and makes the panel for the frames.
WindowParts BindWindow(Node& root, Callback<> onReset, CguiOpenWindowCtrl::Callback onButton);

}  // namespace FilterFrames
