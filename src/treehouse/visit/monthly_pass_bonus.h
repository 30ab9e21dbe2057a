// MonthlyPassBonus: whether a monthly pass is in force today, which decides the friendship bonus that the room's
// character places show; worked out at the entry and again whenever the server's date changes during a stay. The
// saved-layout window unlocks its slots by the same pass.
#pragma once

#include <string>

#include "core/scene/scene_part.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class TreeHouseScreens;

// A ratio in hundredths of a per cent as shown: 1250 is "12.5", 1205 "12.05", 1200 "12".
std::string KizunaRatioText(int ratio);

class MonthlyPassBonus final : public ScenePart {
 public:
  MonthlyPassBonus(TreeHouseState& state, TreeHouseScreens& screens);

  void OnEnableScene() override { SetMonthlyPackInfo(); }
  bool Update() override;

  void SetMonthlyPackInfo();

 private:
  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  // The day of the month of the last computation.
  int monthlyDay_ = 0;
};

}  // namespace treehouse
