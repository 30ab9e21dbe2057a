// The quest hub's counts at their edges, none, one and the most: the chapter select's badge of the event's missions
// achieved and not yet received.
#include "tests/support/ui/count_edges.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "data/user/data_manager_user_info.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "quest/hub/quest_hub.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/scene_quest.h"
#include "tests/support/ui/shell_test.h"

namespace {

// A wild-release event with as many missions of its own as the badge shows at most.
constexpr int kEvent = 77;
constexpr int kMissions = 12;
constexpr int kWildRelease = 7;

class HubCountEdgesTest : public ShellTest {
 protected:
  HubCountEdgesTest() {
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = kWildRelease,
                                        .eventMissionGroupId = kEvent,
                                        .endDatetime = TimeInDays(9)}});
    for (int mission = 1; mission <= kMissions; ++mission) {
      AddRows<ORVFW::Mst::MstMissionData>({{.missionId = mission,
                                            .missionType = ToInt(MissionType::EVENTTOTAL),
                                            .denom = 1,
                                            .endTime = TimeInDays(9)}});
      AddRows<ORVFW::Mst::MstEventMissionData>({{kEvent, mission}});
    }
    BuildTables();
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<QuestCmd>({});
    SceneTable::Current().Add<SceneQuest, SceneQuestArgs>(SceneName::SceneQuest);
    Enter(SceneName::SceneHome);
  }

  static QuestHub& Hub() { return dynamic_cast<SceneQuest&>(*SceneManager::Instance()->CurrentScene()).Hub(); }

  // The event's chapter select, as the hub shows it for the event's quests.
  void EnterChapterSelect() {
    SceneManager::Instance()->SetNextScene(SceneName::SceneQuest);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneQuest;
    }));
    QuestHubState& state = Hub().State();
    state.events->currentEnableEventData = DataManager::DmEvent().GetEventData(kEvent);
    ASSERT_TRUE(state.events->currentEnableEventData);
    Hub().Panels().Request(quest_hub::HubPanelId::kChapterSelect);
    ASSERT_TRUE(RunUntil([&] {
      return state.status() == QuestHubState::Status::POLLING_REQUEST && !state.IsPlayingAnim &&
             state.currentSequence == state.guiData->chapterSelectRoot;
    }));
  }

  // The first `achieved` missions achieved and not received, the rest under way, as the mission list answers.
  void Achieve(int achieved) {
    Protocol::MissionListResponse list;
    for (int mission = 1; mission <= kMissions; ++mission) {
      list.missions.push_back({.mission_id = mission, .mission_status = mission <= achieved ? 1 : 0});
    }
    server.Answer<MissionListCmd>(list);
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    ASSERT_EQ(DataManager::DmMission().GetUserClearEventMissionNum(kEvent), achieved);
    RunFrames(2);
  }
};

TEST_F(HubCountEdgesTest, TheChapterSelectsMissionBadgeShowsNoneOneAndTheMost) {
  ASSERT_NO_FATAL_FAILURE(EnterChapterSelect());
  const ChapterSelect& chapterSelect = Hub().State().guiData->chapterSelect;
  ExpectCountEdges(
      "the event's missions achieved", kMissions, [&](int count) { Achieve(count); },
      [&] { return BadgeAt(*chapterSelect.Mission_Badges, chapterSelect.Txt_Mission_Num->GetLabel()); });
}

}  // namespace
