// The menu bar's badges at their edges: none, one, the most that a badge writes out, 99, and one more, which it writes
// as 99+.
#include "tests/support/ui/count_edges.h"

#include "data/home/data_manager_home.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_mission.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr int kMissions = 100;

const std::vector<std::pair<int, BadgeShown>> kEdges = {
    {0, {}}, {1, {true, "1"}}, {99, {true, "99"}}, {100, {true, "99+"}}};

// The home's bar, updated in every frame as a scene updates it.
class MenuCountEdgesTest : public ShellTest {
 protected:
  MenuCountEdgesTest() {
    AddRows(Missions(MissionType::DAILY, kMissions, TimeInDays(9)));
    BuildTables();
    DataManager::DmPicnic().MenuBadgeData = MakeShared<DataManagerPicnic::MenuBadge>();
    server.AlwaysAnswer<GachaCmd>();
    world.On(FramePhase::kInput).Add(&menu, [this] { menu.UpdateMenu(true); });
  }

  BadgeShown Badge(std::string_view button) {
    Node& badge = bar.At(EnginePath(fmt::format("HomeMenu/{}/BaseImage/Badges/Cmn_Badge", button)));
    return BadgeAt(badge, badge.At<ui::Label>("Num"_path));
  }

  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  Node& bar = menu.GetNode();
};

TEST_F(MenuCountEdgesTest, ThePresentsBadgeCountsTheBoxFromOneToNinetyNinePlus) {
  menu.SetupMenuByHome(nullptr);
  RunFrames(2);
  EXPECT_EQ(Badge("Btn_02"), BadgeShown{}) << "before the home's check has told the box";
  ExpectBadgeEdges(
      "the presents in the box", kEdges,
      [&](int count) {
        DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.presentBoxNum = count}));
        RunFrames(2);
      },
      [&] { return Badge("Btn_02"); });
}

// The missions achieved and not received, as the mission list answers them and the home's bar reads them again.
TEST_F(MenuCountEdgesTest, TheMissionsBadgeCountsTheAchievedFromOneToNinetyNinePlus) {
  ExpectBadgeEdges(
      "the missions achieved", kEdges,
      [&](int count) {
        server.Answer<MissionListCmd>(MissionsAchieved(count, kMissions));
        DataManager::DmMission().RequestGetMissionList();
        ASSERT_TRUE(Answered());
        menu.SetupMenuByHome(nullptr);
        RunFrames(15);
      },
      [&] { return Badge("Btn_05"); });
}

}  // namespace
