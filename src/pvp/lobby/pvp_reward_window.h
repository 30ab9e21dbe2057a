// The reward window of a season: the rewards of each rank and of the defence tiers, on two tabs.
#pragma once

#include "data/pvp/pvp_pack_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace pvp {

// A rank's or a defence tier's rewards, and the points it asks for.
struct PvpRewardPlate : View<PvpRewardPlate> {
  static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_Reward_Plate", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("BaseImage/Num_Txt");
  std::vector<Ref<IconItemCtrl>> iconItemList = BindList<IconItemCtrl>("BaseImage/Icon_Item");
  Ref<Node> pointNameObjNormal = Bind("BaseImage/pointNameObjNormal");
  Ref<Node> pointNameObjSpecial = Bind("BaseImage/pointNameObjSpecial");
  Ref<CguiTextCtrl> point = Bind<CguiTextCtrl>("BaseImage/point");
};

class GUIRewardWindow : public Tracked {
 public:
  explicit GUIRewardWindow(Node& root);

  // Shows the season's tables, on the rank tab.
  Ref<CguiOpenWindowCtrl> Setup(Shared<PvpPackData> pack, DateTime now);

 private:
  struct RewardView : View<RewardView> {
    static constexpr ViewPlace kPlaces[] = {{"ScenePvp/GUI/Prefab/Pvp_Reward_Window", "Window"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("Base/Window/TabGroup");
    Ref<CguiTextCtrl> Num_Txt_PvpRank = Bind<CguiTextCtrl>("Base/Window/Num_Txt_PvpRank");
    Ref<CguiTextCtrl> Num_Txt_ResetDate = Bind<CguiTextCtrl>("Base/Window/Num_Txt_ResetDate");
    Ref<Node> ScrollView_RankUp = Bind("Base/Window/ScrollView_RankUp");
    Ref<Node> ScrollView_Bonus = Bind("Base/Window/ScrollView_Bonus");
  };

  bool OnSelectRewardWindowTab(int index);
  void BindRank(PvpRewardPlate& plate, int index);
  void BindDefense(PvpRewardPlate& plate, int index);

  RewardView view_;
  TypedGrid<PvpRewardPlate> plateListRank;
  TypedGrid<PvpRewardPlate> plateListDefense;
  Shared<PvpPackData> pack_;
};

}  // namespace pvp
