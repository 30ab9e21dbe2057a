// SelAccessorySellCtrl: the character scene's accessory sale screen: the player's accessories, a sale selection made
// by taps or by the select-all window, the gold it brings, and the sale, which takes worn ones off their wearers
// first.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/accessory/accessory_sale_rules.h"
#include "engine/ui/view.h"
#include "ui/lists/accessory_icon_list.h"
#include "ui/sort/sort_views.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;
class ExAnimator;
class SortFilterBtnsAllCtrl;
namespace ORVFW::uGUI {
class ReuseScroll;
}

// Call Initialize once, then Setup for each visit, which starts with an empty selection. Deestroy
// removes the select-all window from the system canvas; after it OnClickSelectAllButton has no
// window to open.
class SelAccessorySellCtrl : public Component {
 public:
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;
  using CategoryMask = AccessorySaleRules::CategoryMask;
  using LvType = AccessorySaleRules::LvType;

  struct Top : View<Top> {
    static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_AccessorySell", ""}};
    using View::View;

    Ref<ExAnimator> animation = Bind<ExAnimator>("");
    SortFilterBarView SortFilterBar = BindView<SortFilterBarView>("All/WindowAll/SortFilterBtnsAll");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("All/WindowAll/SortFilterBtnsAll/Num_Own");
    // A plain node, since list_ takes it as its sizeButton.
    Ref<Node> Btn_SizeChange = Bind("All/WindowAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<CguiButtonCtrl> Btn_CancelAll = Bind<CguiButtonCtrl>("All/SellInfo/ButtonL");
    // Asks for the sale; enabled only while something is selected.
    Ref<CguiButtonCtrl> Btn_SelectAll = Bind<CguiButtonCtrl>("All/SellInfo/ButtonR");
    // Opens the select-all window.
    Ref<CguiButtonCtrl> Btn_buy = Bind<CguiButtonCtrl>("All/SellInfo/ButtonC");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/ScrollView");
    Ref<CguiTextCtrl> PossessionGold = Bind<CguiTextCtrl>("All/SellInfo/SelectPhoto/Num");
    Ref<CguiTextCtrl> GetCoin_Num = Bind<CguiTextCtrl>("All/SellInfo/GetCoin/Num");
    Ref<Node> Txt_None_Nofilter = Bind("All/WindowAll/Txt_None_Nofilter");
    Ref<Node> Txt_None_Noitem = Bind("All/WindowAll/Txt_None_Noitem");
  };
  // The three button lists are read by position, so the order of the buttons in the prefab fixes
  // which flag or level each one means.
  struct SelectAllWindow : View<SelectAllWindow> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneAccessory/GUI/Prefab/GUI_AccessorySell_SelectWindow", "Window_AccessorySelect"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    std::vector<Ref<CguiToggleButtonCtrl>> RarityBtnList = BindList<CguiToggleButtonCtrl>("Base/Window/Box01/Btn");
    std::vector<Ref<CguiToggleButtonCtrl>> LevelBtnList = BindList<CguiToggleButtonCtrl>("Base/Window/Box02/Btn");
    std::vector<Ref<CguiToggleButtonCtrl>> ContractBtnList = BindList<CguiToggleButtonCtrl>("Base/Window/Box03/Btn");
  };

  SelAccessorySellCtrl();
  ~SelAccessorySellCtrl() override;

  void Initialize();
  void Setup();
  void Deestroy();

  // The reference follows the live list, which taps, the select-all window, locks and Setup
  // change.
  const AccessoryList& sellAccessoryList() const { return sellAccessoryList_; }

 private:
  void MakeList();
  void ReloadDataManager();
  void UpdateUserInfo() const;
  void UpdateSellAccessoryInfo() const;
  bool AddToSellAccessoryList(const Shared<OwnedAccessory>& acce);
  bool RemoveFromSellAccessoryList(const Shared<OwnedAccessory>& acce);
  void BindCell(IconAccessorySet& cell, int index) const;
  void ResizeScrollView();
  void OnTouchPhotoIcon(IconAccessoryCtrl& icon);
  void OnUpdateAccessoryStatus(IconAccessoryCtrl& icon);
  void OnChangeSortFilter();
  void OnClickCancelAllButton();
  void OnClickSellButton();
  void OnClickSelectAllButton() const;
  // True lets the pressed toggle flip; the three listeners below return the same kind of answer.
  bool ToggleFlag(const std::vector<Ref<CguiToggleButtonCtrl>>& buttons, std::span<const CategoryMask> flags,
                  CguiToggleButtonCtrl& button, int index);
  bool OnClickRarityButton(CguiToggleButtonCtrl& button, int index);
  bool OnClickLevelButton(CguiToggleButtonCtrl& button, int index);
  bool OnClickContractButton(CguiToggleButtonCtrl& button, int index);
  bool SelectAllWindowButtonCallback(int index);
  Routine ServerRequestSell(AccessoryList selling);

  std::optional<Top> guiTop_;
  std::optional<SelectAllWindow> windowSelectAll_;
  Ref<Node> windowObject_;
  // Null until the first Setup; MakeList takes that as the sign to build the bar and set up list_.
  std::unique_ptr<SortFilterBtnsAllCtrl> sortFilterBar_;
  AccessoryIconList list_;
  // UniqIds of the accessories that characters wore at the last ReloadDataManager.
  std::vector<std::int64_t> equippedAccessoryUniqIdList_;
  // In the order of choosing; the position plus one is the number on the cell.
  AccessoryList sellAccessoryList_;
  // Filter of the select-all window, kept between its openings together with lvType_.
  CategoryMask categoryMask_ = CategoryMask::None;
  // Invaid while no level toggle is on.
  LvType lvType_ = LvType::Invaid;
  // Set while a sale waits for its answers; OnClickSellButton checks it.
  RoutineHandle serverRequestSell_;
};
