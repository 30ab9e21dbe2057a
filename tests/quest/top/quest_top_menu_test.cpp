#include "quest/top/quest_top_menu.h"

#include <gmock/gmock.h>

#include "core/upcall.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/screen.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_top_rules.h"
#include "tests/quest/panel_requests.h"
#include "tests/quest/part_stepper.h"
#include "tests/support/problems.h"
#include "tests/support/ui/shell_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using Category = QuestStaticChapter::Category;
using Mode = DataManagerServerMst::ModeReleaseData::ModeCategory;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

// Stands for the hub's panel change: the panels asked for, by name, each taken up as the list is read.
struct OpenedPanels {
  OpenedPanels(const HubPanels& panels, QuestHubState& state) : panels(panels), requests(state) {}
  const std::vector<std::string>& Entered() {
    if (requests.last) entered.emplace_back(EnumName(panels.PanelIdOf(std::exchange(requests.last, nullptr))));
    return entered;
  }
  void Clear() {
    requests.last = nullptr;
    entered.clear();
  }
  const HubPanels& panels;
  PanelRequests requests;
  std::vector<std::string> entered;
};

class QuestTopMenuTest : public ShellTest {
 protected:
  QuestTopMenuTest() {
    // Arc 1 has chapters 1 and 2; the growth quests open with 1112, the character stories with 1111.
    AddRows<MstQuestChapterData>({{.chapterId = 1, .category = 1, .chapterName = "1章"},
                                  {.chapterId = 2, .category = 1, .chapterName = "2章"},
                                  {.chapterId = 20, .category = 2, .chapterName = "成長"}});
    AddRows<MstQuestMapData>({{11, 1}, {12, 1}, {21, 2}, {201, 20}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 111, .mapId = 11, .titleName = "森林入口"},
                                     {.questGroupId = 121, .mapId = 12, .titleName = "小河"},
                                     {211, 21},
                                     {2011, 201}});
    AddRows<MstQuestQuestoneData>({{1111, 111}, {1112, 111}, {1211, 121}, {2111, 211}, {20111, 2011}});
    BuildTables();
    DataManager::DmServerMst().ModeReleaseDataList = {{Mode::GrowthQuest, 1112}, {Mode::FriendsStory, 1111}};
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();

    // The hub's main screen, whose quest top the menu is, and the parts that its presses hand their work to.
    Node& mainScreen = Resources::Instantiate(QuestHubGui::kPlaces[0].templatePath);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, mainScreen, false);
    gui.emplace(mainScreen);
    state.guiData = &*gui;
    state.mapBoxObject = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MAP_BOX");
    showings.emplace(state, GuiChapterChange(CanvasManager::HdlQuestWindowCtrl().At("ChapterChange"_path)), panels, map,
                     state.difficulty);
    // A side panel open before the press, which every press that opens nothing of its own closes too; its node is
    // hidden, so that it takes no tap from the quest top.
    panels.InitSideStory();
    state.selSideStoryCtrl->GetNode().SetActive(false);
    gui->SwitchSelector({.nextObj = gui->questTopRoot, .selectData = state.selectData});
    state.selSideStoryCtrl->GuiData()->mapSelect.baseObj->SetActive(true);
    hub.Clear();
    menu.emplace(state, panels, map, *showings, flow, schedule, *gui->questTopRoot);
    menu->Listen();
    frame.emplace(std::initializer_list<ScenePart*>{&*menu});
    PartStepper::Walk(*frame);
  }

  // Arc 1's maps 11 and 12 are played; 1111 is cleared.
  void Play(std::vector<Protocol::Quest> quests = {{.quest_id = 1111, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 1112, .play_num = 1},
                                                   {.quest_id = 1211, .play_num = 1}}) {
    DataManager::DmQuest().UpdateUserDataByServer(quests);
  }
  void Redraw() {
    // The test world has no chapter photos, and says so.
    const ExpectedProblems missing;
    menu->UpdateQuestTopDecoration();
    RunFrames(60);
  }
  static LockStatus Flag(LockStatus UserFlagData::ReleaseMode::* flag) {
    return DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.*flag;
  }
  static void Store(LockStatus UserFlagData::ReleaseMode::* flag, LockStatus status) {
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.ReleaseModeFlag.*flag = status;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  }
  static bool ReleaseWindowOpen() {
    return !CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().FinishedClose();
  }
  static std::string ReleaseWindowLine() {
    return CanvasManager::HdlCmnReleaseConditionWindowCtrl()
        .GetNode()
        .At<ui::Label>("Base/Window/Grid/OpenInfo_01/Txt_LockInfo"_path)
        .Text();
  }

  // The side panel is closed.
  bool Closed() const { return !state.selSideStoryCtrl->GuiData()->mapSelect.baseObj->IsActive(); }

  // What the quest top shares with the rest of the hub, and the parts that do the work of its presses.
  QuestHubState state;
  QuestUtil::SelectData& select = *(state.selectData = MakeShared<QuestUtil::SelectData>());
  std::optional<QuestHubGui> gui;
  HubPanels panels{state};
  HubMap map{state};
  HubFlow flow{state, map, panels};
  QuestScheduleWindowCtrl schedule;
  std::optional<ChapterChangeEffects> showings;
  OpenedPanels hub{panels, state};
  std::optional<QuestTopMenu> menu;
  std::optional<ScenePartList> frame;
};

TEST_F(QuestTopMenuTest, AClosedMenuSaysSoAndLeavesEverythingAsItWas) {
  Play();
  Redraw();
  select = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  // The closure schedule closes the character stories.
  DataManager::DmHome().SetHomeCheckResultByDebug(Share(HomeCheckResult{.sealedData = {.quest_friends = 1}}));
  Tap(menu->Gui().Btn_CharQuest->GetNode());
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "目前無法使用");
  EXPECT_FALSE(Closed());
  EXPECT_TRUE(hub.Entered().empty());
  EXPECT_EQ(select.mapId, 21);
}

// Each part of the closure schedule closes its own button of the quest top and no other; the event part closes the
// event banners.
TEST_F(QuestTopMenuTest, EachClosureClosesItsOwnButton) {
  const QuestTop& top = menu->Gui();
  const struct {
    int Protocol::Sealed::* flag;
    std::vector<Ref<CguiButtonCtrl>> closed;
  } cases[] = {
      {&Protocol::Sealed::quest_grow, {top.Btn_GrowQuest}},
      {&Protocol::Sealed::quest_main, {top.storyQuestParts.Btn_StoryQuest}},
      {&Protocol::Sealed::quest_friends, {top.Btn_CharQuest}},
      {&Protocol::Sealed::quest_side, {top.Btn_AnotherStory}},
      {&Protocol::Sealed::quest_training, {top.Btn_Training}},
      {&Protocol::Sealed::quest_special, {top.Btn_EtceteraQuest}},
      {&Protocol::Sealed::quest_event, top.eventButton},
  };
  std::vector<Ref<CguiButtonCtrl>> buttons = top.eventButton;
  for (const QuestTopButton& row : QuestTopButtons()) buttons.push_back(row.button(top));
  for (const auto& closure : cases) {
    HomeCheckResult check;
    check.sealedData.*closure.flag = 1;
    DataManager::DmHome().SetHomeCheckResultByDebug(Share(check));
    for (const Ref<CguiButtonCtrl>& button : buttons) {
      EXPECT_EQ(menu->CheckSeal(*button), Contains(closure.closed, button)) << button->GetNode().Name();
    }
  }
}

TEST_F(QuestTopMenuTest, ALockedModeExplainsItsReleaseQuestAndOpensNothing) {
  // The growth quests open with 1112, which has been played but not cleared.
  Play();
  Redraw();
  ASSERT_TRUE(menu->Gui().markLockGrowQuest->IsActive());
  EXPECT_EQ(menu->Gui().markLockGrowQuest->GetText(), "1章森林入口通關");
  select = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};

  Tap(menu->Gui().Btn_GrowQuest->GetNode());
  ASSERT_TRUE(RunUntil(ReleaseWindowOpen));
  EXPECT_EQ(ReleaseWindowLine(), "1章森林入口通關");
  EXPECT_TRUE(hub.Entered().empty());
  // The press still closes the side panels and presets the selection of the kind selected before it.
  EXPECT_TRUE(Closed());
  EXPECT_EQ(select.questCategory, Category::STORY);
  EXPECT_EQ(select.mapId, 11);
  EXPECT_EQ(select.chapterId, 1);
}

TEST_F(QuestTopMenuTest, AModeOpensItsLockOnceItsReleaseQuestIsClearedAndRemembersThat) {
  Play({{.quest_id = 1111, .eval = 1, .clear_num = 1},
        {.quest_id = 1112, .eval = 1, .clear_num = 1},
        {.quest_id = 20111, .play_num = 1}});
  ASSERT_NE(Flag(&UserFlagData::ReleaseMode::GrowthQuest), LockStatus::Released);
  Redraw();
  EXPECT_FALSE(menu->Gui().markLockGrowQuest->IsActive());
  EXPECT_EQ(Flag(&UserFlagData::ReleaseMode::GrowthQuest), LockStatus::Released);
  EXPECT_TRUE(menu->Gui().Btn_GrowQuest->ActEnable());

  Tap(menu->Gui().Btn_GrowQuest->GetNode());
  EXPECT_THAT(hub.Entered(), testing::ElementsAre("kChapterSelect"));
  EXPECT_EQ(select.questCategory, Category::GROW);
  EXPECT_EQ(select.mapId, 201);
}

// The training button, open or locked, changes no kind: the press presets the selection of the kind selected before
// it, as every press that opens no panel of its own does.
TEST_F(QuestTopMenuTest, AnOpenTrainingButtonLeadsToTheDojoAndPresetsTheSelectionBeforeIt) {
  Play();
  Store(&UserFlagData::ReleaseMode::TrainingByQuestTop, LockStatus::Released);
  ASSERT_TRUE(Answered());
  Redraw();
  EXPECT_FALSE(menu->Gui().markLockTrainingQuest->IsActive());
  select = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  Tap(menu->Gui().Btn_Training->GetNode());
  EXPECT_TRUE(hub.Entered().empty());
  EXPECT_EQ(state.requestNextScene, SceneName::SceneTraining);
  EXPECT_FALSE(ReleaseWindowOpen());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(select.questCategory, Category::STORY);
  EXPECT_EQ(select.mapId, 11);
  EXPECT_EQ(select.chapterId, 1);
}

TEST_F(QuestTopMenuTest, ALockedTrainingButtonOpensNothingAndPresetsTheSelectionBeforeIt) {
  Play();
  Redraw();
  ASSERT_TRUE(menu->Gui().markLockTrainingQuest->IsActive());
  select = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  Tap(menu->Gui().Btn_Training->GetNode());
  EXPECT_TRUE(hub.Entered().empty());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(select.questCategory, Category::STORY);
  EXPECT_EQ(select.mapId, 11);
  EXPECT_EQ(select.chapterId, 1);
}

TEST_F(QuestTopMenuTest, TheMainStoryOpensOnItsLinesMapAndReusesTheLastPlayedQuest) {
  Play();
  Redraw();
  // Only arc 1 is announced: one page, and both arrows leave it.
  EXPECT_EQ(menu->StoryQuestSwitchCount(), 0);
  Tap(menu->Gui().storyQuestParts.Btn_StorySelectR->GetNode());
  EXPECT_EQ(menu->StoryQuestSwitchCount(), 0);

  Tap(menu->Gui().storyQuestParts.Btn_StoryQuest->GetNode());
  EXPECT_THAT(hub.Entered(), testing::ElementsAre("kMainStoryPointSelect"));
  EXPECT_EQ(map.LoadAssetPath(), "Gui/QuestMap/GUI_Map_StoryQuest");
  EXPECT_TRUE(showings->mainChapterChangeEffect);
  EXPECT_EQ(select.questCategory, Category::STORY);
  EXPECT_EQ(select.mapId, 11);
  EXPECT_EQ(state.difficulty.selectDifficultCount, 0);
}

// With the Mabrin line announced but locked, its page shows the lock, and the first page turned back to is open again.
TEST_F(QuestTopMenuTest, TheLockOfALockedLinesPageStaysOnItsPage) {
  AddRows<MstQuestChapterData>({{.chapterId = 30, .category = ToInt(Category::MABRIN), .chapterName = "1章"}});
  AddRows<MstQuestMapData>({{301, 30}});
  AddRows<MstQuestQuestgroupData>({{3011, 301}});
  AddRows<MstQuestQuestoneData>({{30111, 3011}});
  BuildTables();
  DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
  Play();
  Redraw();
  // The line's announcement comes first.
  CmnFeedPageWindowCtrl& announcement = CanvasManager::HdlCmnFeedPageWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return announcement.Window().FinishedOpen(); }));
  Tap(announcement.Window().GetNode().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([&] { return announcement.FinishedClose(); }));
  const auto& story = menu->Gui().storyQuestParts;
  Tap(story.Btn_StorySelectR->GetNode());
  ASSERT_EQ(menu->StoryQuestSwitchCount(), QuestTopRules::kPageMabrin);
  EXPECT_TRUE(story.markLock->IsActive());
  EXPECT_FALSE(story.Btn_StoryQuest->ActEnable());
  Tap(story.Btn_StorySelectL->GetNode());
  ASSERT_EQ(menu->StoryQuestSwitchCount(), QuestTopRules::kPagePart1);
  EXPECT_FALSE(story.markLock->IsActive());
  EXPECT_TRUE(story.Btn_StoryQuest->ActEnable());
}

// An open button of the character stories makes their friend list and asks for it; a second press asks again.
TEST_F(QuestTopMenuTest, TheCharacterStoriesOpenTheirFriendList) {
  Play();
  Redraw();
  ASSERT_FALSE(menu->Gui().markLockCharaQuest->IsActive());
  for (int press = 1; press <= 2; ++press) {
    Tap(menu->Gui().Btn_CharQuest->GetNode());
    ASSERT_EQ(hub.Entered().size(), static_cast<std::size_t>(press));
    EXPECT_EQ(hub.Entered().back(), "kCharaSelect") << press;
    EXPECT_EQ(select.questCategory, Category::CHARA);
    EXPECT_TRUE(Closed());
  }
}

// A campaign's balloon on a kind's button, on each of the three shapes of screen: whole below the header and clear of
// the header's own balloons, which hang down to the tops of the screens below it, off every word of the quest top and
// off the faces of the other kinds' buttons.
TEST_F(QuestTopMenuTest, EachKindsCampaignBalloonKeepsClearOfTheHeaderAndTheWords) {
  struct Case {
    const char* button;
    const char* balloon;
  };
  constexpr Case kCases[] = {
      {"Btn_StoryQuest/Base", "Campaign/Popup_Campaign_Cmn"},    {"Btn_GrowQuest/Base", "Campaign/Popup_Campaign_Cmn"},
      {"Btn_CharQuest", "Campaign/Popup_Campaign_Cmn"},          {"Btn_AnotherStory", "Campaign/Popup_Campaign_Cmn"},
      {"Btn_EtceteraQuest/Base", "Campaign/Popup_Campaign_Cmn"}, {"Btn_Training", "Campaign/Popup_Campaign_Doujou"},
  };
  Node& header = CanvasManager::HdlCmnMenu().GetNode().At("Header/InfoAll"_path);
  header.SetActive(true);
  std::vector<Ref<Node>> hanging = {header.Find("Bar"_path)};
  for (const char* path : {"popup_Limited", "popup_Campaign_StaminaRecovery"}) {
    hanging.push_back(header.Find(EnginePath(path)));
    hanging.back()->SetActive(true);
    hanging.back()
        ->At<CguiTextCtrl>(EnginePath(path == std::string_view("popup_Limited") ? "Text" : "Txt_Campaign"))
        .SetText("限時販售中！");
  }
  Node& top = *gui->questTopRoot;
  for (const Vec2Int& screen : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2520, 1080)}) {
    platform::Screen::Current().SetNativeSize(screen);
    for (const Case& c : kCases) {
      Node& button = top.At(EnginePath(c.button));
      Node& balloon = button.At(EnginePath(c.balloon));
      balloon.RawParent()->SetActive(true);
      balloon.SetActive(true);
      balloon.At<CguiTextCtrl>("Txt_Campaign"_path).SetText("消耗體力減少！");
      RunFrames(2);
      const std::string where = fmt::format("{} at {}x{}", c.button, screen.x, screen.y);
      for (const Ref<Node>& above : hanging) EXPECT_TRUE(window_look::Apart(balloon, *above)) << where;
      EXPECT_THAT(window_look::WordsUnder(*balloon.RawParent()), testing::IsEmpty()) << where;
      for (const Case& other : kCases) {
        if (&other == &c) continue;
        EXPECT_TRUE(window_look::Apart(balloon, top.At(EnginePath(other.button)))) << where << " over " << other.button;
      }
      balloon.RawParent()->SetActive(false);
    }
  }
  platform::Screen::Current().SetNativeSize({1280, 720});
}

TEST_F(QuestTopMenuTest, TheSideStoryShowsItsIntroductionOnce) {
  DataManager::DmServerMst().ModeReleaseDataList.push_back({Mode::BrisaDiary, 1111});
  Play();
  Store(&UserFlagData::ReleaseMode::BrisaDiary, LockStatus::Released);
  ASSERT_TRUE(Answered());
  Redraw();
  ASSERT_FALSE(menu->Gui().markLockAnotherStoryQuest->IsActive());
  Tap(menu->Gui().Btn_AnotherStory->GetNode());
  EXPECT_THAT(hub.Entered(), testing::ElementsAre("kSideStoryMapSelect"));
  EXPECT_TRUE(showings->sideStoryChapterChangeEffect);
  RunFrames(30);
  EXPECT_EQ(Flag(&UserFlagData::ReleaseMode::BrisaDiaryOpen), LockStatus::Released);
  EXPECT_FALSE(CanvasManager::HdlCmnFeedPageWindowCtrl().FinishedClose());
}

}  // namespace

namespace {

class RecordingNotice : public NoticeWindow {
 public:
  explicit RecordingNotice(std::vector<std::string>& opened) : opened_(opened) {}
  void Open(const std::string& url) override { opened_.push_back(url); }

 private:
  std::vector<std::string>& opened_;
};

// Three scenario events: 31 and 32 run now, 33's chapter opens at 12:05, five minutes after the start of the test.
class QuestEventEntriesTest : public QuestTopMenuTest {
 protected:
  QuestEventEntriesTest() {
    const std::int64_t soon = ServerTime(Noon().AddMinutes(5));
    AddRows<MstQuestChapterData>(
        {{.chapterId = 310, .category = 5}, {.chapterId = 320, .category = 5}, {.chapterId = 330, .category = 5}});
    AddRows<MstQuestMapData>({{3101, 310}, {3201, 320}, {3301, 330}});
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 31011, .mapId = 3101, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(20)},
         {.questGroupId = 32011, .mapId = 3201, .startDatetime = TimeInDays(-2), .endDatetime = TimeInDays(3)},
         {.questGroupId = 33011, .mapId = 3301, .startDatetime = soon, .endDatetime = TimeInDays(30)}});
    AddRows<MstQuestQuestoneData>({{310111, 31011}, {320111, 32011}, {330111, 33011}});
    std::vector<MstBannerData> banners;
    std::vector<MstEventData> events;
    for (const int id : {31, 32, 33}) {
      banners.push_back({.id = id,
                         .bannerName = fmt::format("event{}", id),
                         .startTime = TimeInDays(-3),
                         .endTime = TimeInDays(30),
                         .linkAdress = fmt::format("https://news.test/{}", id)});
      events.push_back({.eventId = id,
                        .eventCategory = 1,
                        .eventChapterId = id * 10,
                        .eventBannerId = id,
                        .startDatetime = TimeInDays(-3),
                        .endDatetime = TimeInDays(30)});
    }
    AddRows<MstBannerData>(banners);
    AddRows<MstEventData>(events);
    BuildTables();
    DataManager::DmServerMst().ModeReleaseDataList = {{Mode::GrowthQuest, 1112}, {Mode::FriendsStory, 1111}};
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    Upcall<NoticeWindow>::Wire<RecordingNotice>(opened);
  }
  const QuestTop::EventParts& Slot(int i) { return menu->Gui().eventPartsList.at(i); }

  std::vector<std::string> opened;
};

TEST_F(QuestEventEntriesTest, TheBannersShowTheOpenEventsFirstAndAnnounceTheOneStillAhead) {
  Play();
  Redraw();
  EXPECT_THAT(Select(menu->Events().enableEventDataList, [](const auto& event) { return event->eventId; }),
              testing::ElementsAre(32, 31, 33));
  EXPECT_EQ(Slot(0).bannerText->Text(), "6/8～6/13 12:00 為止");
  EXPECT_TRUE(Slot(0).Mark_EventOpen->GetNode().IsActive());
  EXPECT_FALSE(Slot(0).Mark_EventBefore->GetNode().IsActive());
  // The third event lies past the two banners, so the list's toggle shows.
  EXPECT_TRUE(menu->Gui().Btn_EventAll->GetNode().IsActive());

  Tap(menu->Gui().Btn_EventAll->GetNode(), 30);
  const Ref<Node> third = menu->Gui().ScrollView->Items().at(2);
  EXPECT_EQ(third->At<ui::Label>("EventTerm/Num_Term01"_path).Text(), "從6/10 12:05 開始！");
  EXPECT_TRUE(third->At("Mark_EventBefore"_path).IsActive());
  EXPECT_FALSE(third->At("Mark_EventOpen"_path).IsActive());
  EXPECT_EQ(ValueOr(menu->Events().eventStartTimeMap, 330), Noon().AddMinutes(5));
  EXPECT_FALSE(menu->Events().eventStartTimeMap.contains(310));
}

// The redraw that registers the start of the event still ahead starts the hub's polling, which asks for the quests
// again once, when that start has passed.
TEST_F(QuestEventEntriesTest, TheStartOfTheEventAheadAsksForTheQuestsAgainOnce) {
  server.AlwaysAnswer<QuestCmd>({});
  state.events = &menu->Events();
  const ScenePartList flowFrame{&flow};
  PartStepper::Walk(flowFrame);
  Play();
  Redraw();
  ASSERT_TRUE(menu->Events().eventStartTimeMap.contains(330));
  RunFrames(30);
  EXPECT_TRUE(server.Requests<QuestCmd>().empty()) << "not before its start";
  ASSERT_TRUE(RunUntil([this] { return !server.Requests<QuestCmd>().empty(); }, TimeManager::DEF_FRAME_RATE * 400));
  EXPECT_GE(TimeManager::Now(), Noon().AddMinutes(5));
  EXPECT_FALSE(menu->Events().eventStartTimeMap.contains(330));
  RunFrames(TimeManager::DEF_FRAME_RATE * 2);
  EXPECT_EQ(server.Requests<QuestCmd>().size(), 1U);
}

TEST_F(QuestEventEntriesTest, AnOpenEventEntersItsPanelAndOneAheadOfItsChapterOpensItsPage) {
  Play();
  Redraw();
  EXPECT_FALSE(menu->Events().IsScenarioEvent());
  EXPECT_EQ(menu->Events().EventInUse(), std::nullopt);
  // Its event selected, but its panel not made yet: not yet the story event in use.
  select.questCategory = Category::EVENT;
  select.eventId = 31;
  EXPECT_FALSE(menu->Events().IsScenarioEvent());
  EXPECT_EQ(menu->Events().EventInUse(), std::nullopt);
  Tap(Slot(1).button->GetNode());
  EXPECT_TRUE(menu->Events().IsScenarioEvent()) << "its panel is made and its event selected";
  EXPECT_EQ(menu->Events().EventInUse(), EventCategory::Scenario);
  ASSERT_TRUE(state.selEventScenarioCtrl);
  EXPECT_EQ(state.selEventScenarioCtrl->EventId(), 31);
  EXPECT_EQ(select.questCategory, Category::EVENT);
  EXPECT_EQ(select.eventId, 31);
  EXPECT_EQ(select.chapterId, 310);
  EXPECT_EQ(menu->Events().currentEnableEventData->eventId, 31);

  const std::vector<std::string> entered = hub.Entered();
  Tap(menu->Gui().Btn_EventAll->GetNode(), 30);
  Tap(*menu->Gui().ScrollView->Items().at(2));
  EXPECT_THAT(opened, testing::ElementsAre("https://news.test/33"));
  EXPECT_EQ(state.selEventScenarioCtrl->EventId(), 31);
  EXPECT_EQ(hub.Entered(), entered);
}

}  // namespace

namespace {

TEST_F(QuestTopMenuTest, TheSeenStoryWindowsOkFlipsWhetherSeenStoriesPlayAgain) {
  server.AlwaysAnswer<OptionSetCmd>();
  Node& chapterSelect = Resources::Instantiate("SceneQuest/GUI/Prefab/ChapterSelect");
  Node& button = chapterSelect.At("Right/OffsetGameObject/Btn_SortFilterOnOff"_path);
  Node& on = button.At("BaseImage/On"_path);
  Node& off = button.At("BaseImage/Off"_path);

  // Cancel closes the window and changes nothing.
  EXPECT_TRUE(menu->OnSelectOpenWindowButtonCallback(0, button.Require<CguiButtonCtrl>()));
  EXPECT_FALSE(DataManager::IsServerRequesting());

  EXPECT_TRUE(menu->OnSelectOpenWindowButtonCallback(1, button.Require<CguiButtonCtrl>()));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(DataManager::DmUserInfo().optionData->secondScenarioSkip);
  EXPECT_FALSE(on.IsActive());
  EXPECT_TRUE(off.IsActive());

  EXPECT_TRUE(menu->OnSelectOpenWindowButtonCallback(1, button.Require<CguiButtonCtrl>()));
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(DataManager::DmUserInfo().optionData->secondScenarioSkip);
  EXPECT_TRUE(on.IsActive());
  EXPECT_FALSE(off.IsActive());
  ASSERT_EQ(server.Requests<OptionSetCmd>().size(), 2);
}

}  // namespace

namespace {

// Chapter 3 of arc 1 has four maps, of which the first two are playable; maps 31 and 33 give rewards.
class ChapterRewardsTest : public QuestTopMenuTest {
 protected:
  ChapterRewardsTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 3, .category = 1, .chapterName = "3章"}});
    AddRows<MstQuestMapData>({{34, 3}, {33, 3}, {32, 3}, {31, 3}});
    AddRows<MstQuestQuestgroupData>({{311, 31}, {321, 32}, {331, 33}, {341, 34}});
    AddRows<MstQuestQuestoneData>({{3111, 311},
                                   {.questOneId = 3112, .questGroupId = 311, .rewardGroupId = 7},
                                   {3211, 321},
                                   {.questOneId = 3311, .questGroupId = 331, .rewardGroupId = 7},
                                   {3411, 341}});
    AddRows<MstQuestRewardgroupData>({{.id = MstQuestRewardgroupDataSub{1, 7}, .itemId = 14001, .num = 2}});
    BuildTables();
    DataManager::DmServerMst().ModeReleaseDataList = {{Mode::GrowthQuest, 1112}, {Mode::FriendsStory, 1111}};
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 3111, .play_num = 1},
                                                   {.quest_id = 3112, .eval = 1, .clear_num = 1},
                                                   {.quest_id = 3211, .play_num = 1}});
    Node& root = Resources::Instantiate("SceneQuest/GUI/Prefab/PointSelect");
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, root, false);
    pointSelect.emplace(root);
    root.SetActive(true);
    select = {.chapterId = 3, .mapId = 31, .questCategory = Category::STORY};
  }

  std::optional<SelMainStoryCtrl::GuiPointSelect> pointSelect;
};

TEST_F(ChapterRewardsTest, EachMapsFirstRewardShowsCountedFromTheLastPlayableMap) {
  std::vector<std::pair<int, bool>> opened;
  menu->SetupChapterRewards(*pointSelect, Unowned([&](const QuestStaticQuestOne& quest, bool cleared) {
    opened.emplace_back(quest.questId, cleared);
  }));
  EXPECT_THAT(Select(menu->rewards, [](const auto& quest) { return quest->questId; }),
              testing::ElementsAre(3112, 3311));
  const auto& info = pointSelect->chapterInfoList.at(0);
  EXPECT_TRUE(info.ItemInfo->IsActive());
  const auto& icons = info.itemInfoIcons;
  ASSERT_GE(icons.size(), 3U);
  // Map 31's reward is cleared; map 33 is the next after the last playable map, 32, which would be 1.
  EXPECT_TRUE(icons[0].Mark_Get->IsActive());
  EXPECT_FALSE(icons[1].Mark_Get->IsActive());
  EXPECT_EQ(icons[1].Txt_Episodes->Text(), "2話");
  EXPECT_FALSE(icons[2].baseObj->IsActive());
  info.baseObj->SetActive(true);
  RunFrames(5);
  Tap(*icons[1].baseObj);
  Tap(*icons[0].baseObj);
  EXPECT_THAT(opened, testing::ElementsAre(std::pair(3311, false), std::pair(3112, true)));

  // Another line's block is left alone, and nothing shows for a line that is no main story.
  select.questCategory = Category::GROW;
  EXPECT_TRUE(menu->ChapterRewards().empty());
}

// Each reward shows within its well: its present, the episodes still to play ("還差" over "2話"), a side story's map
// name over "通關", or the mark once it is got. Nothing runs over the well's edge or out of its own box.
TEST_F(ChapterRewardsTest, EachRewardsWordsAndMarkStandWithinItsWell) {
  menu->SetupChapterRewards(*pointSelect, {});
  const auto& info = pointSelect->chapterInfoList.at(0);
  info.baseObj->SetActive(true);
  const auto& icons = info.itemInfoIcons;
  ASSERT_GE(icons.size(), 2U);
  const auto within = [this](const SelMainStoryCtrl::ItemInfoIcon& icon, const std::string& what) {
    SCOPED_TRACE(what);
    RunFrames(1);
    EXPECT_THAT(window_look::Misfits(*icon.baseObj), testing::IsEmpty());
    const Ref<Node> base =
        FirstWhere(icon.baseObj->Children(), [](const Ref<Node>& child) { return child->Name() == "Base"; });
    ASSERT_TRUE(base);
    const Rect well = ui::ScreenRect(*base);
    for (const Node* shown : {&icon.Txt_Episodes->GetNode(), &icon.Txt_Ato->GetNode(), icon.Mark_Get.Get()}) {
      if (!shown->IsActiveInHierarchy()) continue;
      const Rect place = ui::ScreenRect(*shown);
      EXPECT_TRUE(well.Contains(place.Min() + Vec2(1)) && well.Contains(place.Max() - Vec2(1))) << shown->Path();
    }
  };
  within(icons[0], "got");
  within(icons[1], "two episodes to go");
  icons[1].SetItemInfo(false, QuestTopRules::RewardLabel(4, 3, true, "霧之港"));
  icons[1].SetEmptyStr();
  within(icons[1], "a side story's map");
}

}  // namespace
