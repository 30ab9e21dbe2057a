// The menu bar's badges at their edges: none, one, 99 and one more, which the present box's badge writes as 99+ and the
// missions' badges write out.
#include "tests/support/ui/count_edges.h"

#include "data/event/event_data.h"
#include "data/home/data_manager_home.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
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

// The home's bar, updated in every frame as a scene updates it, once the fixture's tables are built.
class MenuBarTest : public ShellTest {
 protected:
  void Start() {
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

class MenuCountEdgesTest : public MenuBarTest {
 protected:
  MenuCountEdgesTest() {
    AddRows(Missions(MissionType::DAILY, kMissions, TimeInDays(9)));
    Start();
  }
};

TEST_F(MenuCountEdgesTest, ThePresentsBadgeCountsTheBoxFromOneToNinetyNinePlus) {
  menu.SetupMenuByHome(nullptr);
  RunFrames(2);
  EXPECT_EQ(Badge("Btn_02"), BadgeShown{}) << "before the home's check has told the box";
  ExpectBadgeEdges(
      "the presents in the box", kEdgesTo99Plus,
      [&](int count) {
        DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.presentBoxNum = count}));
        RunFrames(2);
      },
      [&] { return Badge("Btn_02"); });
}

// The missions achieved and not received, as the mission list answers them and the home's bar reads them again.
TEST_F(MenuCountEdgesTest, TheMissionsBadgeCountsTheAchievedPastNinetyNine) {
  ExpectBadgeEdges(
      "the missions achieved", kEdgesPast99,
      [&](int count) {
        server.Answer<MissionListCmd>(MissionsAchieved(count, kMissions));
        DataManager::DmMission().RequestGetMissionList();
        ASSERT_TRUE(Answered());
        menu.SetupMenuByHome(nullptr);
        RunFrames(15);
      },
      [&] { return Badge("Btn_05"); });
}

// The bar's two shortcuts to the missions of the beginners and of an event shown at the home, each with the badge of
// its own group's missions achieved: the beginners' are missions 1 to 100, the event's 101 to 200.
class MenuShortcutEdgesTest : public MenuBarTest {
 protected:
  static constexpr int kEvent = 7;

  MenuShortcutEdgesTest() {
    AddRows(Missions(MissionType::BEGINNER, kMissions, TimeInDays(9)));
    std::vector<ORVFW::Mst::MstMissionData> eventMissions = Missions(MissionType::EVENTTOTAL, kMissions, TimeInDays(9));
    for (auto& mission : eventMissions) {
      mission.missionId += kMissions;
      AddRows<ORVFW::Mst::MstEventMissionData>({{kEvent, mission.missionId}});
    }
    AddRows(eventMissions);
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = ToInt(EventCategory::Mission),
                                        .eventMissionGroupId = kEvent,
                                        .startDatetime = TimeInDays(-1),
                                        .endDatetime = TimeInDays(9),
                                        .homeDispFlg = 1}});
    Start();
  }

  // The first `beginners` of the beginners' missions achieved and the first `event` of the event's, the rest under way.
  void Achieve(int beginners, int event) {
    Protocol::MissionListResponse list = MissionsAchieved(beginners, kMissions);
    for (auto mission : MissionsAchieved(event, kMissions).missions) {
      mission.mission_id += kMissions;
      list.missions.push_back(mission);
    }
    server.Answer<MissionListCmd>(list);
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    menu.SetupMenuByHome(nullptr);
    RunFrames(15);
  }
};

// Each shortcut is shown while its group has a mission to finish, and counts its own group's achieved, not the other's.
TEST_F(MenuShortcutEdgesTest, EachShortcutsBadgeCountsItsOwnGroupPastNinetyNine) {
  for (const bool beginners : {true, false}) {
    const std::string_view counted = beginners ? "Btn_06" : "Btn_07";
    const std::string_view other = beginners ? "Btn_07" : "Btn_06";
    const auto show = [&](int count) { Achieve(beginners ? count : 0, beginners ? 0 : count); };
    ExpectBadgeEdges(beginners ? "the beginners' shortcut" : "the event's shortcut", kEdgesPast99, show,
                     [&] { return Badge(counted); });
    ExpectBadgeEdges(beginners ? "the event's shortcut, beside the beginners'" : "the beginners', beside the event's",
                     HiddenAt(kEdgesPast99), show, [&] { return Badge(other); });
    EXPECT_TRUE(bar.At(EnginePath(fmt::format("HomeMenu/{}", other))).IsActiveInHierarchy());
  }
}

}  // namespace
