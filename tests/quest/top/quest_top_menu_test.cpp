#include "quest/top/quest_top_menu.h"

#include <gmock/gmock.h>

#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "quest/hub/quest_hub_gui.h"
#include "tests/support/problems.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

using Category = QuestStaticChapter::Category;
using Mode = DataManagerServerMst::ModeReleaseData::ModeCategory;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

// The hub's side, as far as the quest top asks for it.
class FakeHub : public QuestTopHost {
 public:
  int& selectDifficultCount() override { return difficulty; }
  bool CheckSeal(const CguiButtonCtrl& button) const override { return &button == sealed; }
  RoutineHost& Runner() override { return runner; }
  void DestSelectionPanels() override { ++closed; }
  void EnterMainStory(Category category, std::string_view mapPath) override {
    entered.push_back(fmt::format("{} {}", EnumName(category), mapPath));
  }
  void EnterSideStory() override { entered.emplace_back("side"); }
  void EnterCharaStory() override { entered.emplace_back("chara"); }
  void EnterEtcetraStory() override { entered.emplace_back("etcetera"); }
  void EnterScenarioEvent(const Shared<EventData>& event) override {
    entered.push_back(fmt::format("event {}", event->eventId));
  }
  bool HasEventPanel(EventCategory /*category*/) const override { return false; }
  void SetupNextSceneChangeShop(int eventId) override { entered.push_back(fmt::format("shop {}", eventId)); }
  void OpenQuestScheduleWindow() override { entered.emplace_back("schedule"); }
  std::vector<Shared<QuestStaticMap>> GetCharaStoryPlayableMapDataList() override { return {}; }
  void RequestQuestCmd() override {}

  int difficulty = 0;
  const CguiButtonCtrl* sealed = nullptr;
  int closed = 0;
  std::vector<std::string> entered;
  RoutineHost runner;
};

class QuestTopMenuTest : public ShellTest {
 protected:
  QuestTopMenuTest() {
    // Part 1 has chapters 1 and 2; the growth quests open with 1112, the character stories with 1111.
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

    state.selectData = MakeShared<QuestUtil::SelectData>();
    hubScreen = Resources::Instantiate("SceneQuest/GUI/Prefab/GUI_Quest_Main");
    hubGui.emplace(*hubScreen);
    state.guiData = &*hubGui;
    Node& top = Resources::Instantiate(kQuestTopTemplate);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, top, false);
    menu.emplace(state, hub, top);
    menu->Listen();
  }

  // Part 1's maps 11 and 12 are played; 1111 is cleared.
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
        .At<ui::Label>("Base/Window/Grid/OpenInfo_01/Txt_LockInfo")
        .Text();
  }

  FakeHub hub;
  QuestHubState state;
  Ref<Node> hubScreen;
  std::optional<QuestHubGui> hubGui;
  std::optional<QuestTopMenu> menu;
};

TEST_F(QuestTopMenuTest, AClosedMenuSaysSoAndLeavesEverythingAsItWas) {
  Play();
  Redraw();
  *state.selectData = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  hub.sealed = menu->Gui().Btn_CharQuest.Get();
  Tap(menu->Gui().Btn_CharQuest->GetNode());
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "目前無法使用");
  EXPECT_EQ(hub.closed, 0);
  EXPECT_TRUE(hub.entered.empty());
  EXPECT_EQ(state.selectData->mapId, 21);
}

TEST_F(QuestTopMenuTest, ALockedModeExplainsItsReleaseQuestAndOpensNothing) {
  // The growth quests open with 1112, which has been played but not cleared.
  Play();
  Redraw();
  ASSERT_TRUE(menu->Gui().markLockGrowQuest->IsActive());
  EXPECT_EQ(menu->Gui().markLockGrowQuest->GetText(), "1章森林入口通關");
  *state.selectData = {.chapterId = 2, .mapId = 21, .questCategory = Category::STORY};
  const Ref<Node> before = state.reqNextSequence;

  Tap(menu->Gui().Btn_GrowQuest->GetNode());
  ASSERT_TRUE(RunUntil(ReleaseWindowOpen));
  EXPECT_EQ(ReleaseWindowLine(), "1章森林入口通關");
  EXPECT_EQ(state.reqNextSequence, before);
  // The press still closes the side panels and presets the selection of the kind selected before it.
  EXPECT_EQ(hub.closed, 1);
  EXPECT_EQ(state.selectData->questCategory, Category::STORY);
  EXPECT_EQ(state.selectData->mapId, 11);
  EXPECT_EQ(state.selectData->chapterId, 1);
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
  EXPECT_EQ(state.reqNextSequence, hubGui->chapterSelectRoot);
  EXPECT_EQ(state.selectData->questCategory, Category::GROW);
  EXPECT_EQ(state.selectData->mapId, 201);
}

TEST_F(QuestTopMenuTest, ATrainingButtonAlwaysShowsItsLockAndOpensNothing) {
  Play();
  Redraw();
  EXPECT_TRUE(menu->Gui().markLockTrainingQuest->IsActive());
  EXPECT_EQ(menu->Gui().markLockTrainingQuest->GetText(), "敬請期待");
  Tap(menu->Gui().Btn_Training->GetNode());
  EXPECT_TRUE(hub.entered.empty());
  EXPECT_FALSE(ReleaseWindowOpen());
  EXPECT_EQ(Flag(&UserFlagData::ReleaseMode::TrainingByQuestTop), LockStatus::Locked);
}

TEST_F(QuestTopMenuTest, TheMainStoryOpensOnItsLinesMapAndReusesTheLastPlayedQuest) {
  Play();
  Redraw();
  // Only part 1 is announced: one page, and both arrows leave it.
  EXPECT_EQ(menu->StoryQuestSwitchCount(), 0);
  Tap(menu->Gui().storyQuestParts.Btn_StorySelectR->GetNode());
  EXPECT_EQ(menu->StoryQuestSwitchCount(), 0);

  Tap(menu->Gui().storyQuestParts.Btn_StoryQuest->GetNode());
  EXPECT_THAT(hub.entered, testing::ElementsAre("STORY Gui/QuestMap/GUI_Map_StoryQuest"));
  EXPECT_EQ(state.selectData->questCategory, Category::STORY);
  EXPECT_EQ(state.selectData->mapId, 11);
  EXPECT_EQ(hub.difficulty, 0);
}

TEST_F(QuestTopMenuTest, TheSideStoryShowsItsIntroductionOnce) {
  DataManager::DmServerMst().ModeReleaseDataList.push_back({Mode::BrisaDiary, 1111});
  Play();
  Store(&UserFlagData::ReleaseMode::BrisaDiary, LockStatus::Released);
  ASSERT_TRUE(Answered());
  Redraw();
  ASSERT_FALSE(menu->Gui().markLockAnotherStoryQuest->IsActive());
  Tap(menu->Gui().Btn_AnotherStory->GetNode());
  EXPECT_THAT(hub.entered, testing::ElementsAre("side"));
  RunFrames(30);
  EXPECT_EQ(Flag(&UserFlagData::ReleaseMode::BrisaDiaryOpen), LockStatus::Released);
  EXPECT_FALSE(CanvasManager::HdlCmnFeedPageWindowCtrl().FinishedClose());
}

}  // namespace
