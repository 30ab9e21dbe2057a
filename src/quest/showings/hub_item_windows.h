// The quest hub's item windows: what a quest gives before it is cleared (with a kind label on each reward), the same
// rewards after it is cleared as a list of names and counts, and the growth block's schedule; and the way to an
// event's shop with the way back into the hub.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/quest/quest_static_quest_one.h"
#include "engine/ui/view.h"
#include "quest/hub/quest_hub_state.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace HubItemWindows {

// The sprite and label of a reward's kind in the before-clear window.
struct RewardKind {
  int spriteIndex = 0;
  std::string_view label;
};
RewardKind RewardKindOf(ItemDef::Kind kind);
// The rows of the after-clear list: one more than half the rewards, rounded down.
int AfterClearRowCount(int rewardCount);
// Its title: chapter and map, then 通關獲得.
std::string RewardWindowTitle(const QuestStaticQuestOne& questOne);

}  // namespace HubItemWindows

class ItemInfoWindowCtrl : public Tracked {
 public:
  static constexpr std::string_view kIconTemplate = "SceneQuest/GUI/Prefab/Quest_StoryItemIcon";

  struct ItemIcon : View<ItemIcon> {
    static constexpr ViewPlace kPlaces[] = {{kIconTemplate, ""}};
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<CguiReplaceSpriteCtrl> spriteCtrl = Bind<CguiReplaceSpriteCtrl>("BaseImage");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("NumBase/Num_Txt");
    Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("Txt_Kind");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/GUI_Quest_Window", "Window_ItemInfo"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = Bind("");
    Ref<Node> Grid = Bind("Base/Window/Grid");
    std::vector<ItemIcon> itemIcons;
  };

  void Init(Node& mainObj) { guiData.emplace(mainObj); }
  // Fills the window with the quest's rewards and opens it.
  void Setup(const QuestStaticQuestOne& questOne);

  std::optional<GUI> guiData;
};

class ItemInfoWindowAfterCtrl : public Tracked {
 public:
  static constexpr std::string_view kItemSetTemplate = "SceneQuest/GUI/Prefab/Quest_ItemList_ItemSet";

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/GUI_Quest_Window", "Window_ItemInfo_After"}};
    // Items in a row of the list.
    static constexpr int SCROLL_ITEM_NUN_H = 2;
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = Bind("");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("Base/Window/List/ScrollView");
  };

  // One item of a row, an instance of the item set.
  struct ItemSet : View<ItemSet> {
    static constexpr ViewPlace kPlaces[] = {{kItemSetTemplate, ""}};
    using View::View;
    Ref<Node> baseObj = Bind("");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("BaseImage/Title");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("BaseImage/NumBase/Num_Txt");
  };

  void Init(Node& mainObj);
  void Setup(const QuestStaticQuestOne& questOne);

  void OnStartWindowItem(int index, Node& go);
  void OnUpdateWindowItem(int index, Node& go) const;

  std::optional<GUI> guiData;
  std::vector<QuestStaticQuestOne::RewardItem> rewardItems;

 private:
  struct Row {
    Ref<Node> node;
    std::vector<ItemSet> items;
  };
  // The list's rows, each with the item sets that its start made.
  std::vector<Row> rows_;
};

// The point select's reward windows: what a quest gives, or once it is cleared, what it gave.
struct RewardWindows : Tracked {
  void Open(const QuestStaticQuestOne& quest, bool cleared) {
    if (cleared) {
      itemInfoAfter.Setup(quest);
    } else {
      itemInfo.Setup(quest);
    }
  }
  ItemInfoWindowCtrl itemInfo;
  ItemInfoWindowAfterCtrl itemInfoAfter;
};

class QuestScheduleWindowCtrl {
 public:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/GUI_Quest_Window", "Window_Schedule"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = Bind("");
  };

  void Init(Node& mainObj) { guiData.emplace(mainObj); }
  void Setup(CguiOpenWindowCtrl::Callback cb) const;

  std::optional<GUI> guiData;
};

// Asks for the shop of an event, which comes back to the hub's event panel that is shown now.
void SetupNextSceneChangeShop(QuestHubState& state, int eventId);
