// SelPresentCtrl: the present box screen: the waiting presents, taken one by one or all at once, and the history.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/present/data_manager_present.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/missions/notice_hold.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiTabGroupCtrl;

class SelPresentCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, INVALID, PRESENT, HISTORY);

  // The widgets of one row of either list.
  struct GuiPresentBar : View<GuiPresentBar> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePresent/GUI/Prefab/PresentListBar", ""}};
    using View::View;

    Ref<CguiButtonCtrl> Btn_Get = Bind<CguiButtonCtrl>("BaseImage/Btn_Get");
    Ref<CguiTextCtrl> ItemNameText = Bind<CguiTextCtrl>("BaseImage/Txt_ItemName");
    Ref<CguiTextCtrl> InfoText = Bind<CguiTextCtrl>("BaseImage/Txt_Info");
    Ref<CguiTextCtrl> DateText = Bind<CguiTextCtrl>("BaseImage/Txt_Date");
    Ref<CguiColorCtrl> DateColor = Bind<CguiColorCtrl>("BaseImage/Txt_Date");
    Ref<IconItemCtrl> IconItem = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
    // The entry of the list that the row shows now.
    int itemIndex = -1;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePresent/GUI/Prefab/GUI_Present", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("Base");
    Ref<CguiButtonCtrl> Btn_Get = Bind<CguiButtonCtrl>("Base/Btn_Get");
    Ref<CguiTextCtrl> Txt_Caution = Bind<CguiTextCtrl>("Base/Txt_Caution");
    Ref<CguiTextCtrl> Num_Present = Bind<CguiTextCtrl>("Base/Num_Present");
    Ref<Node> Txt_Info = Bind("Base/Txt_Info");
    Ref<Node> ScrollViewPresent = Bind("Base/PresentList/ScrollViewPresent");
    Ref<Node> ScrollViewHistory = Bind("Base/HistoryList/ScrollViewHistory");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("Base/TabGroup");
    Ref<Node> PresentList = Bind("Base/PresentList");
    Ref<Node> HistoryList = Bind("Base/HistoryList");
  };

  void Init();
  // On every visit, once both lists have arrived.
  void Setup();
  void Disable();

  void OnDisable() override { Disable(); }

  Mode CurrentMode() const { return currentMode_; }
  bool IsAllGetButton() const;
  static int PhotoGetLimit();
  static int ItemGetLimit(const ItemData& itemData);
  // The present's id, or -1 for an index outside the box and while the box is fetched again after a purchase.
  std::int64_t IndexToID(int index) const;
  bool IsReceiving() const { return static_cast<bool>(RequestPresentGet_); }

 private:
  void UpdateScrollInfo();
  void ChangeSelectTab(Mode requestMode, bool isForce);
  bool OnSelectTab(int index);
  void OnCreatePresent(GuiPresentBar& bar);
  void OnUpdatePresent(GuiPresentBar& bar, int index);
  void OnUpdateHistory(GuiPresentBar& bar, int index) const;
  void SetPresentCheck(CguiButtonCtrl& button, const DataManagerPresent::UserPresentData& presentData) const;
  void OnClickGetButton(const GuiPresentBar& bar);
  void OnClickAllGetButton();
  void RequestPresentSceneUpdate();
  std::string MakeResultMassage(bool isAllGetRequest) const;

  // `notices` holds the mission notices back from the press until the presentation has ended.
  Routine PresentDataUpdate(bool isAllGetRequest, std::optional<DataManagerPresent::UserPresentData> presentData,
                            MissionNoticeHold notices);
  static Routine PlayPresentAuth(DataManagerPresent::UserPresentData presentData, std::vector<int> haveCharaList,
                                 std::vector<Protocol::GachaResult> replaceItemList);
  Routine PresentSceneUpdate();

  std::optional<GUI> guiData_;
  TypedGrid<GuiPresentBar> presentGrid_;
  TypedGrid<GuiPresentBar> historyGrid_;
  Mode currentMode_ = Mode::INVALID;
  std::vector<DataManagerPresent::UserPresentData> userPresentDataList_;
  std::vector<DataManagerPresent::UserReceiveHistoryData> userReceiveHistoryData_;
  // From a get press until the result window has closed; further presses are ignored meanwhile.
  RoutineHandle RequestPresentGet_;
  RoutineHandle RequestSelUpdate_;
  Callback<> onPurchase_;
};
