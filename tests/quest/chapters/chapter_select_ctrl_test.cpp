#include "quest/chapters/chapter_select_ctrl.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_event_entries.h"
#include "tests/quest/panel_requests.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/quest/i_map_data.h"

namespace {

using testing::ElementsAre;
using Category = QuestStaticChapter::Category;

class FakeHost : public ChapterSelectHost {
 public:
  Ref<Node> PointSelectPanel() const override { return pointSelect; }
  IMapData* MainStoryMap() const override { return map.get(); }
  std::vector<Ref<Node>> MapPoints() const override { return points; }
  void UpdateMainStoryMap(int chapterId, Category /*category*/, PointHandler /*pointHandler*/) override {
    redrawn.push_back(chapterId);
  }
  void ShowPointSelectCampaign(Category /*category*/, int /*chapterId*/) override {}
  Ref<CguiButtonCtrl> PointSelectDifficultButton() const override { return difficultButton; }
  std::pair<Ref<Node>, Ref<Node>> PointSelectDifficultFaces() const override { return {}; }
  Ref<MarkLockCtrl> PointSelectDifficultLock() const override { return nullptr; }
  Ref<CguiButtonCtrl> PointSelectChapterChangeButton() const override { return chapterChangeButton; }
  Ref<CguiButtonCtrl> PointSelectMissionButton() const override { return missionButton; }
  void OpenChapterChangeWindow(Category /*category*/, int /*count*/, int /*chapterId*/) override {}
  bool HasCharaStoryPanel() const override { return charaPanel; }
  int SelectCharaId() const override { return selectChara; }
  void SetSelectCharaId(int charaId) override { selectChara = charaId; }
  std::vector<int> DispCharaIds() const override { return shown; }
  std::vector<int> HaveCharaIds() const override { return held; }
  void RefreshCharaStoryList() override {}

  Ref<Node> pointSelect = Node::Create("PointSelect");
  bool charaPanel = false;
  int selectChara = 0;
  std::vector<int> shown;
  std::vector<int> held;
  std::vector<int> redrawn;
  // The main story's map and its points, one for each map of the chapter, once a test makes them.
  std::unique_ptr<IMapData> map;
  std::vector<Ref<Node>> points;
  Ref<CguiButtonCtrl> chapterChangeButton;
  Ref<CguiButtonCtrl> difficultButton;
  Ref<CguiButtonCtrl> missionButton;
};

// Arc 1 of the main story: chapter 1001 with maps 10011 to 10013 (hard twin 2001 with map 20011), chapter 1002 with map
// 10021; chapter 1003 has no map the player holds. Map 10014 is not released; it needs 20011's quest. Hard mode opens
// with the clear of 1001111.
class ChapterSelectCtrlTest : public ShellTest {
 protected:
  ChapterSelectCtrlTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 1001, .category = 1, .hardChapterId = 2001},
                                  {.chapterId = 1002, .category = 1},
                                  {.chapterId = 1003, .category = 1},
                                  {.chapterId = 2001, .category = 1}});
    AddRows<MstQuestMapData>({{.mapId = 10011, .chapterId = 1001, .mapName = "霧之森"},
                              {10012, 1001},
                              {10013, 1001},
                              {10014, 1001},
                              {10021, 1002},
                              {10031, 1003},
                              {20011, 2001}});
    std::vector<MstQuestQuestgroupData> groups;
    std::vector<MstQuestQuestoneData> quests;
    for (const int map : {10011, 10012, 10013, 10014, 10021, 10031, 20011}) {
      groups.push_back({.questGroupId = map * 10 + 1, .mapId = map, .titleName = "第1話"});
      quests.push_back({.questOneId = map * 100 + 11, .questGroupId = map * 10 + 1, .questOneName = "起點"});
    }
    quests[3].relQuestId1 = 2001111;
    // The twin's first quest needs the first quest of the chapter: the line's hard-mode release quest.
    quests[6].relQuestId1 = 1001111;
    AddRows(groups);
    AddRows(quests);
    BuildTables();
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1001111, .clear_num = 1},
                                                   {.quest_id = 1001211},
                                                   {.quest_id = 1001311},
                                                   {.quest_id = 1002111},
                                                   {.quest_id = 2001111}});
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    chapterSelect.emplace(Resources::Instantiate(kChapterSelectTemplate, panel));
    locationInfo.emplace(Resources::Instantiate(kLocationInfoTemplate, panel));
    sideStory.emplace(chapterSelect->root->At("Left/BrisaQuest"_path));
    state.selectData = MakeShared<QuestUtil::SelectData>(
        QuestUtil::SelectData{.chapterId = 1001, .mapId = 10011, .questCategory = Category::STORY});
    // The quest top's events, none of them in use: what shows beside an event's list comes from them.
    Node& top = Resources::Instantiate(kQuestTopTemplate, panel);
    questTop.emplace(top);
    events.emplace(state, panels, flow, schedule, *questTop);
    state.events = &*events;
    ctrl.emplace(state, *chapterSelect, *locationInfo, *sideStory, host, flow);
  }

  CguiButtonCtrl& Left() const { return *chapterSelect->Btn_Yaji_Left; }
  CguiButtonCtrl& Right() const { return *chapterSelect->Btn_Yaji_Right; }
  bool Shows(const CguiButtonCtrl& arrow) const { return arrow.GetNode().IsActive(); }

  QuestHubState state;
  HubPanels panels{state};
  HubMap map{state};
  HubFlow flow{state, map, panels};
  QuestScheduleWindowCtrl schedule;
  std::optional<QuestTop> questTop;
  std::optional<QuestEventEntries> events;
  // After the flow, which would take the panel requests otherwise.
  PanelRequests requests{state};
  FakeHost host;
  std::optional<ChapterSelect> chapterSelect;
  std::optional<LocationInfo> locationInfo;
  std::optional<SideStory> sideStory;
  std::optional<ChapterSelectCtrl> ctrl;
};

TEST_F(ChapterSelectCtrlTest, TheMapArrowsStopAtTheChaptersEnds) {
  ctrl->UpdateButtonLR();
  EXPECT_FALSE(Shows(Left()));
  EXPECT_TRUE(Shows(Right()));
  ctrl->OnClickButtonLR(Left());
  EXPECT_EQ(state.selectData->mapId, 10011);
  EXPECT_EQ(requests.last, chapterSelect->root);
  ctrl->OnClickButtonLR(Right());
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(state.selectData->mapId, 10013);
  EXPECT_TRUE(Shows(Left()));
  EXPECT_FALSE(Shows(Right()));
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(state.selectData->mapId, 10013);
}

TEST_F(ChapterSelectCtrlTest, AMapThatIsNotAmongTheChaptersLandsOnItsFirst) {
  for (CguiButtonCtrl* arrow : {&Left(), &Right()}) {
    state.selectData->mapId = 10021;
    ctrl->OnClickButtonLR(*arrow);
    EXPECT_EQ(state.selectData->mapId, 10011);
  }
  state.IsPlayingAnim = true;
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(state.selectData->mapId, 10011);
}

TEST_F(ChapterSelectCtrlTest, TheFriendArrowsWrapAndDoNothingOnAnEmptyList) {
  state.selectData->questCategory = Category::CHARA;
  host.charaPanel = true;
  host.selectChara = 1;
  ctrl->OnClickButtonLR(Left());  // No character is listed: nothing to step to.
  EXPECT_EQ(host.selectChara, 1);
  host.shown = {1, 4, 29};
  ctrl->OnClickButtonLR(Left());
  EXPECT_EQ(host.selectChara, 29);
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(host.selectChara, 1);
  host.held = {1};
  ctrl->UpdateButtonLR();
  EXPECT_TRUE(Shows(Left()));
  host.selectChara = 4;
  ctrl->UpdateButtonLR();
  EXPECT_FALSE(Shows(Right()));
}

TEST_F(ChapterSelectCtrlTest, TheChapterArrowsSkipNoChapterWithoutAPlayableMap) {
  ctrl->OnClickMapButtonLR(false);
  EXPECT_EQ(state.selectData->chapterId, 1002);
  EXPECT_EQ(state.selectData->mapId, 10021);
  ctrl->OnClickMapButtonLR(false);  // 1003 holds nothing the player may play.
  EXPECT_EQ(state.selectData->chapterId, 1002);
  ctrl->OnClickMapButtonLR(true);
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_EQ(state.selectData->mapId, 10013);
  EXPECT_THAT(host.redrawn, ElementsAre(1002, 1002, 1001));
}

TEST_F(ChapterSelectCtrlTest, APlayablePointOpensItsListAndAnotherTellsWhatOpensIt) {
  Node& point = Node::Create("10012");
  ctrl->OnClickButtonPointSelect(point);
  EXPECT_EQ(state.selectData->mapId, 10012);
  EXPECT_EQ(requests.last, chapterSelect->root);
  EXPECT_FALSE(state.gotoNextStepByTutorial);
  // In the quest guide, the choice of a point is the guide's next step.
  state.questArgs = MakeShared<SceneQuestArgs>();
  state.questArgs->tutorialSequence = TutorialUtil::Sequence::QUEST_GUIDE;
  ctrl->OnClickButtonPointSelect(point);
  EXPECT_TRUE(state.gotoNextStepByTutorial);

  requests.last = nullptr;
  Node& locked = Node::Create("10014");
  ctrl->OnClickButtonPointSelect(locked);
  EXPECT_EQ(state.selectData->mapId, 10012);
  EXPECT_FALSE(requests.last);
  const CmnReleaseConditionWindowCtrl& window = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return window.Window().FinishedOpen(); }));
  EXPECT_EQ(window.Window().m_TitleText->Text(), "解放條件");
}

TEST_F(ChapterSelectCtrlTest, TheLocationBoxNamesTheMapAndMarksAHardChapter) {
  ctrl->UpdateLocation();
  EXPECT_EQ(locationInfo->location[0].Txt_Location->Text(), "霧之森");
  EXPECT_TRUE(locationInfo->location[0].baseObj->IsActive());
  EXPECT_FALSE(locationInfo->location[1].baseObj->IsActive());
  EXPECT_FALSE(locationInfo->Mark_Hard->IsActive());
  *state.selectData = {.chapterId = 2001, .mapId = 20011, .questCategory = Category::STORY};
  ctrl->UpdateLocation();
  EXPECT_TRUE(locationInfo->Mark_Hard->IsActive());
}

TEST_F(ChapterSelectCtrlTest, TheDifficultyButtonsShowOnlyForTheMainStory) {
  ctrl->difficulty.selectDifficultCount = 3;
  ctrl->SwitchDifficultButton();
  EXPECT_TRUE(chapterSelect->Btn_Sel_Difficult->GetNode().IsActive());
  EXPECT_FALSE(chapterSelect->Btn_SortFilterOnOff->GetNode().IsActive());  // Hard mode has no filter.
  EXPECT_TRUE(chapterSelect->Mode_Hard->IsActive());
  state.selectData->questCategory = Category::SIDE_STORY;
  ctrl->SwitchDifficultButton();
  EXPECT_FALSE(chapterSelect->Btn_Sel_Difficult->GetNode().IsActive());
  EXPECT_TRUE(chapterSelect->Btn_SortFilterOnOff->GetNode().IsActive());
  EXPECT_EQ(ctrl->difficulty.selectDifficultCount, 3);
}

TEST_F(ChapterSelectCtrlTest, TheChapterSelectsDifficultyButtonKeepsTheMapsPlace) {
  state.selectData->mapId = 10012;
  ctrl->OnClickChapterSelectDifficult();
  EXPECT_EQ(state.selectData->chapterId, 2001);
  EXPECT_EQ(state.selectData->mapId, 20011);  // The twin has one map.
  ctrl->OnClickChapterSelectDifficult();
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_EQ(state.selectData->mapId, 10011);
}

TEST_F(ChapterSelectCtrlTest, TheDifficultyLockOpensOnceTheReleaseQuestIsCleared) {
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  MarkLockCtrl& lock = *chapterSelect->markLock;
  Node& button = chapterSelect->Btn_Sel_Difficult->GetNode();
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1001111}, {.quest_id = 2001111}});
  ctrl->SetupDifficultLock(lock, button);
  RunFrames(60);
  EXPECT_TRUE(lock.IsActive());
  EXPECT_FALSE(chapterSelect->Btn_Sel_Difficult->ActEnable());

  // Already in a hard chapter, or not: only the clear counts.
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1001111, .clear_num = 1}, {.quest_id = 2001111}});
  ctrl->SetupDifficultLock(lock, button);
  ASSERT_TRUE(RunUntil([&] { return !lock.IsActive(); }, 300));
  EXPECT_TRUE(chapterSelect->Btn_Sel_Difficult->ActEnable());
}

// The main story's point select: its car stands on the chosen map's point, and its buttons lead to the missions or
// switch the difficulty.
TEST_F(ChapterSelectCtrlTest, ThePointSelectsCarFollowsTheMapAndItsButtonsLeadOn) {
  Node& mapRoot = Node::Create("Map");
  host.map = std::make_unique<IMapData>(mapRoot, IMapData::CreateCarObjList(mapRoot));
  ASSERT_TRUE(host.map->mapCar);
  for (int point = 0; point < 3; ++point) {
    host.points.push_back(Node::Create(std::to_string(10011 + point), mapRoot));
    host.points.back()->SetPosition({100.0F * static_cast<float>(point + 1), 40, 0});
  }
  const auto carAt = [&] { return host.map->mapCar->GetNode().Position(); };
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(carAt(), host.points[1]->Position());
  ctrl->OnClickButtonPointSelect(*host.points[2]);
  EXPECT_EQ(carAt(), host.points[2]->Position());

  // The chapter select's buttons stand in for the point select's, which the host owns.
  host.chapterChangeButton = chapterSelect->Btn_Info;
  host.missionButton = chapterSelect->Btn_Mission;
  host.difficultButton = chapterSelect->Btn_Sel_Difficult;
  ctrl->OnClickButtonPointSelect(*host.missionButton);
  EXPECT_EQ(state.requestNextScene, SceneName::SceneMission);
  const auto missions = state.requestNextSceneArgs.As<MissionOpenParam>();
  ASSERT_TRUE(missions);
  EXPECT_EQ(missions->returnSceneName, SceneName::SceneQuest);
  const auto back = missions->resultNextSceneArgs.As<SceneQuestArgs>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->initialMap);
  EXPECT_EQ(back->category, Category::STORY);

  // The hard twin's map is found as the point select shows again; back on normal, the map left is chosen again.
  ctrl->OnClickButtonPointSelect(*host.difficultButton);
  EXPECT_EQ(state.selectData->chapterId, 2001);
  EXPECT_EQ(requests.last, host.pointSelect);
  requests.last = nullptr;
  ctrl->OnClickButtonPointSelect(*host.difficultButton);
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_EQ(state.selectData->mapId, 10013);
  EXPECT_EQ(requests.last, host.pointSelect);
}

}  // namespace
