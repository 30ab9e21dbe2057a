// The hub's presentations on the way back from a first clear, driven by the record that the hub hands them.
#include <set>

#include <gmock/gmock.h>

#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/user_option_data.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/chapters/story_lines.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"
#include "tests/quest/panel_requests.h"
#include "tests/quest/part_stepper.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/get_item_window_ctrl.h"

namespace {

using testing::ElementsAre;
using Category = QuestStaticChapter::Category;
using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;

constexpr int kClearedQuest = 10011101;

// Arc 1 of the main story: chapter 1 ("1章", hard twin 2001) and chapter 2. The first quest of the twin needs 10011101,
// so its first clear opens hard mode; it also opens the growth quests and the tree house, and its row for the training
// mode never shows.
class FirstClearReturnTest : public ShellTest {
 protected:
  FirstClearReturnTest() {
    AddRows<MstItemCommon>({{.id = 14001, .name = "橡果"}});
    AddRows<MstQuestChapterData>(
        {{.chapterId = 1001, .category = 1, .chapterName = "1章", .chapterTitle = "起霧的草原", .hardChapterId = 2001},
         {.chapterId = 1002, .category = 1, .chapterName = "2章", .chapterTitle = "風鈴響起的港口"},
         {.chapterId = 2001, .category = 1, .chapterName = "1章"}});
    AddRows<MstQuestMapData>({{10011, 1001}, {10021, 1002}, {20011, 2001}});
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 100111, .mapId = 10011, .titleName = "第3話"}, {100211, 10021}, {200111, 20011}});
    AddRows<MstQuestQuestoneData>({{.questOneId = kClearedQuest, .questGroupId = 100111},
                                   {.questOneId = 10021101, .questGroupId = 100211},
                                   {.questOneId = 20011101, .questGroupId = 200111, .relQuestId1 = kClearedQuest}});
    BuildTables();
    DataManager::DmServerMst().ModeReleaseDataList = {
        {ModeCategory::TreeHouse, kClearedQuest, "樹屋解放", "已解放「樹屋」！"},
        {ModeCategory::TrainingMode, kClearedQuest, "道場解放", "已解放「道場」！"},
        {ModeCategory::GrowthQuest, kClearedQuest, "成長關卡解放", "已解放「成長關卡」！"},
        {ModeCategory::GrowthQuest, 99, "別的", "別的"}};
    DataManager::DmQuest().UpdateUserDataByServer(
        {{.quest_id = kClearedQuest, .eval = 1, .clear_num = 1}, {.quest_id = 10021101}, {.quest_id = 20011101}});
    DataManager::UpdateUserOption({});
    server.AlwaysAnswer<OptionSetCmd>();
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    // The player has seen the first chapter's start.
    DataManager::DmQuest().RequestActionUpdateFinishChapterEvent(1001);
    EXPECT_TRUE(RunUntil(ScriptedServer::IsIdle));

    window = CanvasManager::HdlQuestWindowCtrl();
    state.selectData = MakeShared<QuestUtil::SelectData>(
        QuestUtil::SelectData{.chapterId = 1001, .mapId = 10011, .questCategory = Category::STORY});
    // The hub's main screen with the main story's point select, whose lock and panel a chapter start asks for.
    Node& mainScreen = Resources::Instantiate(QuestHubGui::kPlaces[0].templatePath);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, mainScreen, false);
    gui.emplace(mainScreen);
    state.guiData = &*gui;
    panels.InitMainStory();
    effects.emplace(state, GuiChapterChange(window->At("ChapterChange"_path)), panels, map, difficulty);
    frame = std::make_unique<ScenePartList>(std::initializer_list<ScenePart*>{&*effects});
    PartStepper::Walk(*frame);
  }

  void ReturnFromFirstClear(int questId = kClearedQuest) {
    state.questArgs = MakeShared<SceneQuestArgs>();
    state.questArgs->justBeforeBattle = Share(SceneQuestArgs::JustBeforeBattle{
        .playQuestId = questId, .isFirstClear = true, .isMapAllClearEvent = true, .specialInfoItemList = {{14001, 3}}});
  }

  // Plays the main story's presentation to its end as a player who answers everything, noting what it showed.
  std::vector<std::string> Play() {
    effects->Play(effects->mainChapterChangeEffect, effects->MainChapterChangeEffect());
    std::vector<std::string> shown;
    const auto note = [&shown](std::string seen) {
      if (shown.empty() || shown.back() != seen) shown.push_back(std::move(seen));
    };
    const GuiChapterChange& gui = effects->Gui();
    CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
    CguiOpenWindowCtrl& items = CanvasManager::HdlGetItemWindowCtrl().Window();
    for (int frame = 0; frame < 3000 && effects->IsPlaying(); ++frame) {
      RunFrames();
      if (basic.FinishedOpen()) {
        shown.push_back(basic.m_TitleText->Text());
        Tap(basic.GetNode().At("Base/Window/ButtonC"_path));
      } else if (items.FinishedOpen()) {
        shown.push_back("items: " + items.m_MassageText->Text());
        Tap(items.GetNode().At("Base/Window/ButtonC"_path));
      } else if (gui.start.baseObj->IsActiveInHierarchy() && frame % 20 == 19) {
        note("start " + gui.start.Num_Chapter->Text() + " " + gui.start.Txt_ChapterName->Text());
        Tap(*gui.start.baseObj, 30);
      } else if (gui.modeEnd.baseObj->IsActiveInHierarchy() && frame % 20 == 19) {
        // The line's end says whether the story goes on.
        const bool goesOn = gui.modeEnd.Txt_Info->IsActive() && gui.modeEnd.Fnt_Tsuzuku->IsActive();
        const bool ends = !gui.modeEnd.Txt_Info->IsActive() && !gui.modeEnd.Fnt_Tsuzuku->IsActive();
        note(goesOn ? "mode end, to be continued" : ends ? "mode end, the end" : "mode end, half told");
        Tap(*gui.modeEnd.baseObj, 30);
      } else if (gui.endMain.baseObj->IsActiveInHierarchy() && frame % 20 == 19) {
        note("end " + gui.endMain.Num_Chapter->Text() + " " + gui.endMain.Txt_ChapterName->Text());
        Tap(*gui.endMain.baseObj, 30);
      }
    }
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(RunUntil(ScriptedServer::IsIdle));
    return shown;
  }

  QuestHubState state;
  PanelRequests requests{state};
  std::optional<QuestHubGui> gui;
  HubPanels panels{state};
  HubMap map{state};
  Difficulty::DifficultyState difficulty;
  Ref<Node> window;
  std::optional<ChapterChangeEffects> effects;
  // After the presentations, so that it goes first.
  std::unique_ptr<ScenePartList> frame;
};

TEST_F(FirstClearReturnTest, AFirstClearThatEndsAChapterShowsEachFollowUpOnceAndStartsTheNext) {
  ReturnFromFirstClear();
  EXPECT_THAT(Play(), ElementsAre("end 1 起霧的草原", "items: 橡果\n× 3已獲得", "成長關卡解放", "樹屋解放",
                                  "HARD模式解放", "start 2 風鈴響起的港口"));
  EXPECT_FALSE(state.questArgs->justBeforeBattle);
  EXPECT_EQ(state.selectData->chapterId, 1002);
  EXPECT_EQ(requests.last, panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect));
  EXPECT_EQ(state.selMainStoryCtrl->GuiData()->pointSelect.markLock->GetText(), "1章第3話通關");
  // The server keeps the cleared map's first quest as the main story's last played.
  const auto sent = server.Requests<OptionSetCmd>();
  EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& request) {
    return request.optionList.at(ToInt(UserOptionData::ServerDataIndex::LAST_PLAY_QUEST_ONE_MAIN_SCENARIO)) ==
           kClearedQuest;
  }));
  EXPECT_TRUE(DataManager::DmQuest().IsFirstAccessEventByChapterId(1002));
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_FALSE(effects->Gui().baseObj->IsActive());

  // Coming back again, with nothing new, shows nothing.
  requests.last = nullptr;
  EXPECT_THAT(Play(), testing::IsEmpty());
  EXPECT_EQ(state.selectData->chapterId, 1002);
  EXPECT_FALSE(requests.last);
}

TEST_F(FirstClearReturnTest, TheEndOfTheMainPresentationIsToldOnceAndNotAfterTheVisitEndedIt) {
  int ended = 0;
  effects->mainChapterChangeEnded = {&*effects, [&ended] { ++ended; }};
  ReturnFromFirstClear();
  Play();
  RunFrames(2);
  EXPECT_EQ(ended, 1);

  // A presentation that a second replaces is told once, when the second ends, and shows nothing twice.
  ReturnFromFirstClear();
  effects->Play(effects->mainChapterChangeEffect, effects->MainChapterChangeEffect());
  RunFrames(2);
  const std::vector<std::string> shown = Play();
  EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size());
  RunFrames(2);
  EXPECT_EQ(ended, 2);

  // Leaving the hub ends it with the visit, and the next visit is told nothing.
  ReturnFromFirstClear();
  effects->Play(effects->mainChapterChangeEffect, effects->MainChapterChangeEffect());
  RunFrames(2);
  frame->OnDisableScene();
  RunFrames(2);
  EXPECT_EQ(ended, 2);
}

TEST_F(FirstClearReturnTest, AClearThatIsNotTheFirstShowsNothingButClearsTheRecord) {
  ReturnFromFirstClear();
  state.questArgs->justBeforeBattle->isFirstClear = false;
  DataManager::DmQuest().RequestActionUpdateFinishChapterEvent(1002);
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  EXPECT_THAT(Play(), testing::IsEmpty());
  EXPECT_FALSE(state.questArgs->justBeforeBattle);
}

// The first clear of the last chapter's last map ends the line for now; the chapter that ends the story ends it for
// good and leaves for home.
TEST_F(FirstClearReturnTest, TheLastChapterEndsTheLineForNowOrForGood) {
  using EndType = QuestStaticChapter::ChapterEndType;
  DataManager::DmQuest().RequestActionUpdateFinishChapterEvent(1002);
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  state.selectData->chapterId = 1002;
  QuestStaticChapter& last = *DataManager::DmQuest().QuestStaticData->chapterDataMap.at(1002);
  for (const auto& [endType, shown, home] : {std::tuple{EndType::Default, "mode end, to be continued", SceneName::None},
                                             {EndType::mainStoryEnd, "mode end, the end", SceneName::SceneHome},
                                             {EndType::Default, "mode end, to be continued", SceneName::None}}) {
    last.EndType = endType;
    state.requestNextScene = SceneName::None;
    ReturnFromFirstClear(10021101);
    EXPECT_THAT(Play(), testing::Contains(shown)) << EnumName(endType);
    EXPECT_EQ(state.requestNextScene, home) << EnumName(endType);
  }
}

// The chapter window's decision plays the change to its chapter on the line's own map; any other answer closes the
// window and plays nothing.
TEST_F(FirstClearReturnTest, TheChapterWindowsDecisionPlaysTheChangeToItsChapter) {
  HubChapterHost host(state, *effects);
  host.InitChapterWindow();
  host.OpenChapterChangeWindow(Category::STORY, 0, 1002);
  RunFrames(30);
  EXPECT_TRUE(host.OnQuestChapterChangeWindow(0));
  EXPECT_FALSE(effects->chapterChangeEffect);
  EXPECT_TRUE(host.OnQuestChapterChangeWindow(1));
  EXPECT_TRUE(effects->chapterChangeEffect);
  ASSERT_TRUE(RunUntil([&] { return !effects->IsPlaying(); }, 3000));
  EXPECT_EQ(state.selectData->chapterId, 1002);
  EXPECT_EQ(requests.last, panels.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect));
  EXPECT_EQ(map.LoadAssetPath(), "") << "the window's own line keeps its map";
}

// A chapter of another line than the window's loads that line's map, and only then asks for the point select.
TEST_F(FirstClearReturnTest, AChapterOfAnotherLineLoadsThatLinesMapFirst) {
  state.mapBoxObject = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MAP_BOX");
  const Shared<QuestStaticChapter> chapter = DataManager::DmQuest().QuestStaticData->chapterDataMap.at(1002);
  effects->Play(effects->chapterChangeEffect, effects->ChapterChangeEffect(chapter, Category::MABRIN));
  ASSERT_TRUE(RunUntil([&] { return map.IsInstantiating(); }));
  EXPECT_EQ(map.LoadAssetPath(), StoryLines::GetMainStoryMapPath(Category::STORY));
  RunFrames(30);
  EXPECT_FALSE(requests.last) << "the point select waits for the map";
}

TEST_F(FirstClearReturnTest, AFlaggedNoticeThatWasSeenIsNotShownAgain) {
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.ReleaseModeFlag.GrowthQuest = UserFlagData::ReleaseMode::LockStatus::UnLocked;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  ReturnFromFirstClear();
  state.questArgs->justBeforeBattle->isMapAllClearEvent = false;
  EXPECT_THAT(Play(), ElementsAre("items: 橡果\n× 3已獲得", "樹屋解放", "HARD模式解放", "start 2 風鈴響起的港口"));
}

}  // namespace
