// What the lobby tells on entering a season: the stories and the reward that a special battle brought, the days on
// which others attacked the party, and a new season with the rank that it started from.
#pragma once

#include "data/pvp/pvp_pack_data.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace pvp {

// The daily defence window: one row a day, its wins and losses and its tier's rewards.
class GUIDefenseResultWindow : public Tracked {
 public:
  // A day.
  struct Plate : View<Plate> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_DayItem_Plate", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Base/TitleBase/Num_Txt");
    Ref<CguiTextCtrl> Num_Results = Bind<CguiTextCtrl>("Base/Num_Results");
    std::vector<Ref<IconItemCtrl>> iconItemList = BindList<IconItemCtrl>("Base/Day_Item01/Tex_Item");
  };

  explicit GUIDefenseResultWindow(Node& root);

  Ref<CguiOpenWindowCtrl> Setup(std::vector<PvpDynamicData::DefenseResult> days);

 private:
  struct WindowView : View<WindowView> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_DayItem_Window", "Window"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> scroll = Bind("Base/Window/Base_Day_Item/InBase/ScrollView");
  };

  void BindDay(Plate& plate, int index);

  WindowView view_;
  Ref<CguiOpenWindowCtrl> window;
  TypedGrid<Plate> plateList;
  std::vector<PvpDynamicData::DefenseResult> days_;
};

// After a special battle: a window for each story it unlocked, then its streak or cheer reward.
Routine NotifyInfo();

// A new season: the rank held in the season before the reset and the points now, in a window made for it and gone
// after it.
Routine ShowNewSeason(const PvpDynamicData::SelectorEffect& effect, int points);

}  // namespace pvp
