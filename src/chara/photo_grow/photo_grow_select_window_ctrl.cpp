/*
 * Builds the conditions window on its prefab and translates between toggle states and lists of
 * values. Each toggle is paired with the value it stands for, so two small templates serve the
 * rarity, level and type groups alike: SwitchOn turns values into lit toggles, and OnValues reads
 * lit toggles back into values. A YES answer reads all three groups and passes them to the stored
 * callback.
 */
#include "chara/photo_grow/photo_grow_select_window_ctrl.h"

#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr int kOn = 1;
constexpr int kYes = 1;

// The member pointer tells which field of the pair holds the value. Values come out in button
// order, and a group with nothing on gives an empty list: with the first and third stars on, the
// result is STAR1, STAR3.
template <class Button, class Value>
std::vector<Value> OnValues(const std::vector<Button>& buttons, Value Button::* value) {
  std::vector<Value> values;
  for (const Button& button : buttons) {
    if (button.Button->GetToggleIndex() == kOn) values.push_back(button.*value);
  }
  return values;
}

// An empty list changes nothing here; it does not clear the group.
template <class Button, class Value>
void SwitchOn(const std::vector<Button>& buttons, Value Button::* value, const std::vector<Value>& values) {
  for (const Button& button : buttons) {
    if (std::ranges::find(values, button.*value) != values.end()) button.Button->SetToggleIndex(kOn);
  }
}

// The window's filter buttons.
struct SortButtonsView : View<SortButtonsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_FilterWindow_PhotoGrow", ""}};
  using View::View;
  std::vector<Ref<CguiToggleButtonCtrl>> stars = {
      Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn01"), Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn02"),
      Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn03"), Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn04")};
  Ref<CguiToggleButtonCtrl> levelOne = Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn05");
  Ref<CguiToggleButtonCtrl> otherType = Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn07");
};

}  // namespace

PhotoGrowSelectWindowCtrl::WindowGUI::WindowGUI(Node& baseTr) : baseWindow(baseTr.Get<CguiOpenWindowCtrl>()) {
  using ItemDef::Rarity;
  // Needed only while the lists below are filled: they keep their own Refs to the buttons, so the
  // view may go when the constructor ends.
  const SortButtonsView buttons(baseTr);
  const auto toggle = [&](const Ref<CguiToggleButtonCtrl>& button) {
    // Each button flips by itself; several may be on.
    button->AddOnClickListener({this, [](CguiToggleButtonCtrl&, int) { return true; }});
    return button;
  };
  RarityBtnList = {{toggle(buttons.stars.at(0)), Rarity::STAR1},
                   {toggle(buttons.stars.at(1)), Rarity::STAR2},
                   {toggle(buttons.stars.at(2)), Rarity::STAR3},
                   {toggle(buttons.stars.at(3)), Rarity::STAR4}};
  LevelBtnList = {{toggle(buttons.levelOne), SortFilterDefine::PhotoLevelType::One}};
  PhotoTypeBtnList = {{toggle(buttons.otherType), PhotoDef::Type::OTHER}};
  baseWindow->Setup("條件篩選", "", CguiOpenWindowCtrl::PresetType::NO_YES, true,
                    {this, [this](int index) { return OnClickWindowButton(index); }});
}

void PhotoGrowSelectWindowCtrl::WindowGUI::SelectSetup(const RarityList& rarityList, const LevelTypeList& levelTypeList,
                                                       const PhotoTypeList& photoTypeList) const {
  SwitchOn(RarityBtnList, &RarityButton::Rarity, rarityList);
  SwitchOn(LevelBtnList, &LevelButton::LevelType, levelTypeList);
  SwitchOn(PhotoTypeBtnList, &PhotoTypeButton::PhotoType, photoTypeList);
}

PhotoGrowSelectWindowCtrl::RarityList PhotoGrowSelectWindowCtrl::WindowGUI::SelectRarityList() const {
  return OnValues(RarityBtnList, &RarityButton::Rarity);
}
PhotoGrowSelectWindowCtrl::LevelTypeList PhotoGrowSelectWindowCtrl::WindowGUI::SelectLevelTypeList() const {
  return OnValues(LevelBtnList, &LevelButton::LevelType);
}
PhotoGrowSelectWindowCtrl::PhotoTypeList PhotoGrowSelectWindowCtrl::WindowGUI::SelectPhotoTypeList() const {
  return OnValues(PhotoTypeBtnList, &PhotoTypeButton::PhotoType);
}

bool PhotoGrowSelectWindowCtrl::WindowGUI::OnClickWindowButton(int index) {
  // Another answer, or YES with no callback set, hands nothing back, and the toggles stay as the
  // player left them.
  if (index == kYes && LatestStatusCallBack) {
    LatestStatusCallBack(SelectRarityList(), SelectLevelTypeList(), SelectPhotoTypeList());
  }
  return true;
}

PhotoGrowSelectWindowCtrl::PhotoGrowSelectWindowCtrl(Node& baseTr) : windowGUI(baseTr) {}
