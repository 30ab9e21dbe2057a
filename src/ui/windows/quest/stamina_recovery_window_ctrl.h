// StaminaRecoveryWindowCtrl: the check that every screen runs before it spends stamina on a quest, and the windows that
// let a player who has too little recover it with stones or recovery items.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/routine.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/quest/stamina_recovery_rules.h"

class StaminaRecoveryWindowCtrl : public Component {
 public:
  MEMBER_ENUM(WindowType, Invalid, UseItemSelectWindow, ItemSettingWindow, ConfirmWindow, RecoveryWindow, NoStoneWindow,
              PurchaseWindow);
  enum class PushButton : int { DefClose = -1, Invalid = 0, Cancel = 1, OK = 2, Close = 3 };
  using Limit = stamina_recovery::Limit;
  using RecoveryItemData = stamina_recovery::RecoveryItemData;

  static constexpr int ConstUseItemNumMin = 1;
  static constexpr int ConstUseItemNumMax = 99;
  // The count of paid and free stones together.
  static constexpr int kirakira_common = 30100;
  static constexpr std::string_view kSelectTemplate = "Cmn/GUI/Prefab/GUI_Cmn_StaminaKind";
  static constexpr std::string_view kAmountTemplate = "Cmn/GUI/Prefab/GUI_Cmn_StaminaUse";
  static constexpr std::string_view kConfirmTemplate = "Cmn/GUI/Prefab/GUI_Cmn_StaminaUseKirakira";

  struct GUI_StaminaItemLabel : View<GUI_StaminaItemLabel> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/StaminaKindRow", ""}};
    using View::View;

    Ref<IconItemCtrl> iconItem = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> iconText = Bind<CguiTextCtrl>("BaseImage/Txt");
    Ref<CguiTextCtrl> numText = Bind<CguiTextCtrl>("BaseImage/Cmn_Parts_Info/Num_01");
    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  };

  struct GUI_StaminaItemSelectWindow : View<GUI_StaminaItemSelectWindow> {
    static constexpr ViewPlace kPlaces[] = {{kSelectTemplate, ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> scrollView = Bind("Base/Window/Base_KindInfo/InBase/ScrollView");
    Ref<Node> staminaContent = Bind("Base/Window/Base_KindInfo/InBase/ScrollView/Viewport/Content");
  };

  struct GUI_StaminaItemUseNumWindow : View<GUI_StaminaItemUseNumWindow> {
    static constexpr ViewPlace kPlaces[] = {{kAmountTemplate, ""}};
    using View::View;

    void SetButton(Limit limit) const;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> itemNameText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Txt01");
    Ref<IconItemCtrl> iconItem = Bind<IconItemCtrl>("Base/Window/Base_UseInfo/Icon_Item/Icon_Item");
    Ref<CguiButtonCtrl> buttonClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    Ref<CguiButtonCtrl> buttonInc = Bind<CguiButtonCtrl>("Base/Window/Base_UseInfo/Exchange/Btn_Plus");
    Ref<CguiButtonCtrl> buttonDec = Bind<CguiButtonCtrl>("Base/Window/Base_UseInfo/Exchange/Btn_Minus");
    Ref<CguiTextCtrl> numBeforeItemText =
        Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseInfo/Num_BeforeTxt");
    Ref<CguiTextCtrl> numAfterItemText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseInfo/Num_AfterTxt");
    Ref<CguiTextCtrl> numBeforeStaminaText =
        Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseCoin/Num_BeforeTxt");
    Ref<CguiTextCtrl> numAfterStaminaText =
        Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseCoin/Num_AfterTxt");
    Ref<CguiTextCtrl> excText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Exchange/Tex/Num_Txt");
    Ref<ui::Slider> slider = Bind<ui::Slider>("Base/Window/Base_UseInfo/SliderBar");
    Ref<Node> sliderObj = Bind("Base/Window/Base_UseInfo/SliderBar");
  };

  // The attribute board binds the same record to a confirmation window of its own.
  struct GUI_StaminaRecoveryExecuteWindow : View<GUI_StaminaRecoveryExecuteWindow> {
    static constexpr ViewPlace kPlaces[] = {{kConfirmTemplate, ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = Bind("");
    Ref<CguiButtonCtrl> buttonClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    Ref<CguiTextCtrl> itemNametext = Bind<CguiTextCtrl>("Base/Window/Txt01");
    Ref<IconItemCtrl> iconItem = Bind<IconItemCtrl>("Base/Window/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> numBeforeItemText =
        Bind<CguiTextCtrl>("Base/Window/LayoutGroup/TxtGroup/Parts_ItemUseInfo/Num_BeforeTxt");
    Ref<CguiTextCtrl> numAfterItemText =
        Bind<CguiTextCtrl>("Base/Window/LayoutGroup/TxtGroup/Parts_ItemUseInfo/Num_AfterTxt");
    Ref<CguiTextCtrl> numBeforeStaminaText =
        Bind<CguiTextCtrl>("Base/Window/LayoutGroup/TxtGroup/Parts_ItemUseCoin/Num_BeforeTxt");
    Ref<CguiTextCtrl> numAfterStaminaText =
        Bind<CguiTextCtrl>("Base/Window/LayoutGroup/TxtGroup/Parts_ItemUseCoin/Num_AfterTxt");
  };

  // From the application's configuration row.
  static int ConstRecoveryStaminaMax();
  static int kirakiraUnitNum();

  void Initialize();

  // True only when the player already has the stamina for `tryCount` plays of the quest, campaigns counted. Otherwise
  // it offers the recovery and gives false however that ends, so that the caller does not go on: a player who has
  // recovered starts the action again.
  Task<bool> StaminaCheckAction(int questOneId, int tryCount);

  // Rebuilds the choices.
  void Setup();
  void InitializeItemSelectWindow(std::vector<int> reqIdList, CguiOpenWindowCtrl& powc);
  void InitializeStaminaUseWindow();
  void InitializeItemUseWindow(CguiOpenWindowCtrl& powc);
  Limit SetSelectedItemNum(int useItemNum);
  void OnClickStaminaButton(int rowIdx);
  int SelectItemRecoveryStaminaValue() const;

  std::optional<GUI_StaminaItemSelectWindow> guiStaminaKindWindow;
  std::optional<GUI_StaminaItemUseNumWindow> guiStaminaUseWindow;
  std::optional<GUI_StaminaRecoveryExecuteWindow> guiStaminaRecoveryWindow;
  WindowType nowWindow = WindowType::Invalid;
  int selectedItemId = 0;
  int selectedItemNum = 0;
  std::vector<RecoveryItemData> recoveryItemDataList;
  std::vector<int> requiredItemIdList;

 private:
  // Each step shows its window and gives the next.
  Task<WindowType> UseItemSelect();
  Task<WindowType> ItemSetting();
  Task<WindowType> Confirm();
  Task<WindowType> Recovery();
  Task<WindowType> NoStone();
  Task<WindowType> Purchase();

  void SetStaminaView(GUI_StaminaItemLabel& row, int rowIdx);
  // The gain of the chosen count: the whole bar for the stones.
  int Gain() const;
  bool IsStoneChosen() const { return selectedItemId == kirakira_common; }
  void ShowCount();
  void OnSlider(float value);
  void OnStep(int change);

  TypedGrid<GUI_StaminaItemLabel> rows_;
  bool listShown_ = false;
};
