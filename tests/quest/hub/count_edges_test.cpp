// The quest hub's counts at their edges, none, one and the most: the badges of the missions achieved and not yet
// received, the event's on the chapter select and every one on the main story's point select.
#include "tests/support/ui/count_edges.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "quest/hub/quest_hub.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/scene_quest.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"

namespace {

// A wild-release event with as many missions of its own as the badge shows at most.
constexpr int kEvent = 77;
constexpr int kMissions = 12;
constexpr int kWildRelease = 7;
// A daily mission, achieved too, that the event's badge does not count.
constexpr int kDaily = kMissions + 1;

class HubCountEdgesTest : public ShellTest {
 protected:
  HubCountEdgesTest() {
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = kWildRelease,
                                        .eventMissionGroupId = kEvent,
                                        .endDatetime = TimeInDays(9)}});
    AddRows(Missions(MissionType::EVENTTOTAL, kMissions, TimeInDays(9)));
    for (int mission = 1; mission <= kMissions; ++mission)
      AddRows<ORVFW::Mst::MstEventMissionData>({{kEvent, mission}});
    AddRows<ORVFW::Mst::MstMissionData>(
        {{.missionId = kDaily, .missionType = ToInt(MissionType::DAILY), .denom = 1, .endTime = TimeInDays(9)}});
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

  // The first `achieved` of the event's missions achieved and not received, the rest under way, and the daily one
  // achieved, as the mission list answers.
  void Achieve(int achieved) {
    Protocol::MissionListResponse list = MissionsAchieved(achieved, kMissions);
    list.missions.push_back({.mission_id = kDaily, .mission_status = 1});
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

// The main story's point select, as the hub builds it, and the daily missions that its badge counts with the rest.
class MainStoryCountEdgesTest : public ShellTest {
 protected:
  MainStoryCountEdgesTest() {
    AddRows(Missions(MissionType::DAILY, kMissions, TimeInDays(9)));
    BuildTables();
    SelMainStoryCtrl::InitParam init;
    init.prefabPath = pointSelect;
    init.getSelectDataCB = Unowned([this] { return selection; });
    init.checkQuestTopCB = Unowned([] { return false; });
    init.getSelectDifficultCountCB = Unowned([] { return 0; });
    panel.Init(std::move(init), {});
    panel.GuiData()->pointSelect.baseObj->SetActive(true);
  }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& pointSelect = Resources::Instantiate("SceneQuest/GUI/Prefab/PointSelect", hub);
  SelMainStoryCtrl& panel = Node::CreatePanel("SelMainStoryCtrl", hub).Add<SelMainStoryCtrl>();
  Shared<QuestUtil::SelectData> selection = MakeShared<QuestUtil::SelectData>();
};

// The hub tells the panel of each change of the count, as a clear or a mission's answer brings it.
TEST_F(MainStoryCountEdgesTest, ThePointSelectsMissionBadgeShowsNoneOneAndTheMost) {
  const SelMainStoryCtrl::GuiPointSelect& gui = panel.GuiData()->pointSelect;
  ExpectCountEdges(
      "the missions achieved", kMissions,
      [&](int count) {
        server.Answer<MissionListCmd>(MissionsAchieved(count, kMissions));
        DataManager::DmMission().RequestGetMissionList();
        ASSERT_TRUE(Answered());
        panel.UpdateMission();
        RunFrames(2);
      },
      [&] { return BadgeAt(*gui.Mission_Badge, gui.Txt_Mission_Num->GetLabel()); });
}

}  // namespace
