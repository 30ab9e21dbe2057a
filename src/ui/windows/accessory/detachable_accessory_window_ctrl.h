// DetachableAccessoryWindowCtrl: the one window in which the player chooses the accessory that a character wears, or
// takes it off: the character and the chosen accessory on the left, and on the right the accessories that she may
// wear, headed by an empty entry that stands for none, with the sort, filter and size buttons. OK sends the choice; an
// accessory without an owner becomes hers, after a confirmation, and the result window celebrates it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_set.h"
#include "ui/lists/accessory_icon_list.h"
#include "ui/shell/shared_windows.h"
#include "ui/sort/sort_views.h"
#include "ui/windows/accessory/accessory_param_row.h"

class CguiOpenWindowCtrl;
class CharaPackData;
class IconAccessoryCtrl;
class IconCharaCtrl;
class SortFilterBtnsAllCtrl;
namespace ORVFW::uGUI {
class ReuseScroll;
}

class DetachableAccessoryWindowCtrl : public Component, public SharedWindow {
 public:
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;

  // What the player touched; an empty accessory is the entry that takes off.
  struct SelectAccessoryData {
    Shared<OwnedAccessory> accessory;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_Accessory_SetWindow", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> ow = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Box01 = Bind("Base/Window/Left/Box01");
    Ref<IconCharaCtrl> Icon_Chara = Bind<IconCharaCtrl>("Base/Window/Left/Box01/Img_Line/Icon_Chara");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Base/Window/Left/Box01/Img_Line/Txt_CharaName");
    Ref<IconAccessoryCtrl> Icon_Accessory = Bind<IconAccessoryCtrl>("Base/Window/Left/Box01/Icon_Accessory");
    Ref<CguiTextCtrl> AccessoryName = Bind<CguiTextCtrl>("Base/Window/Left/Box01/AccessoryName");
    Ref<CguiTextCtrl> Txt02 = Bind<CguiTextCtrl>("Base/Window/Left/Box01/VeiwTipe/Txt02");
    Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Base/Window/Left/Box01/Num_Lv");
    std::vector<AccessoryParamRowView> Params = BindViews<AccessoryParamRowView>("Base/Window/Left/Box01/Param");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("Base/Window/Right/ScrollView");
    Ref<Node> Txt_None_Nofilter = Bind("Base/Window/Right/Txt_None_Nofilter");
    Ref<Node> Txt_None_Noitem = Bind("Base/Window/Right/Txt_None_Noitem");
    Ref<Node> SortFilterBtnsAll = Bind("Base/Window/SortFilterBtnsAll");
    SortFilterBarView SortFilterBar = BindView<SortFilterBarView>("Base/Window/SortFilterBtnsAll");
    Ref<Node> Btn_SizeChange = Bind("Base/Window/SortFilterBtnsAll/Btn_SizeChange");
  };

  DetachableAccessoryWindowCtrl();
  ~DetachableAccessoryWindowCtrl() override;

  void Init();
  // `fixedCb` is told after each equip.
  void Open(const Shared<CharaPackData>& cpd, Callback<> fixedCb);
  void ForceClose();
  bool IsActiveWIndow() const { return isActiveWindow_; }
  void Refresh();

  bool IsWindowOpen() const override { return isActiveWindow_; }
  void DismissWindow() override { ForceClose(); }

  const AccessoryList& DispAccessories() const { return list_.Entries(); }
  const Shared<OwnedAccessory>& TempEquipAccessory() const { return tempEquipAccessory_; }
  const std::optional<SelectAccessoryData>& Selection() const { return selectAccessoryData_; }
  bool IsCloseForceWindow() const { return isCloseForceWindow_; }

 private:
  void RefreshAccessoryList();
  void BindCell(IconAccessorySet& cell, int index) const;
  void OnTouchEntry(const Shared<OwnedAccessory>& entry);
  void UpdateDecideButon() const;
  void UpdateAccessoryInfo() const;
  bool OnChoice(int index);
  void StartEquip();
  void OnOwnerFollowUp();
  Routine IERelease();
  Routine IEUploadBeforeClosing();
  Routine IEOpened();

  std::optional<GUI> guiData_;
  std::unique_ptr<SortFilterBtnsAllCtrl> sortFilterBar_;
  AccessoryIconList list_;
  Callback<> onFixedCb_;
  Callback<> onLocalFixedCb_;
  // The entry that takes off: an empty accessory, told apart from the others by its place.
  Shared<OwnedAccessory> removeButtonAccessory_;
  Shared<CharaPackData> charaPackData_;
  std::optional<SelectAccessoryData> selectAccessoryData_;
  Shared<OwnedAccessory> tempEquipAccessory_;
  bool isCloseForceWindow_ = true;
  bool isActiveWindow_ = false;
  RoutineHandle ieRelease_;
  RoutineHandle ieOpened_;
  RoutineHandle ieUploadBeforeClosing_;
};
