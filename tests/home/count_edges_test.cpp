// The home's counts at their edges: the monthly pass's button, with its days left and its badge of the special
// missions achieved, none, one, the most that a badge writes out, 99, and one more, which it writes as 99+.
#include "tests/support/ui/count_edges.h"

#include "data/mission/data_manager_mission.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "home/menus/home_view.h"
#include "home/menus/monthly_pass.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kSpecials = 100;
constexpr int kPass = 1;

// The home's base panel with its pass button, counted as the home counts it: anew once its fade starts, and read in
// every frame after.
class PassCountEdgesTest : public ShellTest {
 protected:
  PassCountEdgesTest() {
    AddRows(Missions(MissionType::SPECIAL, kSpecials, TimeInDays(40)));
    BuildTables();
    DataManager::DmMonthlyPack().purchaseMonthlypackDataList = {Share(PurchaseMonthlypackData{.PackId = kPass})};
    world.On(FramePhase::kInput).Add(Unowned([this] { button.ChkMonthly(); }));
  }

  // The pass bought to end in `days`, and `achieved` of the special missions achieved, as the home is entered.
  void Enter(int days, int achieved) {
    DataManager::DmMonthlyPack().nowPackData = {kPass, TimeManager::Now().AddDays(days)};
    server.Answer<MissionListCmd>(MissionsAchieved(achieved, kSpecials));
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    button.Reset();
    RunFrames(2);
  }

  Node& home = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home", CanvasManager::SystemMiddleArea());
  HomeView view{home};
  Node& passport = *view.passport.root;
  MonthlyPassButton button{view.passport};
};

TEST_F(PassCountEdgesTest, TheBadgeCountsTheSpecialMissionsAchievedFromOneToNinetyNinePlus) {
  ExpectBadgeEdges(
      "the special missions achieved", kEdgesTo99Plus, [&](int count) { Enter(30, count); },
      [&] {
        Node& badge = passport.At("BaseImage/Cmn_Badge"_path);
        return BadgeAt(badge, badge.At<ui::Label>("Num"_path));
      });
}

// The days left of a month's pass: the button is gone the day after its last, and says so on the last.
TEST_F(PassCountEdgesTest, TheDaysLeftShowFromTheLastDayToAMonth) {
  const struct {
    int days;
    std::string_view shown;
  } edges[] = {{-1, ""}, {0, "今日已結束"}, {1, "<size=16>剩餘</size>1日"}, {30, "<size=16>剩餘</size>30日"}};
  for (const auto& [days, shown] : edges) {
    Enter(days, 0);
    const bool onShow = passport.IsActiveInHierarchy();
    EXPECT_EQ(onShow ? passport.At<ui::Label>("BaseImage/Txt_Time"_path).Text() : "", shown) << days << " days left";
  }
}

}  // namespace
