#include "quest/hub/scene_quest.h"

#include <gmock/gmock.h>

#include "app/wiring.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/zip_archive.h"
#include "engine/ui/canvas.h"
#include "net/protocol/gacha.h"
#include "net/protocol/player.h"
#include "quest/hub/quest_hub.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/event_panel.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

constexpr int kBattleQuest = 41;
constexpr int kStoryOnlyQuest = 42;
constexpr int kStoryOnlyWithoutStory = 43;
// A story-only quest of a friend's story, whose chapter, map and group the fixture adds.
constexpr int kFriendsQuest = 44;
constexpr int kFriend = 29;

// A scene that keeps the record that it was entered with.
class RecordingScene : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  static inline Shared<SceneArgs> received;
};

class SceneQuestTest : public ShellTest {
 protected:
  SceneQuestTest() {
    auto& quests = DataManager::DmQuest().QuestStaticData->oneDataMap;
    const auto add = [&](ORVFW::Mst::MstQuestQuestoneData row) {
      quests[row.questOneId] = MakeShared<QuestStaticQuestOne>(row);
    };
    add({.questOneId = kBattleQuest, .questGroupId = 9});
    add({.questOneId = kStoryOnlyQuest, .questGroupId = 9, .scenarioBeforeId = "Main/Before", .storyOnly = 1});
    add({.questOneId = kStoryOnlyWithoutStory, .questGroupId = 9, .storyOnly = 1});
    add({.questOneId = kFriendsQuest, .questGroupId = 6003011, .storyOnly = 1});
    QuestStaticData& statics = *DataManager::DmQuest().QuestStaticData;
    statics.groupDataMap[6003011] = MakeShared<QuestStaticQuestGroup>(
        ORVFW::Mst::MstQuestQuestgroupData{.questGroupId = 6003011, .mapId = 600301, .relCharaId = kFriend});
    statics.mapDataMap[600301] =
        MakeShared<QuestStaticMap>(ORVFW::Mst::MstQuestMapData{.mapId = 600301, .chapterId = 6003});
    statics.chapterDataMap[6003] = MakeShared<QuestStaticChapter>(
        ORVFW::Mst::MstQuestChapterData{.chapterId = 6003, .category = ToInt(QuestStaticChapter::Category::CHARA)});
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
    // The bar asks for the gachas when it is set up.
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<QuestCmd>({});
    SceneTable::Current().Add<SceneQuest, SceneQuestArgs>(SceneName::SceneQuest);
    SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
    SceneTable::Current().Add<RecordingScene, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    SceneTable::Current().Add<RecordingScene, SceneScenarioArgs>(SceneName::SceneScenario);
    RecordingScene::received = nullptr;
    Enter(SceneName::SceneHome);
  }

  void EnterHub(Shared<SceneQuestArgs> args = nullptr) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneQuest, args);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneQuest;
    }));
    RunFrames(30);
  }
  static QuestHub& Hub() { return dynamic_cast<SceneQuest&>(*SceneManager::Instance()->CurrentScene()).Hub(); }
  bool LeftFor(SceneName scene) {
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }
};

TEST_F(SceneQuestTest, EnteringWithoutArgumentsShowsTheQuestTopAndAsksForTheQuestsOnce) {
  const DateTime before = TimeManager::Now();
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  EXPECT_EQ(server.Requests<QuestCmd>().size(), 1U);
  const QuestHubState& state = Hub().State();
  EXPECT_EQ(state.currentSequence, state.guiData->questTopRoot);
  EXPECT_TRUE(state.guiData->questTopRoot->IsActive());
  EXPECT_FALSE(state.guiData->chapterSelectRoot->IsActive());
  EXPECT_EQ(CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text(), "選擇關卡模式");
  EXPECT_GE(state.TimeStampInScene, before);
  EXPECT_LE(state.TimeStampInScene, TimeManager::Now());
}

TEST_F(SceneQuestTest, BackFromPartySelectionAsksNothing) {
  auto args = MakeShared<SceneQuestArgs>();
  args->recordCameSceneName = SceneName::SceneBattleSelector;
  ASSERT_NO_FATAL_FAILURE(EnterHub(args));
  EXPECT_TRUE(server.Requests<QuestCmd>().empty());
  EXPECT_EQ(Hub().State().questArgs, args);
}

TEST_F(SceneQuestTest, AQuestGoesToPartySelectionWithTheWayBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  Hub().Flow().QuestButtonCallback(kBattleQuest);
  Hub().Flow().QuestButtonCallback(kStoryOnlyQuest);  // A second choice during the hand-off is ignored.
  ASSERT_TRUE(LeftFor(SceneName::SceneBattleSelector));
  const auto selector = RecordingScene::received.As<SceneBattleSelectorArgs>();
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->selectQuestOneId, kBattleQuest);
  EXPECT_TRUE(selector->destroyQuestMapDataCB);
  EXPECT_TRUE(selector->setActiveQuestMapDataCB);
}

TEST_F(SceneQuestTest, AStoryOnlyQuestWithABeforeStoryGoesToTheStoryScene) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  Hub().Flow().QuestButtonCallback(kStoryOnlyQuest);
  ASSERT_TRUE(LeftFor(SceneName::SceneScenario));
  const auto story = RecordingScene::received.As<SceneScenarioArgs>();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->scenarioName, "Main/Before");
  EXPECT_EQ(story->storyType, TellsStory::kBeforeQuest);
  EXPECT_EQ(story->questId, kStoryOnlyQuest);
  EXPECT_EQ(story->nextSceneName, SceneName::SceneQuest);
  const auto hub = story->nextSceneArgs.As<SceneQuestArgs>();
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->selectQuestOneId, kStoryOnlyQuest);
  ASSERT_TRUE(hub->justBeforeBattle);
  EXPECT_EQ(hub->justBeforeBattle->playQuestId, kStoryOnlyQuest);
  EXPECT_EQ(hub->justBeforeBattle->endStatus, DataManagerQuest::BattleEndStatus::CLEAR);
  EXPECT_TRUE(hub->justBeforeBattle->isFirstClear) << "the player has no progress record of it";
}

TEST_F(SceneQuestTest, AStoryOnlyQuestWithoutABeforeStoryGoesToPartySelection) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  Hub().Flow().QuestButtonCallback(kStoryOnlyWithoutStory);
  ASSERT_TRUE(LeftFor(SceneName::SceneBattleSelector));
  EXPECT_EQ(RecordingScene::received.As<SceneBattleSelectorArgs>()->selectQuestOneId, kStoryOnlyWithoutStory);
}

TEST_F(SceneQuestTest, TheReturnButtonOfTheQuestTopLeavesHome) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  ASSERT_TRUE(LeftFor(SceneName::SceneHome));
  EXPECT_FALSE(RecordingScene::received);
}

TEST_F(SceneQuestTest, EachVisitStartsAfreshAndKeepsTheSelection) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const Shared<QuestUtil::SelectData> selection = Hub().State().selectData;
  selection->chapterId = 1001;
  Hub().Flow().QuestButtonCallback(kBattleQuest);
  ASSERT_TRUE(LeftFor(SceneName::SceneBattleSelector));
  auto back = MakeShared<SceneQuestArgs>();
  back->recordCameSceneName = SceneName::SceneBattleSelector;
  ASSERT_NO_FATAL_FAILURE(EnterHub(back));
  EXPECT_EQ(Hub().State().selectData, selection);
  EXPECT_EQ(selection->chapterId, 1001);
  EXPECT_EQ(selection->questOneId, 0) << "the chosen quest is forgotten at every entry";
  EXPECT_EQ(Hub().State().requestNextScene, SceneName::None);
  Hub().Flow().QuestButtonCallback(kBattleQuest);
  EXPECT_TRUE(LeftFor(SceneName::SceneBattleSelector)) << "a new hand-off runs on the second visit";
}

// The character stories, as the quest top's button enters them: their friend list, made on the first visit and shown
// again on the next.
TEST_F(SceneQuestTest, TheCharacterStoriesShowTheirListEachTime) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const QuestHubState& state = Hub().State();
  for (int visit = 0; visit < 2; ++visit) {
    Hub().Panels().EnterCharaStory();
    ASSERT_TRUE(state.selCharaStoryCtrl);
    const Ref<Node> list = state.selCharaStoryCtrl->GuiData()->charaSelect.baseObj;
    ASSERT_TRUE(RunUntil([&] { return state.currentSequence == list && !state.IsPlayingAnim; })) << visit;
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
    ASSERT_TRUE(RunUntil([&] { return state.currentSequence == state.guiData->questTopRoot && !state.IsPlayingAnim; }));
  }
}

// Back from a quest of a friend's story, the hub is made again on her chapter select, which is hers: its arrows step on
// from her and its button opens her window, not that of a character of no one.
TEST_F(SceneQuestTest, BackFromAFriendsQuestHerChapterSelectIsHers) {
  auto args = MakeShared<SceneQuestArgs>();
  args->selectQuestOneId = kFriendsQuest;
  ASSERT_NO_FATAL_FAILURE(EnterHub(args));
  const QuestHubState& state = Hub().State();
  ASSERT_TRUE(state.selCharaStoryCtrl) << "her panel is made again";
  EXPECT_EQ(state.currentSequence, state.guiData->chapterSelectRoot);
  EXPECT_EQ(state.selCharaStoryCtrl->SelectCharaId, kFriend);
}

// A request for a panel waits for the hub's next frame, which takes it up while no change runs: of two asked for
// before it, the last one shows, and its change's first step names it in the menu bar in that frame. One asked for
// while a change runs is dropped as the change ends.
TEST_F(SceneQuestTest, TheNextFrameTakesUpTheLastPanelAskedFor) {
  using Status = QuestHubState::Status;
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const QuestHubState& state = Hub().State();
  const auto title = [] {
    return CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text();
  };
  const auto settled = [&] {
    return state.status() == Status::POLLING_REQUEST && !state.reqNextSequence() && !state.IsPlayingAnim;
  };

  Hub().Panels().EnterCharaStory();
  const Ref<Node> list = state.selCharaStoryCtrl->GuiData()->charaSelect.baseObj;
  EXPECT_EQ(state.status(), Status::POLLING_REQUEST) << "nothing begins before the frame";
  EXPECT_EQ(state.reqNextSequence(), list);
  Hub().Panels().Request(quest_hub::HubPanelId::kChapterSelect);
  EXPECT_EQ(state.reqNextSequence(), state.guiData->chapterSelectRoot);
  RunFrames();
  EXPECT_EQ(title(), "選擇關卡");
  ASSERT_TRUE(RunUntil(settled));
  EXPECT_EQ(state.currentSequence, state.guiData->chapterSelectRoot);
  EXPECT_FALSE(list->IsActive()) << "the list asked for first never showed";
  EXPECT_FALSE(state.reqNextSequence());

  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  ASSERT_TRUE(RunUntil(settled));
  ASSERT_EQ(state.currentSequence, state.guiData->questTopRoot);

  // The list's clip runs over several frames.
  Hub().Panels().EnterCharaStory();
  RunFrames();
  EXPECT_EQ(state.status(), Status::CHANGING_SCENE);
  EXPECT_EQ(title(), "朋友選擇");
  Hub().Panels().Request(quest_hub::HubPanelId::kChapterSelect);
  EXPECT_EQ(state.reqNextSequence(), state.guiData->chapterSelectRoot) << "written while the change runs";
  ASSERT_TRUE(RunUntil(settled));
  EXPECT_EQ(state.currentSequence, list);
  EXPECT_FALSE(state.reqNextSequence()) << "and dropped as it ends";
  RunFrames(10);
  EXPECT_EQ(state.currentSequence, list);
  EXPECT_EQ(state.status(), Status::POLLING_REQUEST);
}

// The event's quest list goes back to the quest top, by the return button as by the back key: the wild-release event's
// panel, as the game wires it, leaves the return button to the hub's rules.
TEST_F(SceneQuestTest, AWildReleaseEventsQuestListGoesBackToTheQuestTop) {
  constexpr int kWild = 77;
  AddRows<ORVFW::Mst::MstEventData>({{.eventId = kWild,
                                      .eventCategory = ToInt(EventCategory::WildRelease),
                                      .eventChapterId = 23,
                                      .startDatetime = TimeInDays(-1),
                                      .endDatetime = TimeInDays(20),
                                      .growthPresetId = 1}});
  AddRows<ORVFW::Mst::MstEventGrowthData>({{1, 1, 0}});
  BuildTables();
  DataManager::DmUserInfo().UpdateUserOptionByDebug();
  server.AlwaysAnswer<NewFlgUpdateCmd>();  // the first visit's help is recorded as seen
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  WireRooms();  // the event panels as the game makes them; the scenes entered so far stay
  QuestHubState& state = Hub().State();
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(kWild);
  ASSERT_TRUE(event);
  state.events->currentEnableEventData = event;
  state.selectData->questCategory = QuestStaticChapter::Category::EVENT;
  state.selectData->eventId = kWild;
  ASSERT_TRUE(Hub().Panels().EnterEventPanel(event));
  ASSERT_TRUE(state.EventPanelOf(EventPanel::Kind::kWildRelease)) << "the real panel, made by the wiring";
  const auto settledOn = [&](const Ref<Node>& panel) {
    return RunUntil([&] {
      return state.status() == QuestHubState::Status::POLLING_REQUEST && !state.IsPlayingAnim &&
             state.currentSequence == panel;
    });
  };
  ASSERT_TRUE(settledOn(state.guiData->chapterSelectRoot));
  // The event's pages open on its first visit; closed, they let the return button be pressed.
  CguiOpenWindowCtrl& pages = CanvasManager::HdlCmnFeedPageWindowCtrl().Window();
  ASSERT_TRUE(RunUntil([&pages] { return pages.FinishedOpen(); }));
  Tap(pages.GetNode().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([&pages] { return pages.FinishedClose(); }));

  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  EXPECT_TRUE(settledOn(state.guiData->questTopRoot));
}

// The backgrounds that the hub's panels choose, as templates of their names.
void MountBackgrounds(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    Resources::Mount(MakeShared<Bundle>(ZipArchive::Write(
        {{fmt::format("GuiBg/Bg/{}.template", name), fmt::format(R"({{"name":"{}","rect":{{}}}})", name)}})));
  }
}

// The background shown: the active one of the background box.
std::string ShownBackground() {
  for (const Ref<Node>& child : CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path).Children()) {
    if (child->IsActive()) return child->Name();
  }
  return "";
}

// The friends' list comes in over its own background, and the quest top over the hub's.
TEST_F(SceneQuestTest, TheFriendsListHasItsOwnBackground) {
  MountBackgrounds({"PanelBg_CharaQuest", "PanelBg_HomeOut"});
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const QuestHubState& state = Hub().State();
  const auto settled = [&] {
    return state.status() == QuestHubState::Status::POLLING_REQUEST && !state.reqNextSequence() && !state.IsPlayingAnim;
  };
  Hub().Panels().EnterCharaStory();
  ASSERT_TRUE(RunUntil(settled));
  RunFrames(2);
  EXPECT_EQ(ShownBackground(), "PanelBg_CharaQuest");
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  ASSERT_TRUE(RunUntil(settled));
  RunFrames(2);
  EXPECT_EQ(ShownBackground(), "PanelBg_HomeOut");
}

// Back on the quest top from an event whose panel has help pages of its own, the help is the quests' own again, not
// the event's pages: the pages that the panels open as the game wires them.
TEST_F(SceneQuestTest, TheQuestTopForgetsTheHelpOfTheEventLeft) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  WireRooms();  // the event panels' help pages as the game opens them; the scenes entered so far stay
  QuestHubState& state = Hub().State();
  HelpWindowCtrl& help = CanvasManager::HdlHelpWindowCtrl();
  CguiOpenWindowCtrl& pages = CanvasManager::HdlCmnFeedPageWindowCtrl().Window();
  const auto settledOn = [&](const Ref<Node>& panel) {
    return RunUntil([&] {
      return state.status() == QuestHubState::Status::POLLING_REQUEST && !state.reqNextSequence() &&
             !state.IsPlayingAnim && state.currentSequence == panel;
    });
  };
  int eventId = 30;
  for (const EventCategory kind : {EventCategory::Growth, EventCategory::Tower, EventCategory::Large,
                                   EventCategory::Coop, EventCategory::WildRelease}) {
    const auto event =
        MakeShared<EventData>(ORVFW::Mst::MstEventData{.eventId = ++eventId, .eventCategory = ToInt(kind)});
    state.events->currentEnableEventData = event;
    state.selectData->questCategory = QuestStaticChapter::Category::EVENT;
    state.selectData->eventId = eventId;
    help.SetCurrentOpenHelpByEvent(*event);
    Hub().Panels().Request(quest_hub::HubPanelId::kChapterSelect);
    ASSERT_TRUE(settledOn(state.guiData->chapterSelectRoot)) << EnumName(kind);
    help.Open();
    ASSERT_TRUE(RunUntil([&pages] { return pages.FinishedOpen(); }))
        << EnumName(kind) << ": the event's pages, beside its quests";
    EXPECT_FALSE(help.IsWindowOpen()) << EnumName(kind);
    Tap(pages.GetNode().At("Base/Window/BtnClose"_path));
    ASSERT_TRUE(RunUntil([&pages] { return pages.FinishedClose(); })) << EnumName(kind);

    Hub().Panels().Request(quest_hub::HubPanelId::kQuestTop);
    ASSERT_TRUE(settledOn(state.guiData->questTopRoot)) << EnumName(kind);
    help.Open();
    RunFrames(15);
    EXPECT_TRUE(pages.FinishedClose()) << EnumName(kind) << ": the event's pages stay shut";
    EXPECT_TRUE(help.IsWindowOpen()) << EnumName(kind) << ": the quests' own help";
    help.Close();
    ASSERT_TRUE(RunUntil([&] { return !help.IsWindowOpen(); })) << EnumName(kind);
  }
}

// A quest chosen in a main-story line keeps the hub's map box behind party selection; on another line the box goes
// with the hub. A large event's, whose panel places a map of its own, is played with the real panel in
// large_event_visit_test.cpp.
TEST_F(SceneQuestTest, AMainStorysQuestKeepsTheMapBoxForPartySelection) {
  using Category = QuestStaticChapter::Category;
  for (const auto& [category, kept] : {std::pair{Category::STORY, true}, std::pair{Category::GROW, false}}) {
    auto back = MakeShared<SceneQuestArgs>();
    back->recordCameSceneName = SceneName::SceneBattleSelector;
    ASSERT_NO_FATAL_FAILURE(EnterHub(back));
    QuestHubState& state = Hub().State();
    state.selectData->questCategory = category;
    state.mapBoxObject->SetActive(true);  // as a map loaded into it has it
    Hub().Flow().QuestButtonCallback(kBattleQuest);
    ASSERT_TRUE(LeftFor(SceneName::SceneBattleSelector));
    EXPECT_EQ(state.mapBoxObject->IsActive(), kept) << EnumName(category);
  }
}

// What the hub runs ends with the visit: the polling for an announced event's start asks nothing once the player has
// gone home.
TEST_F(SceneQuestTest, TheHubsFlowsEndWithTheVisit) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const std::size_t asked = server.Requests<QuestCmd>().size();
  Hub().State().events->eventStartTimeMap[7] = TimeManager::Now() + TimeSpan::FromSeconds(2);
  Hub().Flow().StartRequestQuestCmd();
  RunFrames();
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  ASSERT_TRUE(LeftFor(SceneName::SceneHome));
  RunFrames(TimeManager::DEF_FRAME_RATE * 3);
  EXPECT_EQ(server.Requests<QuestCmd>().size(), asked);
}

// Two events listed before their start, whose chapters open three and six seconds after the hub is entered: the
// quest top's banners register their starts, as the game's master rows give them.
class EventsAheadTest : public SceneQuestTest {
 protected:
  EventsAheadTest() {
    using namespace ORVFW::Mst;
    const DateTime now = TimeManager::Now();
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 5}, {.chapterId = 8, .category = 5}});
    AddRows<MstQuestMapData>({{101, 1}, {801, 8}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 10101,
                                      .mapId = 101,
                                      .startDatetime = ServerTime(now + TimeSpan::FromSeconds(3)),
                                      .endDatetime = TimeInDays(20)},
                                     {.questGroupId = 80101,
                                      .mapId = 801,
                                      .startDatetime = ServerTime(now + TimeSpan::FromSeconds(6)),
                                      .endDatetime = TimeInDays(20)}});
    AddRows<MstQuestQuestoneData>({{1010101, 10101}, {8010101, 80101}});
    std::vector<MstBannerData> banners;
    std::vector<MstEventData> events;
    for (const int chapter : {1, 8}) {
      banners.push_back({.id = chapter, .startTime = TimeInDays(-1), .endTime = TimeInDays(20)});
      events.push_back({.eventId = chapter,
                        .eventCategory = 1,
                        .eventChapterId = chapter,
                        .eventBannerId = chapter,
                        .startDatetime = TimeInDays(-1),
                        .endDatetime = TimeInDays(20)});
    }
    AddRows<MstBannerData>(banners);
    AddRows<MstEventData>(events);
    BuildTables();
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
  }
};

// A fetch of the quests at an event's start that is refused is told by the gate's window, whose close enters the hub
// anew: the quest top shows again, its banners register the start still ahead and not the one passed, and the next
// event's start asks again.
TEST_F(EventsAheadTest, ARefusedFetchAtAnEventsStartEntersTheQuestTopAnewAndTheNextStartAsksAgain) {
  ASSERT_NO_FATAL_FAILURE(EnterHub());
  const auto starts = [] { return KeysOf(Hub().State().events->eventStartTimeMap); };
  ASSERT_THAT(starts(), testing::UnorderedElementsAre(1, 8));
  const std::size_t asked = server.Requests<QuestCmd>().size();

  server.Refuse<QuestCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }, TimeManager::DEF_FRAME_RATE * 4));
  EXPECT_EQ(server.Requests<QuestCmd>().size(), asked + 1) << "at the first start";
  // The window is read for a second, so that the first start lies behind the entry (in the second of a start, the
  // banners register it again and the polling asks at once).
  RunFrames(TimeManager::DEF_FRAME_RATE);
  shell.Press(0);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(LeftFor(SceneName::SceneQuest));
  RunFrames(30);
  EXPECT_EQ(shell.requested, SceneName::SceneQuest);
  EXPECT_EQ(server.Requests<QuestCmd>().size(), asked + 2) << "the entry asks for the quests";
  const QuestHubState& state = Hub().State();
  EXPECT_EQ(state.currentSequence, state.guiData->questTopRoot);
  EXPECT_TRUE(state.guiData->questTopRoot->IsActive());
  EXPECT_THAT(starts(), testing::ElementsAre(8));

  ASSERT_TRUE(
      RunUntil([&] { return server.Requests<QuestCmd>().size() == asked + 3; }, TimeManager::DEF_FRAME_RATE * 6));
  RunFrames(10);
  EXPECT_THAT(starts(), testing::IsEmpty());
  EXPECT_FALSE(shell.window.has_value());
}

TEST_F(SceneQuestTest, TheGuideFirstSpeaksOverTheQuestTop) {
  auto args = MakeShared<SceneQuestArgs>();
  args->tutorialSequence = TutorialUtil::Sequence::QUEST_GUIDE;
  ASSERT_NO_FATAL_FAILURE(EnterHub(args));
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  EXPECT_TRUE(mask.GetNode().IsActive());
  EXPECT_EQ(mask.GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif"_path).Text(), "下次請點擊此處。");
  EXPECT_FALSE(Hub().State().gotoNextStepByTutorial);

  // Once the page is read, the light falls on the main story's button.
  RunFrames(TimeManager::DEF_FRAME_RATE + 1);
  Tap(mask.GetNode().At("Mask"_path));
  RunFrames(TimeManager::DEF_FRAME_RATE / 2);
  const Node& story = Hub().State().guiData->questTop.storyQuestParts.Btn_StoryQuest->GetNode();
  // The hole was cut while the panel was still sliding in, a few pixels off where the button rests.
  const Rect hole = ui::ScreenRect(mask.GetNode().At("Frame0"_path));
  const Rect button = ui::ScreenRect(story);
  EXPECT_NEAR(hole.Center().x, button.Center().x, 8);
  EXPECT_NEAR(hole.Center().y, button.Center().y, 8);
  EXPECT_NEAR(hole.Size().x, button.Size().x, 8);
  EXPECT_FALSE(Hub().State().gotoNextStepByTutorial) << "the first sequence consumed the page's end";
}

// The guide's last step, after the hand-off of the chosen quest, runs before the visit ends: the tutorial steps on to
// its end and the mask is gone on the party selection.
TEST_F(SceneQuestTest, TheGuidesQuestChoiceMovesTheTutorialOnAsTheHubIsLeft) {
  server.AlwaysAnswer<PlayerInfoChangeCmd>();
  auto args = MakeShared<SceneQuestArgs>();
  args->tutorialSequence = TutorialUtil::Sequence::QUEST_GUIDE;
  ASSERT_NO_FATAL_FAILURE(EnterHub(args));
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  // This hub has no main story map: the guide's light falls on the main story's button all through.
  const Ref<Node> target = Hub().State().guiData->questTop.storyQuestParts.Btn_StoryQuest->GetNode();
  const auto onTarget = [target] { return target; };
  Hub().Guide().SetTargets({.storyQuestButton = Unowned(onTarget),
                            .firstMapPoint = Unowned(onTarget),
                            .firstQuestButton = Unowned(onTarget)});
  Hub().Guide().StartTutorialQuest2();
  const auto turnPage = [&] {
    RunFrames(TimeManager::DEF_FRAME_RATE + 1);
    Tap(mask.GetNode().At("Mask"_path));
  };
  turnPage();
  turnPage();
  RunFrames(2);
  Hub().State().gotoNextStepByTutorial = true;  // The map point's tap.
  RunFrames(2);
  turnPage();
  turnPage();
  RunFrames(2);
  ASSERT_TRUE(mask.GetNode().IsActive());
  ASSERT_TRUE(server.Requests<PlayerInfoChangeCmd>().empty());

  Hub().Flow().QuestButtonCallback(kBattleQuest);
  ASSERT_TRUE(LeftFor(SceneName::SceneBattleSelector));
  EXPECT_FALSE(mask.GetNode().IsActive());
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  const auto saved = server.Requests<PlayerInfoChangeCmd>();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved.at(0).playerInfo.tutorial_step, ToInt(TutorialUtil::Sequence::END));
}

}  // namespace
