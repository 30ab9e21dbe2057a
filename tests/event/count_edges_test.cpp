// The event panels' counts at their edges, none, one and the most: the badge of the event's own missions achieved and
// not received, on the tower's, the co-op's and the large event's panels, each drawn anew after the mission list's
// answer as the hub draws it.
#include "tests/support/ui/count_edges.h"

#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "event/coop/sel_event_coop_ctrl.h"
#include "event/large_scale/sel_event_large_scale_ctrl.h"
#include "event/tower/sel_event_tower_ctrl.h"
#include "net/protocol/event.h"
#include "net/protocol/mission.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

using ORVFW::Mst::MstEventData;

constexpr int kMissions = 12;
constexpr int kTower = 7;
constexpr int kLarge = 8;
constexpr int kCoop = 9;
constexpr int kEvents[] = {kTower, kLarge, kCoop};

// Three events on the event chapter 23, each with twelve missions of its own: event 7's are 701 to 712.
class EventCountEdgesTest : public PanelWorld<ShellTest> {
 protected:
  EventCountEdgesTest() {
    const auto event = [](int id, EventCategory category) {
      return MstEventData{.eventId = id,
                          .eventCategory = ToInt(category),
                          .eventChapterId = 23,
                          .eventMissionGroupId = id,
                          .eventCoinId = 30101,
                          .startDatetime = TimeInDays(-1),
                          .endDatetime = TimeInDays(20)};
    };
    AddRows<MstEventData>(
        {event(kTower, EventCategory::Tower), event(kLarge, EventCategory::Large), event(kCoop, EventCategory::Coop)});
    for (const int id : kEvents) {
      std::vector<ORVFW::Mst::MstMissionData> missions;
      for (int mission = 1; mission <= kMissions; ++mission) {
        AddRows<ORVFW::Mst::MstEventMissionData>({{id, id * 100 + mission}});
        missions.push_back({.missionId = id * 100 + mission,
                            .missionType = ToInt(MissionType::EVENTTOTAL),
                            .denom = 1,
                            .endTime = TimeInDays(20)});
      }
      AddRows(missions);
    }
    BuildTables();
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    server.AlwaysAnswer<CoopInfoCmd>();
  }

  // The first `achieved` of the event's missions achieved, and every one of the other events'.
  void Achieve(int eventId, int achieved) {
    Protocol::MissionListResponse list;
    for (const int id : kEvents) {
      for (int mission = 1; mission <= kMissions; ++mission)
        list.missions.push_back(
            {.mission_id = id * 100 + mission, .mission_status = id != eventId || mission <= achieved});
    }
    server.Answer<MissionListCmd>(list);
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
  }

  // Made as the hub makes it, its help closed, and shown.
  template <class Panel>
  Panel& Build(int eventId) {
    Panel& panel = Node::CreatePanel("Panel", hub).Add<Panel>();
    panel.Init({.reqNextSequenceCB = Unowned([this] { ++shown; }),
                .chapterObject = left,
                .getTimeStampInSceneCB = Unowned([] { return TimeManager::Now(); })},
               {.eventData = DataManager::DmEvent().GetEventData(eventId), .pickedOnQuestTop = true});
    EXPECT_TRUE(RunUntil([this] { return shown > 0; }));
    EXPECT_TRUE(Answered());
    CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
    CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().GetNode().SetActive(false);
    panel.ViewRoot()->SetActive(true);
    return panel;
  }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& chapter = Node::CreatePanel("ChapterSelect", hub);
  Node& left = Node::CreatePanel("Left", chapter);
  Node& right = Node::CreatePanel("Right", chapter);
  int shown = 0;
};

TEST_F(EventCountEdgesTest, EachPanelsMissionBadgeCountsItsOwnEventsFromNoneToTheMost) {
  const struct {
    std::string_view what;
    int eventId;
    // Builds the panel, and gives the label of its badge's number.
    std::function<std::pair<EventPanel*, Ref<CguiTextCtrl>>()> build;
  } panels[] = {
      {"the tower's", kTower,
       [this] {
         auto& panel = Build<SelEventTowerCtrl>(kTower);
         return std::pair<EventPanel*, Ref<CguiTextCtrl>>{&panel, panel.GuiData()->eventSelect.Txt_Mission_Num};
       }},
      {"the large event's", kLarge,
       [this] {
         auto& panel = Build<SelEventLargeScaleCtrl>(kLarge);
         return std::pair<EventPanel*, Ref<CguiTextCtrl>>{&panel, panel.GuiData()->pointSelect.Txt_Mission_Num};
       }},
      {"the co-op's", kCoop,
       [this] {
         auto& panel = Build<SelEventCoopCtrl>(kCoop);
         return std::pair<EventPanel*, Ref<CguiTextCtrl>>{&panel, panel.GuiData()->mapSelect.Txt_Mission_Num};
       }},
  };
  for (const auto& [what, eventId, build] : panels) {
    shown = 0;
    const auto [panel, number] = build();
    ExpectCountEdges(
        what, kMissions,
        [&, eventId = eventId, panel = panel](int count) {
          Achieve(eventId, count);
          panel->UpdateDecoration();
          RunFrames(2);
        },
        [&, number = number] { return BadgeAt(*number->GetNode().Parent(), number->GetLabel()); });
  }
}

}  // namespace
