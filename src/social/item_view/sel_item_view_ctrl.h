// SelItemViewCtrl: the owned-item screen's panel: the held items in four tabs, three to a row, the detail of the item
// last touched with its sell button, and the lists kept up with sales and with stones bought from the menu bar.
#pragma once

#include <array>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "social/item_view/item_view_rules.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiTabGroupCtrl;
class ExAnimator;
namespace ORVFW::uGUI {
class ReuseScroll;
}

class SelItemViewCtrl : public Component {
 public:
  using DispType = ItemViewRules::DispType;

  struct TabItemList {
    DispType dispType = DispType::Undefined;
    std::vector<ItemData> ItemDataList;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_ItemList", ""}};
    using View::View;

    Ref<ExAnimator> inOutAnimation = Bind<ExAnimator>("");
    Ref<CguiTextCtrl> infoTitle = Bind<CguiTextCtrl>("All/Info/Set/Title");
    Ref<IconItemCtrl> infoIcon = Bind<IconItemCtrl>("All/Info/Set/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> infoText = Bind<CguiTextCtrl>("All/Info/Set/Txt");
    Ref<CguiTextCtrl> infoTextNote = Bind<CguiTextCtrl>("All/Info/Set/Txt_Note");
    Ref<Node> NoItemText = Bind("All/Info/Txt_NoItem");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("All/WindowAll/TabGroup");
    Ref<CguiButtonCtrl> SellButton = Bind<CguiButtonCtrl>("All/Info/Button_sell");
    std::array<Ref<Node>, 4> TabList{Bind("All/WindowAll/Window_Common"), Bind("All/WindowAll/Window_Growth"),
                                     Bind("All/WindowAll/Window_Ivent"), Bind("All/WindowAll/Window_PlayItem")};
    std::array<Ref<ORVFW::uGUI::ReuseScroll>, 4> TabScrollViewList{
        Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/Window_Common/ScrollView"),
        Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/Window_Growth/ScrollView"),
        Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/Window_Ivent/ScrollView"),
        Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/Window_PlayItem/ScrollView")};
  };

  // An item of a row: its icon, name and count; the cell is a button.
  struct ItemCell : View<ItemCell> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/ItemList_ItemSet", ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<IconItemCtrl> icon = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> title = Bind<CguiTextCtrl>("BaseImage/Title");
    Ref<CguiTextCtrl> num = Bind<CguiTextCtrl>("BaseImage/Num");
  };

  SelItemViewCtrl();
  ~SelItemViewCtrl() override;

  void Init();
  void Setup();
  void InitializeItemInfo();
  // After a sale, and when a watched stone count has changed: the lists again, the rows as they were.
  void RefreshScrollItem();
  void OnClickReturnButton();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);

  const std::vector<ItemData>& GetItemDataList(DispType type) const;
  int CurrentItemId() const { return currentItemId_; }
  int CurrentTabIndex() const { return currentTabIndex_; }
  bool BackAnimPlaying() const { return backAnimPlaying_; }

  void Update() override;

 private:
  void UpdateTabItemData();
  bool OnSelectTab(int tabIdx);
  void OnStartItemView(int rowIdx, Node& go);
  void OnUpdateItemView(int rowIdx, Node& go);
  static DispType GetIconItemTabType(const Node& go);
  // A row of a list with the cells made in it as it started.
  struct ItemRow {
    Ref<Node> row;
    std::vector<ItemCell> cells;
  };

  void SetItemView(int rowIdx, const ItemRow& row, DispType type);
  void OnClickButton(DispType type, int itemIdx);
  void UpdateItemInfo(const Shared<ItemStaticBase>& itemBase);
  void OnClickSellItemButton();
  Routine RequestUpdateOption();
  void WatchCurrencies();

  bool backAnimPlaying_ = false;
  std::optional<GUI> guiData_;
  RoutineHandle currentEnumerator_;
  std::vector<TabItemList> tabItemDataList_;
  std::vector<ItemRow> rows_;
  std::vector<ItemData> updateTargetItemDataList_;
  int currentItemId_ = 0;
  int currentTabIndex_ = 0;
  SceneRequest onClickMove_;
};
