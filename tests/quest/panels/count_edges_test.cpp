// The story event's panel's counts at their edges, none, one and the most: the badge of the event's own missions
// achieved and not received, drawn anew after the mission list's answer as the hub draws it.
#include "tests/support/ui/count_edges.h"

#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "net/protocol/mission.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kEvent = 7;
constexpr int kMissions = 12;
// A daily mission, achieved too, that the event's badge does not count.
constexpr int kDaily = kMissions + 1;

// The story event of chapter 23 with twelve missions of its own.
class EventScenarioCountEdgesTest : public PanelWorld<ShellTest> {
 protected:
  EventScenarioCountEdgesTest() {
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = ToInt(EventCategory::Scenario),
                                        .eventChapterId = 23,
                                        .eventMissionGroupId = kEvent,
                                        .startDatetime = TimeInDays(-1),
                                        .endDatetime = TimeInDays(20)}});
    AddRows(Missions(MissionType::EVENTTOTAL, kMissions, TimeInDays(20)));
    for (int mission = 1; mission <= kMissions; ++mission)
      AddRows<ORVFW::Mst::MstEventMissionData>({{kEvent, mission}});
    AddRows<ORVFW::Mst::MstMissionData>(
        {{.missionId = kDaily, .missionType = ToInt(MissionType::DAILY), .denom = 1, .endTime = TimeInDays(20)}});
    BuildTables();
  }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  int shown = 0;
};

TEST_F(EventScenarioCountEdgesTest, TheMissionBadgeCountsTheEventsOwnFromNoneToTheMost) {
  auto& panel = Node::CreatePanel("SelEventScenario", hub).Add<SelEventScenarioCtrl>();
  panel.Init(
      {.getTimeStampInSceneCB = Unowned([] { return TimeManager::Now(); })},
      {.eventData = DataManager::DmEvent().GetEventData(kEvent), .reqNextSequenceCB = Unowned([this] { ++shown; })});
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  const Ref<CguiTextCtrl>& number = panel.GuiData()->eventSelect.Txt_Mission_Num;
  ExpectCountEdges(
      "the event's missions achieved", kMissions,
      [&](int count) {
        Protocol::MissionListResponse list = MissionsAchieved(count, kMissions);
        list.missions.push_back({.mission_id = kDaily, .mission_status = 1});
        server.Answer<MissionListCmd>(list);
        DataManager::DmMission().RequestGetMissionList();
        ASSERT_TRUE(Answered());
        panel.UpdateDecoration();
        RunFrames(2);
      },
      [&] { return BadgeAt(*number->GetNode().Parent(), number->GetLabel()); });
}

}  // namespace
