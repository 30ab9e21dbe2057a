/*
 * Builds the contents of a filter window's scroll view from prefab templates and keeps the click
 * rules that its toggles share. BindWindow prepares the window and the panel; frames are then
 * stacked under that panel, and headings and rows are appended to a frame in the order of the
 * calls. The choice itself is held by the toggles alone, so reading a filter means asking each
 * toggle for its index.
 */
#include "ui/sort/filter_frames.h"

#include "assets/asset_manager.h"
#include "engine/ui/layout_group.h"
#include "ui/sort/sort_views.h"

namespace FilterFrames {

namespace {

using SortFilterDefine::AndOrState;

const std::string kPrefab = "SelCmn/GUI/Prefab/";

Node& Instantiate(const std::string& name, Node& parent) {
  const Ref<Node> made = AssetManager::InstantiateAssetData(kPrefab + name, parent);
  if (!made) throw std::runtime_error("the template " + kPrefab + name + " is missing");
  return *made;
}

}  // namespace

bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->GetToggleIndex() == kOn; }

void SetOn(const Ref<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetToggleIndex(on ? kOn : kOff);
}

void BindFlip(const Ref<Toggle>& toggle) {
  if (!toggle) return;
  // The windows bind again on each filling, so the old handlers go first; otherwise they would
  // pile up.
  toggle->AllRemoveOnClickListener();
  toggle->AddOnClickListener({toggle.Get(), [](Toggle&, int) { return true; }});
}

void Show(const Ref<Toggle>& toggle, bool shown) {
  if (toggle) toggle->GetNode().SetActive(shown);
}

Node& CreateBasePanel(Node& content) {
  Node& panel = Node::CreatePanel("BasePanel", content);
  auto& layout = panel.Add<ui::VerticalLayout>();
  layout.align = ui::Align::kTop;
  layout.spacing = 16;
  layout.controlHeight = true;
  layout.expandHeight = true;
  return panel;
}

FrameGUI CreateFrame(Node& basePanel, const std::string& title) {
  const FilterFrameView frame(Instantiate("FilterPhoto_Parts01", basePanel));
  frame.Title->SetText(title);
  frame.RadioBtns->SetActive(false);
  return {.baseObj = frame.root, .base = frame.Base};
}

Node& AddPart(FrameGUI& frame, const std::string& partName) { return Instantiate(partName, *frame.base); }

std::vector<Ref<Toggle>> AddRows(FrameGUI& frame, const std::vector<std::string>& labels) {
  std::vector<Ref<Toggle>> stands(labels.size());
  // Rounds up to whole rows: 6 labels give (6 + 3) / 4 = 2 rows, whose last two cells are hidden
  // below; no labels give no row.
  const int rows = (static_cast<int>(labels.size()) + kButtonsPerRow - 1) / kButtonsPerRow;
  for (int row = 0; row < rows; ++row) {
    const FilterRowView part(AddPart(frame, "FilterPhoto_Parts02"));
    for (int k = 0; k < kButtonsPerRow; ++k) {
      const std::size_t index = row * kButtonsPerRow + k;
      const FilterChoiceView& choice = part.Btn.at(k);
      const Ref<Toggle>& button = choice.toggle;
      const bool disabled = index < labels.size() && labels[index] == SortFilterDefine::BTN_DISABLE_STR_NAME;
      if (index >= labels.size() || disabled) {
        button->GetNode().SetActive(false);
        continue;
      }
      if (choice.Img && !labels[index].empty()) choice.Img->SetActive(false);
      choice.Num_Txt->SetText(labels[index]);
      SetOn(button, false);
      // A label "不顯示" leaves a hidden cell: the frame's list closes up over it, while stands keeps
      // null at that index so that BuildGroup can still pair buttons with entries.
      frame.buttonList.push_back(button);
      stands[index] = button;
    }
  }
  return stands;
}

AndOrState AndOrSwitch::State() const {
  if (!*this) return AndOrState::Invalid;
  if (IsOn(andBtn) && !IsOn(orBtn)) return AndOrState::And;
  if (IsOn(orBtn) && !IsOn(andBtn)) return AndOrState::Or;
  return AndOrState::Invalid;
}

void AndOrSwitch::Set(AndOrState state) const {
  // Without this guard any other state would darken both switches, and State would then read
  // Invalid.
  if (state != AndOrState::Or && state != AndOrState::And) return;
  SetOn(orBtn, state == AndOrState::Or);
  SetOn(andBtn, state == AndOrState::And);
}

bool AndOrSwitch::OnClick(bool isOr, int current) const {
  // current is the index before the click; returning true lets the toggle flip itself, so only the
  // twin is changed here.
  if (current == kOn) return false;
  SetOn(isOr ? andBtn : orBtn, false);
  return true;
}

// Needs both switches: the buttons are used without a null check, so callers test the switch
// first.
void AndOrSwitch::Bind(Callback<bool(bool, int)> handler) const {
  for (const bool isOr : {true, false}) {
    const Ref<Toggle>& button = isOr ? orBtn : andBtn;
    button->AllRemoveOnClickListener();
    button->AddOnClickListener(
        {button.Get(), [handler, isOr](Toggle&, int current) { return handler(isOr, current); }});
  }
}

AndOrSwitch AddHeading(FrameGUI& frame, const std::string& title, bool withSwitch) {
  const FilterHeadingView heading(AddPart(frame, "FilterPhoto_Parts03"));
  heading.Txt_Title->SetText(title);
  heading.RadioBtns->SetActive(withSwitch);
  // The empty switch tests false, so callers skip Bind and State gives Invalid.
  if (!withSwitch) return {};
  AndOrSwitch made{.orBtn = heading.Btn_Left, .andBtn = heading.Btn_Right};
  made.Set(AndOrState::Or);
  return made;
}

WindowParts BindWindow(Node& root, Callback<> onReset, CguiOpenWindowCtrl::Callback onButton) {
  const FilterWindowView view(root);
  WindowParts parts{.baseObj = root, .baseWindow = root.Require<CguiOpenWindowCtrl>()};
  parts.baseWindow->Setup("", "", CguiOpenWindowCtrl::PresetType::CANCEL_OK, true, std::move(onButton));
  parts.radioBtns = view.RadioBtns;
  parts.radioBtns->SetActive(false);
  parts.resetButton = view.Btn_reset;
  // The reset handler is added without removing earlier ones, and a new panel is made on each
  // call, so one call per window is expected.
  parts.resetButton->AddOnClickListener(std::move(onReset));
  parts.scrollContent = view.Content;
  parts.scrollContentbasePanel = CreateBasePanel(*parts.scrollContent);
  return parts;
}

}  // namespace FilterFrames
