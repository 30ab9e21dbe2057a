#include "quest/chapters/chapter_select_ctrl.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/chapters/story_lines.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_event_entries.h"
#include "tests/quest/panel_requests.h"
#include "tests/quest/part_stepper.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using testing::ElementsAre;
using Category = QuestStaticChapter::Category;
using ORVFW::Mst::MstCharaData;

// The chapter select over the hub's real parts: the main screen, whose panels the hub makes (the point select with the
// main story's map, the friend list), the map that loads into the map box, the chapter window and the quest top's
// events. A test adds its world's rows to its base, builds the tables and then the parts.
template <class Base>
class ChapterSelectParts : public Base {
 protected:
  void BuildParts() {
    Node& mainScreen = Resources::Instantiate(QuestHubGui::kPlaces[0].templatePath);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, mainScreen, false);
    gui.emplace(mainScreen);
    state.guiData = &*gui;
    state.mapBoxObject = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MAP_BOX");
    chapterSelect = &gui->chapterSelect;
    locationInfo = &gui->locationInfo;
    sideStory = &gui->sideStory;
    // The quest top's events, none of them in use: what shows beside an event's list comes from them.
    events.emplace(state, panels, flow, schedule, gui->questTop);
    state.events = &*events;
    showings.emplace(state, GuiChapterChange(CanvasManager::HdlQuestWindowCtrl().At("ChapterChange"_path)), panels, map,
                     state.difficulty);
    chapterWindow.emplace(state, *showings);
    chapterWindow->InitChapterWindow();
    ctrl.emplace(state, *chapterSelect, *locationInfo, *sideStory, panels, *chapterWindow, flow);
    // As the hub wires them: the loaded map is drawn by the chapter select, with its point taps.
    panels.chapters = &*ctrl;
    map.onMapReady = {&panels, &HubPanels::UpdateMapdata};
    frame.emplace(std::initializer_list<ScenePart*>{&map, &*showings});
    PartStepper::Walk(*frame);
    // The chapter select shows with its location box, as its in clip leaves them.
    gui->SwitchSelector({.nextObj = gui->chapterSelectRoot, .selectData = state.selectData});
    locationInfo->root->SetActive(true);
  }

  // The main story's point select with the line's map loaded and drawn for the selection.
  [[nodiscard]] bool LoadPointSelect() {
    // The map is the sample content's, served as the game is.
    assets.emplace().Start(this->clock);
    panels.InitMainStory();
    map.StartMapInstantiation(std::string(StoryLines::GetMainStoryMapPath(state.selectData->questCategory)));
    return this->RunUntil([this] { return !map.IsInstantiating() && panels.MainStoryMapData(); });
  }
  // Shows the point select over its map, with the map's touches, as the hub's panel change does.
  void ShowPointSelect() {
    map.SetActiveQuestMapData(true);
    gui->SwitchSelector({.nextObj = PointSelect().baseObj,
                         .currentObj = gui->questTopRoot,
                         .isMapNeedQuest = true,
                         .touchRegistCb = {&map, &HubMap::OnRegistTouchMove},
                         .touchReleaseCb = {&map, &HubMap::OnReleaseTouchMove},
                         .releaseRegistCb = {&map, &HubMap::OnRegistTouchRelease},
                         .releaseReleaseCb = {&map, &HubMap::OnReleaseTouchRelease},
                         .startRegistCb = {&map, &HubMap::OnRegistTouchStart},
                         .startReleaseCb = {&map, &HubMap::OnReleaseTouchStart},
                         .mapDataGameObj = panels.MainStoryMapData(),
                         .pointSelectObj = PointSelect().baseObj,
                         .selectData = state.selectData});
    this->RunFrames(3);
  }
  const SelMainStoryCtrl::GuiPointSelect& PointSelect() const { return state.selMainStoryCtrl->GuiData()->pointSelect; }
  SelMainStoryCtrl::GuiMapData& MapData() const { return *state.selMainStoryCtrl->MapData(); }
  // The names of the map's points, which are their maps' ids once drawn.
  std::vector<std::string> PointNames() const {
    return Select(MapData().mapPointList,
                  [](const SelMainStoryCtrl::MapPoint& point) { return point.pointObj->Name(); });
  }

  // The car stands on a point: the same place, but for the rounding of its move onto the chapter's map.
  static bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3F && std::abs(a.y - b.y) < 1e-3F && std::abs(a.z - b.z) < 1e-3F;
  }
  CguiButtonCtrl& Left() const { return *chapterSelect->Btn_Yaji_Left; }
  CguiButtonCtrl& Right() const { return *chapterSelect->Btn_Yaji_Right; }
  static bool Shows(const CguiButtonCtrl& arrow) { return arrow.GetNode().IsActive(); }

  QuestHubState state;
  std::optional<QuestHubGui> gui;
  HubPanels panels{state};
  HubMap map{state};
  HubFlow flow{state, map, panels};
  QuestScheduleWindowCtrl schedule;
  std::optional<QuestEventEntries> events;
  std::optional<ChapterChangeEffects> showings;
  std::optional<HubChapterHost> chapterWindow;
  // After the flow, which would take the panel requests otherwise.
  PanelRequests requests{state};
  // The main screen's.
  ChapterSelect* chapterSelect = nullptr;
  LocationInfo* locationInfo = nullptr;
  SideStory* sideStory = nullptr;
  std::optional<ChapterSelectCtrl> ctrl;
  std::optional<ServedAssets> assets;
  // After the parts, so that it goes first.
  std::optional<ScenePartList> frame;
};

// Arc 1 of the main story: chapter 1001 with maps 10011 to 10013 (hard twin 2001 with map 20011), chapter 1002 with map
// 10021; chapter 1003 has no map the player holds. Map 10014 is not released; it needs 20011's quest. Hard mode opens
// with the clear of 1001111. The two chapters are the first two of the line's map.
class ChapterSelectCtrlTest : public ChapterSelectParts<ShellTest> {
 protected:
  ChapterSelectCtrlTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 1001, .category = 1, .mapPath = "MainStory_01", .hardChapterId = 2001},
                                  {.chapterId = 1002, .category = 1, .mapPath = "MainStory_02"},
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
    state.selectData = MakeShared<QuestUtil::SelectData>(
        QuestUtil::SelectData{.chapterId = 1001, .mapId = 10011, .questCategory = Category::STORY});
    BuildParts();
  }
};

TEST_F(ChapterSelectCtrlTest, TheMapArrowsStopAtTheChaptersEnds) {
  // The friend list, made on an earlier press, leaves the story's arrows alone.
  CanvasManager::HdlOpenWindowSortFilter().Initialize();
  panels.InitCharaQuest();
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

TEST_F(ChapterSelectCtrlTest, TheChapterArrowsSkipNoChapterWithoutAPlayableMap) {
  ASSERT_TRUE(LoadPointSelect());
  ASSERT_THAT(PointNames(), ElementsAre("10011", "10012", "10013"));
  ctrl->OnClickMapButtonLR(false);
  // The point select's map shows the chapter, with the car on its last playable map.
  ASSERT_FALSE(PointNames().empty());
  EXPECT_EQ(PointNames().front(), "10021");
  EXPECT_TRUE(Near(MapData().mapCar->GetNode().Position(), MapData().mapPointList.front().pointObj->Position()));
  EXPECT_EQ(state.selectData->chapterId, 1002);
  EXPECT_EQ(state.selectData->mapId, 10021);
  ctrl->OnClickMapButtonLR(false);  // 1003 holds nothing the player may play.
  EXPECT_EQ(state.selectData->chapterId, 1002);
  ctrl->OnClickMapButtonLR(true);
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_EQ(state.selectData->mapId, 10013);
  EXPECT_THAT(PointNames(), ElementsAre("10011", "10012", "10013"));
  EXPECT_TRUE(Near(MapData().mapCar->GetNode().Position(), MapData().mapPointList.at(2).pointObj->Position()));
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
  // The padlock and what opens hard mode stand beside the button's face, which still names the mode.
  ASSERT_FALSE(lock.GetText().empty());
  EXPECT_TRUE(button.At("BaseImage/Mode_Normal/Text"_path).IsActiveInHierarchy());
  EXPECT_THAT(window_look::WordsUnder(lock.GetNode()), testing::IsEmpty());

  // Already in a hard chapter, or not: only the clear counts. The lock then is simply gone: the presentation after
  // the clear has announced hard mode, so the chapter select plays no unlock of its own and stores nothing.
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1001111, .clear_num = 1}, {.quest_id = 2001111}});
  ctrl->SetupDifficultLock(lock, button);
  RunFrames(2);
  EXPECT_FALSE(lock.IsActive());
  EXPECT_TRUE(chapterSelect->Btn_Sel_Difficult->ActEnable());
  RunFrames(120);
  EXPECT_TRUE(server.Requests<NewFlgUpdateCmd>().empty());
}

// The main story's point select: its car stands on the chosen map's point, a tap on a point chooses its map, and its
// buttons open the chapter window, lead to the missions or switch the difficulty.
TEST_F(ChapterSelectCtrlTest, ThePointSelectsCarFollowsTheMapAndItsButtonsLeadOn) {
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  ASSERT_TRUE(LoadPointSelect());
  const auto carAt = [&] { return MapData().mapCar->GetNode().Position(); };
  const auto pointAt = [&](int index) { return MapData().mapPointList.at(index).pointObj->Position(); };
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(state.selectData->mapId, 10012);
  EXPECT_TRUE(Near(carAt(), pointAt(1)));
  // The first point is on the screen, as the map opens on the chapter's start.
  requests.last = nullptr;
  ShowPointSelect();
  Tap(*MapData().mapPointList.at(0).pointRtf);
  EXPECT_EQ(state.selectData->mapId, 10011);
  EXPECT_TRUE(Near(carAt(), pointAt(0)));
  EXPECT_EQ(requests.last, chapterSelect->root);
  ctrl->OnClickButtonLR(Right());
  ctrl->OnClickButtonLR(Right());
  EXPECT_TRUE(Near(carAt(), pointAt(2)));

  ctrl->OnClickButtonPointSelect(*PointSelect().Btn_Mission);
  EXPECT_EQ(state.requestNextScene, SceneName::SceneMission);
  const auto missions = state.requestNextSceneArgs.As<MissionOpenParam>();
  ASSERT_TRUE(missions);
  EXPECT_EQ(missions->returnSceneName, SceneName::SceneQuest);
  const auto back = missions->resultNextSceneArgs.As<SceneQuestArgs>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->initialMap);
  EXPECT_EQ(back->category, Category::STORY);

  // While the difficulty button's lock shows, its press tells what opens hard mode; the lock opens as the hub plays
  // its unlock, its release quest being cleared.
  const Ref<Node> pointSelect = PointSelect().baseObj;
  ASSERT_TRUE(PointSelect().markLock->IsActive());
  requests.last = nullptr;
  ctrl->OnClickButtonPointSelect(*PointSelect().Btn_Sel_Difficult);
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_FALSE(requests.last);
  const CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return conditions.Window().FinishedOpen(); }));
  EXPECT_EQ(conditions.Window().m_TitleText->Text(), "解放條件");
  panels.ReleasePointSelectDifficulty("1章第1話通關");
  ASSERT_TRUE(RunUntil([&] { return !PointSelect().markLock->IsActive(); }, 300));

  // The hard twin's map is found as the point select shows again; back on normal, the map left is chosen again.
  ctrl->OnClickButtonPointSelect(*PointSelect().Btn_Sel_Difficult);
  EXPECT_EQ(state.selectData->chapterId, 2001);
  EXPECT_EQ(requests.last, pointSelect);
  requests.last = nullptr;
  ctrl->OnClickButtonPointSelect(*PointSelect().Btn_Sel_Difficult);
  EXPECT_EQ(state.selectData->chapterId, 1001);
  EXPECT_EQ(state.selectData->mapId, 10013);
  EXPECT_EQ(requests.last, pointSelect);

  // The chapter button opens the hub's chapter window on the line's chapter, whose decision plays the change to it.
  ctrl->OnClickButtonPointSelect(*PointSelect().Btn_ChapterChange);
  RunFrames(30);
  EXPECT_FALSE(showings->chapterChangeEffect);
  EXPECT_TRUE(chapterWindow->OnQuestChapterChangeWindow(1));
  EXPECT_TRUE(showings->chapterChangeEffect);
}

// The character stories: the partner and her variant own a story map each, the hero has one but is still to meet.
class ChapterSelectFriendsTest : public ChapterSelectParts<CharaWorld> {
 protected:
  ChapterSelectFriendsTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 31, .category = 3}});
    AddRows<MstQuestMapData>({{311, 31}, {312, 31}, {313, 31}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 3111, .mapId = 311, .relCharaId = kPartner},
                                     {.questGroupId = 3121, .mapId = 312, .relCharaId = kPartnerVariant},
                                     {.questGroupId = 3131, .mapId = 313, .relCharaId = kHero}});
    AddRows<MstQuestQuestoneData>({{31111, 3111}, {31211, 3121}, {31311, 3131}});
    // Every friend may show while she is to meet.
    std::vector<MstCharaData> charas = Select(mst.GetMst<MstCharaData>(), [](const auto& row) {
      MstCharaData open = *row;
      open.endTime = ServerTimeInDays(30);
      return open;
    });
    mst.cacheMst(MstTable(std::move(charas)));
    BuildTables();
    InstallShell();
    // As the start-up does once the user flags are in.
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 31111}, {.quest_id = 31211}, {.quest_id = 31311}});
    state.selectData = MakeShared<QuestUtil::SelectData>(
        QuestUtil::SelectData{.chapterId = 31, .mapId = 311, .questCategory = Category::CHARA});
    RunFrames();
    BuildParts();
  }

  // The hub's friend list, made over the friends the player holds by then.
  SelCharaStoryCtrl& OpenFriends() {
    panels.InitCharaQuest();
    RunFrames(3);
    return *state.selCharaStoryCtrl;
  }
  static std::vector<int> Ids(const SelCharaStoryCtrl::CharaList& list) {
    return Select(list, [](const Shared<CharaPackData>& chara) { return chara->id; });
  }
};

// The location box's button opens the chosen friend's details, as first met for one still to meet; no other button
// opens them.
TEST_F(ChapterSelectFriendsTest, TheLocationButtonOpensTheChosenFriendsDetails) {
  Own({.chara_id = kPartner, .level = 1});
  Own({.chara_id = kPartnerVariant, .level = 1});
  SelCharaStoryCtrl& friends = OpenFriends();
  CharaWindowCtrl& window = CanvasManager::HdlCharaWindowCtrl();
  friends.SelectCharaId = kPartnerVariant;
  ctrl->OnClickButtonLocation(*chapterSelect->Btn_Info);
  RunFrames(5);
  EXPECT_FALSE(window.IsActive());
  for (const int chosen : {kPartnerVariant, kHero}) {
    friends.SelectCharaId = chosen;
    ctrl->OnClickButtonLocation(*locationInfo->Btn_MoreInfo);
    ASSERT_TRUE(RunUntil([&] { return window.IsActive() && window.FinishedOpen(); })) << chosen;
    ASSERT_TRUE(window.CurrentChara());
    EXPECT_EQ(window.CurrentChara()->id, chosen);
    window.Close();
    ASSERT_TRUE(RunUntil([&] { return !window.IsActive(); })) << chosen;
  }
}

TEST_F(ChapterSelectFriendsTest, TheFriendArrowsDoNothingWhileNoFriendIsListed) {
  SelCharaStoryCtrl& friends = OpenFriends();
  ASSERT_TRUE(friends.OriginalDispCharaPackList().empty());
  friends.SelectCharaId = kHero;
  ctrl->OnClickButtonLR(Left());
  EXPECT_EQ(friends.SelectCharaId, kHero);
  EXPECT_FALSE(requests.last);
  ctrl->UpdateButtonLR();
  EXPECT_FALSE(Shows(Left()));
  EXPECT_FALSE(Shows(Right()));
}

// The arrows step through the listed friends and wrap; the empty pack that fills the grid's last row is none of them.
// A friend still to meet has no arrows.
TEST_F(ChapterSelectFriendsTest, TheFriendArrowsWrapOverTheListedFriendsOnly) {
  Own({.chara_id = kPartner, .level = 1});
  Own({.chara_id = kPartnerVariant, .level = 1});
  SelCharaStoryCtrl& friends = OpenFriends();
  const std::vector<int> listed = Ids(friends.OriginalDispCharaPackList());
  ASSERT_THAT(listed, testing::UnorderedElementsAre(kPartner, kPartnerVariant));
  ASSERT_EQ(friends.DispCharaPackList().size(), 3U) << "filled up to a whole row";
  const auto mapOf = [](int charaId) { return charaId == kPartner ? 311 : 312; };

  friends.SelectCharaId = listed[0];
  ctrl->OnClickButtonLR(Left());
  EXPECT_EQ(friends.SelectCharaId, listed[1]);
  EXPECT_EQ(state.selectData->mapId, mapOf(listed[1]));
  EXPECT_EQ(requests.last, chapterSelect->root);
  ctrl->OnClickButtonLR(Right());
  ctrl->OnClickButtonLR(Right());
  EXPECT_EQ(friends.SelectCharaId, listed[1]) << "past the last friend, not onto the empty pack";
  EXPECT_EQ(state.selectData->mapId, mapOf(listed[1]));
  EXPECT_TRUE(Shows(Left()));
  EXPECT_TRUE(Shows(Right()));

  friends.SelectCharaId = kHero;
  ctrl->UpdateButtonLR();
  EXPECT_FALSE(Shows(Left()));
  EXPECT_FALSE(Shows(Right()));
}

}  // namespace
