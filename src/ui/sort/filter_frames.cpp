#include "ui/sort/filter_frames.h"

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "engine/ui/layout_group.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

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
  Node& frame = Instantiate("FilterPhoto_Parts01", basePanel);
  frame.At<CguiTextCtrl>("Base/Title").SetText(title);
  frame.At("Base/Title/RadioBtns").SetActive(false);
  return {.baseObj = frame};
}

Node& AddPart(FrameGUI& frame, const std::string& partName) { return Instantiate(partName, frame.baseObj->At("Base")); }

std::vector<Ref<Toggle>> AddRows(FrameGUI& frame, const std::vector<std::string>& labels) {
  std::vector<Ref<Toggle>> stands(labels.size());
  const int rows = (static_cast<int>(labels.size()) + kButtonsPerRow - 1) / kButtonsPerRow;
  for (int row = 0; row < rows; ++row) {
    Node& part = AddPart(frame, "FilterPhoto_Parts02");
    for (int k = 0; k < kButtonsPerRow; ++k) {
      const std::size_t index = row * kButtonsPerRow + k;
      Toggle& button = part.At<Toggle>(fmt::format("Btn{:02}", k + 1));
      const bool disabled = index < labels.size() && labels[index] == SortFilterDefine::BTN_DISABLE_STR_NAME;
      if (index >= labels.size() || disabled) {
        button.GetNode().SetActive(false);
        continue;
      }
      const Ref<Node> picture = button.GetNode().Find("Img");
      if (picture && !labels[index].empty()) picture->SetActive(false);
      button.GetNode().At<CguiTextCtrl>("Num_Txt").SetText(labels[index]);
      SetOn(button, false);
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
  if (state != AndOrState::Or && state != AndOrState::And) return;
  SetOn(orBtn, state == AndOrState::Or);
  SetOn(andBtn, state == AndOrState::And);
}

bool AndOrSwitch::OnClick(bool isOr, int current) const {
  if (current == kOn) return false;
  SetOn(isOr ? andBtn : orBtn, false);
  return true;
}

void AndOrSwitch::Bind(Callback<bool(bool, int)> handler) const {
  for (const bool isOr : {true, false}) {
    const Ref<Toggle>& button = isOr ? orBtn : andBtn;
    button->AllRemoveOnClickListener();
    button->AddOnClickListener(
        {button.Get(), [handler, isOr](Toggle&, int current) { return handler(isOr, current); }});
  }
}

AndOrSwitch AddHeading(FrameGUI& frame, const std::string& title, bool withSwitch) {
  Node& heading = AddPart(frame, "FilterPhoto_Parts03");
  heading.At<CguiTextCtrl>("Img_TitleBase/Txt_Title").SetText(title);
  Node& switches = heading.At("Img_TitleBase/RadioBtns");
  switches.SetActive(withSwitch);
  if (!withSwitch) return {};
  AndOrSwitch made{.orBtn = switches.At<Toggle>("Btn_Left"), .andBtn = switches.At<Toggle>("Btn_Right")};
  made.Set(AndOrState::Or);
  return made;
}

WindowParts BindWindow(Node& root, Callback<> onReset, CguiOpenWindowCtrl::Callback onButton) {
  WindowParts parts{.baseObj = root, .baseWindow = root.Require<CguiOpenWindowCtrl>()};
  parts.baseWindow->Setup("", "", CguiOpenWindowCtrl::PresetType::CANCEL_OK, true, std::move(onButton));
  parts.radioBtns = root.At("Base/Window/RadioBtns");
  parts.radioBtns->SetActive(false);
  parts.resetButton = root.At<CguiButtonCtrl>("Base/Window/Btn_reset");
  parts.resetButton->AddOnClickListener(std::move(onReset));
  parts.scrollContent = root.At("Base/Window/ScrollView/Viewport/Content");
  parts.scrollContentbasePanel = CreateBasePanel(*parts.scrollContent);
  return parts;
}

}  // namespace FilterFrames
