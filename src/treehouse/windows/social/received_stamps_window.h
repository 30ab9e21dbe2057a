// ReceivedStampsWindow: the window that greets the player at the room's entry with the stamps received since the last
// look and the batteries that the charge machine made meanwhile; its second button leads to the battery quests.
#pragma once

#include <vector>

#include "data/tree_house/tree_house_social.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "treehouse/scene/tree_house_state.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

class TreeHouseScreens;

class ReceivedStampsWindow : public Tracked {
 public:
  // A row of the window: a stamp with its sender, or the batteries gained.
  struct Row : View<Row> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouse_GetStamp_ListBar", ""}};
    using View::View;

    Ref<Node> TitleBase = Bind("BaseImage/TitleBase");
    Ref<Node> Icon_Stamp = Bind("BaseImage/Icon_Stamp");
    Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("BaseImage/Icon_Stamp/Texture_Item");
    Ref<CguiTextCtrl> Txt_PresentUser = Bind<CguiTextCtrl>("BaseImage/Txt_PresentUser");
    Ref<CguiTextCtrl> Txt_Date = Bind<CguiTextCtrl>("BaseImage/Txt_Date");
    Ref<Node> TitleBase_02 = Bind("BaseImage/TitleBase_02");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("BaseImage/Icon_Item");
    Ref<Node> Txt_ItemGet = Bind("BaseImage/Txt_ItemGet");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("BaseImage/Num_Own");
    Ref<Node> StampPt = Bind("StampPt");
    Ref<CguiReplaceSpriteCtrl> Mark_Friend = Bind<CguiReplaceSpriteCtrl>("StampPt/Mark_Friend");
    Ref<CguiTextCtrl> Pt = Bind<CguiTextCtrl>("StampPt/Pt");
  };

  // WIN_GETSTAMP, under the window's content rect.
  struct WIN_GETSTAMP : View<WIN_GETSTAMP> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_GetStamp"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> msg = Bind<CguiTextCtrl>("Base/Window/Txt");
    Ref<CguiTextCtrl> msg2 = Bind<CguiTextCtrl>("Base/Window/Txt02");
    Ref<Node> scroll = Bind("Base/Window/List/ScrollView");
  };

  ReceivedStampsWindow(TreeHouseState& state, TreeHouseScreens& screens);
  ReceivedStampsWindow(const ReceivedStampsWindow&) = delete;

  // With `stamp`, the server's stamp log after the entry's request; without, the battery gains alone (the charge
  // machine's flows ask for those).
  Routine GetStamp(bool stamp);

  // The rows last prepared: a battery row (stampId below 1) first, then the log.
  const std::vector<TreeHouseReceiveStampLog::Log>& Rows() const { return logList_; }

 private:
  void UpdateGetStamp(Row& row, int index);
  static void ClearBadge();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  WIN_GETSTAMP gui_;
  TypedGrid<Row> rows_;
  std::vector<TreeHouseReceiveStampLog::Log> logList_;
  // The second button was chosen.
  bool jump_ = false;
};

}  // namespace treehouse
