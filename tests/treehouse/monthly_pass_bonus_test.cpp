// The friendship bonus on the room's character places: with the pass in force on its last day, and recomputed when
// the server's date turns while the player stays.
#include "treehouse/visit/monthly_pass_bonus.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/shell_test.h"
#include "treehouse/modes/tree_house_screens.h"

namespace {

using namespace treehouse;

constexpr int kPass = 7;

class PassBonus : public ShellTest {
 protected:
  PassBonus() {
    DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
    passes.purchaseMonthlypackDataList = {
        MakeShared<const PurchaseMonthlypackData>(PurchaseMonthlypackData{.PackId = kPass})};
    // Its last day is today.
    passes.nowPackData = {.PackId = kPass, .EndDatetime = Noon().Date()};
    TreeHouseKizunaBonusData& ratios = DataManager::DmTreeHouse().KizunaBonusData;
    ratios.kizunaBonusRatio = 800;
    ratios.kizunaBonusRatioWithMonthlyPack = 1205;
  }

  Node& Slot() { return screens.MainRoot().At("CharaIconAll/TreeHouse_CharaIcon01"_path); }

  TreeHouseState state;
  TreeHouseScreens screens{state};
  MonthlyPassBonus bonus{state, screens};
};

TEST_F(PassBonus, ThePassCountsThroughItsLastDayAndTheNextDayTakesItAway) {
  bonus.OnEnableScene();
  EXPECT_TRUE(state.monthlyPass);
  EXPECT_EQ(state.kizunaRatio, "12.05");
  EXPECT_TRUE(Slot().At("Campaign_Pass"_path).IsActive());
  EXPECT_EQ(TextAt(Slot(), "Num_Pt"), "友好+12.05%");
  // Still today: nothing changes.
  bonus.Update();
  EXPECT_TRUE(state.monthlyPass);
  // Midnight passes during the stay.
  TimeManager::SetServerStartTime(ServerTime(Noon().Date().AddDays(1).AddMinutes(1)));
  bonus.Update();
  EXPECT_FALSE(state.monthlyPass);
  EXPECT_EQ(state.kizunaRatio, "8");
  EXPECT_FALSE(Slot().At("Campaign_Pass"_path).IsActive());
  EXPECT_EQ(TextAt(Slot(), "Num_Pt"), "友好+8%");
}

}  // namespace
