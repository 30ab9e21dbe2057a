// The mission screen's badges at their edges: none, one, the most that a badge writes out, 99, and one more, which it
// writes as 99+. A group's button counts its own missions achieved and not received, a page's tab those of its groups.
#include "tests/support/ui/count_edges.h"

#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_mission.h"
#include "engine/scene/engine_path.h"
#include "mission/list/sel_mission_ctrl.h"
#include "tests/mission/mission_events.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

constexpr int kDaily = 100;
constexpr int kWeekly = kDaily + 1;

// A hundred daily missions, a weekly one under way, and three mission events: more groups than the buttons of a page,
// so that the events have a page of their own.
class MissionCountEdgesTest : public ShellTest {
 protected:
  MissionCountEdgesTest() {
    AddRows(Missions(MissionType::DAILY, kDaily, TimeInDays(9)));
    AddRows<ORVFW::Mst::MstMissionData>(
        {{.missionId = kWeekly, .missionType = ToInt(MissionType::WEEKLY), .denom = 1, .endTime = TimeInDays(9)}});
    AddRows(MissionEvents({7, 8, 9}, TimeInDays(-1), TimeInDays(10)));
    BuildTables();
    screen.Init();
  }

  // The screen opened anew on the list's answer, the first `achieved` daily missions achieved.
  void Achieve(int achieved) {
    Protocol::MissionListResponse list = MissionsAchieved(achieved, kDaily);
    list.missions.push_back({.mission_id = kWeekly, .mission_status = 0});
    server.Answer<MissionListCmd>(list);
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    screen.Setup(nullptr);
    RunFrames(2);
  }

  // The `index`th of the toggles named from `prefix` in `row`, the menu's tabs or its grid of buttons.
  BadgeShown BadgeOf(std::string_view row, std::string_view prefix, int index) const {
    std::vector<Ref<Node>> toggles;
    for (const Ref<Node>& child : screen.GetNode().Child(0).At(EnginePath(row)).Children()) {
      if (child->Name().starts_with(prefix)) toggles.push_back(child);
    }
    EXPECT_TRUE(toggles.at(index)->IsActiveInHierarchy()) << prefix << " " << index << " is on show";
    Node& badge = toggles.at(index)->At("BaseImage/Cmn_Badge"_path);
    return BadgeAt(badge, badge.At<ui::Label>("Num"_path));
  }

  SelMissionCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelMissionCtrl>();
};

// The daily button and the first page's tab count the daily missions; the weekly button and the events' tab, whose
// groups have none achieved, stay bare.
TEST_F(MissionCountEdgesTest, EachButtonAndTabCountsItsOwnMissionsAchieved) {
  const struct {
    std::string_view what;
    std::string_view row;
    std::string_view toggle;
    int index;
    bool counts;
  } badges[] = {
      {"the daily button", "Base/MenuAll/Grid", "Btn_Mission", 0, true},
      {"the weekly button", "Base/MenuAll/Grid", "Btn_Mission", 1, false},
      {"the first page's tab", "Base/MenuAll", "Btn_Page", 0, true},
      {"the events' tab", "Base/MenuAll", "Btn_Page", 1, false},
  };
  for (const auto& [what, row, toggle, index, counts] : badges) {
    ExpectBadgeEdges(
        what, counts ? kEdgesTo99Plus : HiddenAt(kEdgesTo99Plus), [&](int count) { Achieve(count); },
        [&] { return BadgeOf(row, toggle, index); });
  }
}

// The toggles' other edge: the page whose tab was tapped shows as the one open, and the other as not.
TEST_F(MissionCountEdgesTest, OnlyTheOpenPagesTabShowsAsSelected) {
  Achieve(0);
  Node& tabs = screen.GetNode().Child(0).At("Base/MenuAll"_path);
  const auto selected = [&](std::string_view tab) {
    return tabs.At(EnginePath(tab)).Require<CguiToggleButtonCtrl>().GetToggleIndex() == 0;
  };
  EXPECT_TRUE(selected("Btn_Page01"));
  EXPECT_FALSE(selected("Btn_Page02"));
  Tap(tabs.At("Btn_Page02"_path));
  EXPECT_FALSE(selected("Btn_Page01"));
  EXPECT_TRUE(selected("Btn_Page02"));
}

}  // namespace
