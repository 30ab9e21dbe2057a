// The dojo in its scene: the first visit's story and pages, and what the scene shows around them.
#include <gmock/gmock.h>

#include "battle/rules/snapshot/restart_args.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/deck/data_manager_deck.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_quest.h"
#include "data/mst/mst_shop.h"
#include "data/mst/mst_training.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/shop.h"
#include "net/protocol/training.h"
#include "pvp/training/scene_training.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/photo_growth.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// The story quest that the first visit must lead to; the fixture gives it a scenario and marks it
// as story only.
constexpr int kFirstStoryQuest = 50100;
constexpr int kSeason = 1;
constexpr int kTrainigFirstFlag = 8;  // Its place among the common flags.
constexpr int kPhotoCard = 2001;
// The id of the player's own copy of a photo, as opposed to kPhotoCard, which is the master row
// that the copy refers to.
constexpr std::int64_t kHeldPhoto = 7001;

// A scene that keeps the record that it was entered with.
class RecordingScene : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  // Static, so that a test can read the arguments without holding the scene object. It outlives a
  // test, which is why the fixture clears it.
  static inline Shared<SceneArgs> received;
};

// Seeds one season with a single training day and gives standing answers to the requests made on
// the way in. Tests then set the visit flag with Visited, enter with Reach or ReachTheEditor, and
// look at the canvas, the sent requests or RecordingScene::received.
class TrainingSceneTest : public PhotoGrowthTest {
 protected:
  TrainingSceneTest() {
    // The season runs from time 0 to day 400, a limit that the test of the season's end steps
    // over. The recovery test's one remaining recovery and its need of 5 match the last two
    // values.
    AddRows<MstTrainingSeasonData>({{kSeason, 0, TimeInDays(400), 1, 5}});
    // Wednesday alone has training here. Its quest 50103 has no quest row in this fixture, which
    // the test of a start given up at once relies on; TrainingStartTest adds the row.
    AddRows<MstTrainingDayofweekData>(
        {{.seasonId = kSeason, .dayOfWeek = 3, .questOneId = 50103, .text01 = "右邊", .text02 = "左邊"}});
    AddRows<MstQuestChapterData>({{.chapterId = 9003}});
    AddRows<MstPhotoData>({{.id = kPhotoCard, .rarity = 3, .name = "晨霧", .type = 1}});
    AddRows<MstPhotoRarityData>({{3, "", 20, 30, 40, 50, 60}});
    AddRows<MstQuestMapData>({{900301, 9003}});
    AddRows<MstQuestQuestgroupData>({{9003011, 900301}});
    AddRows<MstQuestQuestoneData>({{.questOneId = kFirstStoryQuest,
                                    .questGroupId = 9003011,
                                    .scenarioBeforeId = "Another/Scenario_A_50100_1",
                                    .storyOnly = 1}});
    // Comes after the rows above. A derived fixture that adds more rows has to call it again, as
    // TrainingStartTest does.
    BuildTables();
    // What the menu bar asks for on the way in.
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<MissionListCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    // Makes today a Wednesday with no plays or recoveries spent. A test that needs other counts
    // puts its own answer in before entering.
    server.AlwaysAnswer<TrainingInfoCmd>({.season_id = kSeason, .dayofweek = 3});
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    SceneTable::Current().Add<SceneTraining, SceneTrainingArgs>(SceneName::SceneTraining);
    // The story scene is replaced by a recorder, so a test sees what the dojo hands over without
    // running the story itself.
    SceneTable::Current().Add<RecordingScene, SceneScenarioArgs>(SceneName::SceneScenario);
    RecordingScene::received = nullptr;
  }

  // Sets the visit flag by the same route as an update from the server, so it can also take back a
  // visit that was already stored.
  static void Visited(bool seen) {
    DataManager::DmGameStatus().UpdateUserFlagByServer(
        {{kTrainigFirstFlag, ToInt(NewFlgCategory::COMMON), seen ? 1 : 0}});
  }
  // The name alone is not enough, because a change of scene may still be running; both conditions
  // must hold.
  static bool Entered(SceneName scene) {
    return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
  }
  // The request is for the dojo whatever is passed: scene names where the player is expected to
  // end up. On a first visit that is SceneScenario, because the dojo passes the player on to its
  // story.
  bool Reach(SceneName scene, const Shared<SceneArgs>& args = nullptr) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneTraining, args);
    return RunUntil([scene] { return Entered(scene); });
  }
  // Into the party editor, as a return from the party's windows enters the dojo, with the seven weekday parties.
  bool ReachTheEditor() {
    // Ids 201 to 207 are the parties of Monday to Sunday, so today's party exists whichever
    // weekday the server names.
    for (int id = 201; id <= 207; ++id) DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = id}});
    auto back = MakeShared<SceneTrainingArgs>();
    // This flag makes the entry end in the party editor instead of on the top panel.
    back->deck = true;
    const bool reached = Reach(SceneName::SceneTraining, back);
    RunFrames(10);
    return reached;
  }
  // The result may be empty, so callers assert it before tapping. The cast to a reference throws
  // if the canvas holds another kind of editor.
  static Ref<Node> ToBattle() {
    return dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck())
        .GetNode()
        .FindDescendant("Btn_ToBattle"_path);
  }
  // The title in the common menu tells the editor from the top panel: 道場隊伍選擇 in the editor, 塔貝羅道場
  // on the top.
  static const std::string& EditorTitle() {
    return CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text();
  }
  // The panel is found through its start button and taken as that button's parent. The lookup is
  // dereferenced unchecked, so call it only once the dojo's nodes exist.
  static Node& Top() { return *CanvasManager::MainCanvasFront().GetNode().FindDescendant("BtnStart"_path)->Parent(); }
  static CmnFeedPageWindowCtrl& Pages() { return CanvasManager::HdlCmnFeedPageWindowCtrl(); }
  // Decides on the first entry with the right category and id. A request without such an entry
  // counts as not stored, the same as one that carries 0.
  static bool FlagStored(const auto& sent) {
    for (const auto& flag : sent.new_flg_list) {
      if (flag.category == ToInt(NewFlgCategory::COMMON) && flag.any_id == kTrainigFirstFlag) {
        return flag.new_mgmt_flg != 0;
      }
    }
    return false;
  }
};

TEST_F(TrainingSceneTest, TheFirstVisitTellsTheMastersStoryBeforeAnythingElse) {
  Visited(false);
  ASSERT_TRUE(Reach(SceneName::SceneScenario));
  const auto story = RecordingScene::received.As<SceneScenarioArgs>();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->questId, kFirstStoryQuest);
  EXPECT_EQ(story->storyType, TellsStory::kBeforeQuest);
  EXPECT_EQ(story->scenarioName, "Another/Scenario_A_50100_1");
  // The story must also carry its way back: the dojo again, with tutorial set so that the pages
  // open next. The following test enters with those same arguments made by hand.
  EXPECT_EQ(story->nextSceneName, SceneName::SceneTraining);
  const auto back = story->nextSceneArgs.As<SceneTrainingArgs>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->tutorial);
  EXPECT_FALSE(back->deck);
  EXPECT_TRUE(server.Requests<TrainingInfoCmd>().empty()) << "nothing of the dojo is prepared before the story";
}

TEST_F(TrainingSceneTest, BackFromTheStoryThePagesOpenAndClosingThemStoresTheVisit) {
  Visited(false);
  auto back = MakeShared<SceneTrainingArgs>();
  back->tutorial = true;
  ASSERT_TRUE(Reach(SceneName::SceneTraining, back));
  // The pages open with an animation, so their content is read and tapped only after it has
  // finished.
  ASSERT_TRUE(RunUntil([] { return Pages().Window().FinishedOpen(); }));
  EXPECT_EQ(TextAt(Top(), "Week/Txt"), "星期三");
  EXPECT_EQ(server.Requests<TrainingInfoCmd>().size(), 1U);
  EXPECT_TRUE(Top().IsActive()) << "the pages lie over the dojo";

  Node& frame = Pages().Window().GetNode().At("Base/Window"_path);
  EXPECT_EQ(TextAt(frame, "Num"), "1/5");
  // Page 1 is already showing, so four taps, for pages 2 to 5, reach 5/5.
  for (int page = 2; page <= 5; ++page) Tap(frame.At("Btn_Front"_path));
  EXPECT_EQ(TextAt(frame, "Num"), "5/5");
  // Reaching the last page stores nothing yet; closing the window is what sends the flag.
  EXPECT_TRUE(server.Requests<NewFlgUpdateCmd>().empty());
  Tap(frame.At("BtnClose"_path));
  // Sending and answering are waited for separately: first the request's content is checked, then,
  // after the reply, the player's own data must hold the flag as well.
  ASSERT_TRUE(RunUntil([this] { return !server.Requests<NewFlgUpdateCmd>().empty(); }));
  EXPECT_TRUE(FlagStored(server.Requests<NewFlgUpdateCmd>().back()));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.TrainigFirst);

  // The next visit goes straight in.
  SceneTable::Current().Add<BaseScene>(SceneName::SceneQuest);
  // Leaves the dojo first, so that the next Reach is a real second entry and not the scene that is
  // already current.
  Enter(SceneName::SceneQuest);
  ASSERT_TRUE(Reach(SceneName::SceneTraining));
  RunFrames(10);
  // Still empty because no story was entered; SceneQuest is a plain BaseScene here and records
  // nothing.
  EXPECT_FALSE(RecordingScene::received);
  EXPECT_TRUE(Pages().FinishedClose());
  EXPECT_TRUE(Top().IsActive());
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
}

// The flag is judged anew on each entry. The first one goes straight in; once the server's data
// says 0, the next one must go to the story.
TEST_F(TrainingSceneTest, AVisitThatTheServerForgotStartsWithTheStoryAgain) {
  Visited(true);
  ASSERT_TRUE(Reach(SceneName::SceneTraining));
  EXPECT_FALSE(RecordingScene::received);
  SceneTable::Current().Add<BaseScene>(SceneName::SceneQuest);
  Enter(SceneName::SceneQuest);
  Visited(false);
  ASSERT_TRUE(Reach(SceneName::SceneScenario));
  EXPECT_TRUE(RecordingScene::received.As<SceneScenarioArgs>());
}

}  // namespace

namespace {

// The shell's photo window as the game wires it, opened from the party editor on a photo: its growth button leads to
// the growth screen, whose way back is the dojo's party editor with that window open again on the photo, once.
TEST_F(TrainingSceneTest, BackFromAPhotosGrowthThePartyEditorOpensWithThePhotoWindowOnce) {
  Visited(true);
  UseTheGamesShells();
  SceneTable::Current().Add<RecordingScene, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
  // The player must own the photo before the window can open on it: the owned id points to the
  // master row that the fixture added.
  DataManager::DmPhoto().UpdateUserDataByServer({{.photo_id = kHeldPhoto, .item_id = kPhotoCard, .level = 1}});
  const Shared<PhotoPackData> photo = DataManager::DmPhoto().GetUserPhotoData(kHeldPhoto);
  ASSERT_TRUE(photo);
  // This test enters by the top panel and the play button, not by ReachTheEditor, so it has to add
  // the seven parties itself.
  for (int id = 201; id <= 207; ++id) DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = id}});
  ASSERT_TRUE(Reach(SceneName::SceneTraining));
  RunFrames(10);
  // The play button opens the party editor.
  Tap(Top().At("BtnStart"_path));
  ASSERT_TRUE(RunUntil([] { return EditorTitle() == "道場隊伍選擇"; }));
  Shared<SceneCharaEditArgs> growth;
  // An assertion that fails inside a helper ends only the helper; the wrapper ends the test too,
  // so growth is not dereferenced while empty. The helper fills growth with the arguments that the
  // growth screen received.
  ASSERT_NO_FATAL_FAILURE(FollowTheGrowth(photo, RecordingScene::received, growth));
  ASSERT_EQ(growth->menuBackSceneName, SceneName::SceneTraining);
  const auto back = growth->menuBackSceneArgs.As<SceneTrainingArgs>();
  ASSERT_TRUE(back);

  ASSERT_NO_FATAL_FAILURE(GoBackFromTheGrowth(*growth, back, photo));
  // The top panel stays hidden and the title is the editor's, so the return led into the editor
  // and not just into the dojo.
  EXPECT_FALSE(Top().IsActive());
  EXPECT_EQ(EditorTitle(), "道場隊伍選擇");
  EXPECT_FALSE(back->openPhotoWindow) << "a later opening of the editor reopens nothing";
}

}  // namespace

namespace {

using ORVFW::Http::ActionTypeMask;

// Every test of this fixture starts inside the dojo, on its top panel, with the visit already
// stored.
class TrainingWindowsTest : public TrainingSceneTest {
 protected:
  TrainingWindowsTest() {
    Visited(true);
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(Reach(SceneName::SceneTraining));
    RunFrames(10);
  }
  // Dereferences the lookup unchecked, so it is for windows that are known to exist. IsOpen does
  // its own lookup because there the window may be missing.
  static Node& Window(std::string_view name) {
    return *CanvasManager::MainCanvasSystem().GetNode().FindDescendant(EnginePath(name));
  }
  static bool Shows(Node& root, const std::string& text) {
    for (const auto& label : root.GetAllInChildren<CguiTextCtrl>()) {
      // The whole label must match, so looking for 900 does not accept 1,900.
      if (label->Text() == text) return true;
    }
    return false;
  }
  static bool IsOpen(std::string_view name) {
    const Ref<Node> window = CanvasManager::MainCanvasSystem().GetNode().FindDescendant(EnginePath(name));
    // A window that is still closing counts as open; it must be missing, inactive or completely
    // closed to count as shut.
    return window && window->IsActiveInHierarchy() && !window->Require<CguiOpenWindowCtrl>().FinishedClose();
  }
  // The error window of the refusal that the tap brings, closed by its only button: the dojo is entered anew.
  void CloseTheRefusalAfter(Node& tapped) {
    Tap(tapped);
    CguiOpenWindowCtrl& error = CanvasManager::HdlOpenWindowServerError();
    ASSERT_TRUE(RunUntil([&error] { return error.FinishedOpen(); }));
    const std::vector<Ref<Node>> buttons = ServerErrorButtons();
    ASSERT_EQ(buttons.size(), 1U);
    Tap(*buttons.front());
    // The refusal leads from the dojo to the dojo, so Entered would already be true before
    // anything happened. Waiting first for the change to begin makes the second wait mean the new
    // entry.
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
    ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneTraining); }));
    RunFrames(20);
  }
  // Needs the top panel, since the button is looked up under its Menu. It contains an assertion,
  // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Open(std::string_view button, std::string_view window) {
    Tap(Top().At(EnginePath(fmt::format("Menu/{}", button))));
    ASSERT_TRUE(RunUntil([window] { return Window(window).Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  }
  void Close(std::string_view window) {
    Tap(Window(window).At("Base/Window/BtnClose"_path));
    // Close does not check that the window has shut; it just gives it 20 frames. Tests that care
    // look for themselves.
    RunFrames(20);
  }
};

TEST_F(TrainingWindowsTest, TheWeekdayRankingOpensOnTodayAndARefusedOneEntersTheDojoAnewWithoutIt) {
  // The single row belongs to day 7, Sunday, while today is day 3. The ranking therefore opens on
  // an empty list, and the row appears only under its own tab.
  server.Answer<TrainingRankingCmd>(
      {.training_ranking = {{.rank = 1, .user_name = "阿明", .trainingscore = {.dayofweek = 7, .hiscore = 900}}},
       .last_update_time = TimeInDays(1)});
  ASSERT_NO_FATAL_FAILURE(Open("BtnRank", "Window_ScoreRank"));
  Node& rank = Window("Window_ScoreRank");
  // Tab indexes count from 0 and the server's days from 1, so day 3 is index 2. The tab nodes are
  // named from 1, which makes Sunday Tab07.
  EXPECT_EQ(rank.At<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup"_path).SelectIndex(), 2) << "Wednesday";
  EXPECT_TRUE(rank.At("Base/Window/Tab_All/Txt_NoRank"_path).IsActive()) << "nobody ran on a Wednesday";
  Tap(rank.At("Base/Window/Tab_All/TabGroup/Tab07"_path));
  EXPECT_FALSE(rank.At("Base/Window/Tab_All/Txt_NoRank"_path).IsActive());
  EXPECT_TRUE(Shows(rank, "阿明") && Shows(rank, "900")) << "Sunday is the last tab";
  Close("Window_ScoreRank");

  // A refusal: its window's close enters the dojo anew, with no ranking over it, and the next answer is shown.
  UseTheGamesShells();
  server.Refuse<TrainingRankingCmd>(ActionTypeMask::REFRESH);
  ASSERT_NO_FATAL_FAILURE(CloseTheRefusalAfter(Top().At("Menu/BtnRank"_path)));
  EXPECT_FALSE(IsOpen("Window_ScoreRank"));
  EXPECT_TRUE(Top().IsActive());
  // The new answer differs from the first in name and score, so rows left over from the first
  // opening could not pass for it.
  server.Answer<TrainingRankingCmd>(
      {.training_ranking = {{.rank = 1, .user_name = "小溪", .trainingscore = {.dayofweek = 3, .hiscore = 700}}},
       .last_update_time = TimeInDays(2)});
  ASSERT_NO_FATAL_FAILURE(Open("BtnRank", "Window_ScoreRank"));
  Node& again = Window("Window_ScoreRank");
  EXPECT_EQ(again.At<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup"_path).SelectIndex(), 2) << "today again";
  EXPECT_TRUE(Shows(again, "小溪") && Shows(again, "700"));
}

TEST_F(TrainingWindowsTest, LeavingTheDojoClosesItsOpenWindow) {
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  server.Answer<TrainingMyScoreCmd>({});
  ASSERT_NO_FATAL_FAILURE(Open("BtnScore", "Window_MyScore"));
  // The node is taken before leaving, so the check at the end looks at the very window that was
  // open.
  Node& score = Window("Window_MyScore");
  // As the menu bar's home button does, which lies above the window.
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneHome); }));
  RunFrames(20);
  EXPECT_FALSE(score.IsActiveInHierarchy()) << "the window does not stay over the home";
}

TEST_F(TrainingWindowsTest, ARankingRowsPartyButtonShowsThatPlayersParty) {
  server.Answer<TrainingRankingCmd>(
      {.training_ranking = {{.rank = 1, .user_name = "阿明", .trainingscore = {.dayofweek = 3, .hiscore = 900}},
                            {.rank = 2, .user_name = "小[b]蘭", .trainingscore = {.dayofweek = 3, .hiscore = 800}}}});
  ASSERT_NO_FATAL_FAILURE(Open("BtnRank", "Window_ScoreRank"));
  std::vector<Ref<Node>> parties;
  // Only active nodes are searched, so buttons in hidden rows are not counted and the two answered
  // rows give exactly two.
  for (const Ref<Node>& button : Window("Window_ScoreRank").Subtree(Search::kActive)) {
    if (button->Name() == "Btn_UserParty") parties.push_back(button);
  }
  ASSERT_EQ(parties.size(), 2U);
  // The second row is tapped, not the first, so a window that always showed the leader's party
  // would not pass.
  Tap(*parties[1]);
  ASSERT_TRUE(RunUntil([] { return Window("Window_UserParty").Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  // The name holds [b] on purpose: it must come out as typed. Were it read as markup, the brackets
  // would be gone from the plain text.
  EXPECT_EQ(Window("Window_UserParty").At<ui::Label>("Base/Window/Title/Text"_path).PlainText(), "小[b]蘭的隊伍");
}

TEST_F(TrainingWindowsTest, TheSeasonRankingSaysWhenItWasLastCounted) {
  server.AlwaysAnswer<TrainingPointRankingCmd>(
      {.training_point_ranking = {{.rank = 1, .user_name = "阿明"}}, .last_update_time = TimeInDays(0), .myrank = 1});
  ASSERT_NO_FATAL_FAILURE(Open("BtnSeason", "Window_SeasonRank"));
  Node& season = Window("Window_SeasonRank");
  EXPECT_TRUE(Shows(season, "阿明"));
  // Only the fixed words before the time are compared, so the check does not depend on how the
  // time is written.
  EXPECT_THAT(TextAt(season, "Base/Window/Txt_LastDate"), testing::StartsWith("最終更新　"));
}

TEST_F(TrainingWindowsTest, TheOwnRecordShowsTheDaysBestOrNoRecordAndARefusedOneEntersTheDojoAnew) {
  server.Answer<TrainingMyScoreCmd>(
      {.training_score = {{kSeason, 3, 4321, TimeInDays(0), MakeShared<Protocol::Party>()}}});
  ASSERT_NO_FATAL_FAILURE(Open("BtnScore", "Window_MyScore"));
  Node& score = Window("Window_MyScore");
  EXPECT_EQ(TextAt(score, "Base/Window/Tab_All/Header/Score_Base/Txt_PartyName"), "星期三最佳分數");
  // The score 4321 is shown with a thousands separator.
  EXPECT_EQ(TextAt(score, "Base/Window/Tab_All/Header/Score_Base/Num_Score"), "4,321");
  EXPECT_NE(TextAt(score, "Base/Window/Tab_All/Header/Txt_Date02"), "");
  // The answer has no row for Monday, so this tab must replace the score and clear the date;
  // otherwise Wednesday's values would stay on view.
  Tap(score.At("Base/Window/Tab_All/TabGroup/Tab01"_path));
  EXPECT_EQ(TextAt(score, "Base/Window/Tab_All/Header/Score_Base/Txt_PartyName"), "星期一最佳分數");
  EXPECT_EQ(TextAt(score, "Base/Window/Tab_All/Header/Score_Base/Num_Score"), "無紀錄");
  EXPECT_EQ(TextAt(score, "Base/Window/Tab_All/Header/Txt_Date02"), "");
  Tap(score.At("Base/Window/Tab_All/TabGroup/Tab03"_path));
  Close("Window_MyScore");

  // A refusal: its window's close enters the dojo anew, with no record over it.
  UseTheGamesShells();
  server.Refuse<TrainingMyScoreCmd>(ActionTypeMask::REFRESH);
  ASSERT_NO_FATAL_FAILURE(CloseTheRefusalAfter(Top().At("Menu/BtnScore"_path)));
  // The refused request must leave no record window behind once the dojo has been entered again.
  EXPECT_FALSE(IsOpen("Window_MyScore"));
  EXPECT_TRUE(Top().IsActive());
}

}  // namespace

namespace {

TEST_F(TrainingSceneTest, TheRecoveryWindowSendsOnlyItsDecisionAndRefreshesTheButtons) {
  Visited(true);
  // The player holds 12 of the item and a recovery needs 5, which the button shows as 12/5. That
  // is enough, so the number has no colour tag.
  DataManager::UpdateUserAssetByAssets({.update_item_list = std::vector<Protocol::Item>{{30100, 12}}});
  // Today's play is spent; one recovery of the season's one is left.
  server.Answer<TrainingInfoCmd>({.season_id = kSeason, .dayofweek = 3, .today_play_num = 1});
  ASSERT_TRUE(Reach(SceneName::SceneTraining));
  RunFrames(10);
  Node& again = Top().At("BtnAgain"_path);
  ASSERT_TRUE(again.IsActive());
  EXPECT_FALSE(Top().At("BtnStart"_path).IsActive());
  EXPECT_EQ(TextAt(again, "BaseImage/Inbase/Num_Use"), "12/5");
  EXPECT_EQ(TextAt(again, "BaseImage/Txt02"), "回復挑戰次數（剩餘1次）");

  // Looks the window up afresh on each call, because it is gone after closing and made anew for
  // the next recovery. Callers test the result before using it.
  const auto window = [] {
    return CanvasManager::MainCanvasSystem().GetNode().FindDescendant("Window_QuestRevival"_path);
  };
  Tap(again);
  ASSERT_TRUE(RunUntil([&window] { return window() && window()->Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_NE(TextAt(*window(), "Base/Window/RevivalOK/LayoutGroup/Txt_Caution").find("回復後經過0:00也無法進行挑戰\n"),
            std::string::npos);
  Tap(window()->At("Base/Window/BtnClose"_path), 30);
  EXPECT_FALSE(window()) << "the window is made for each recovery";
  EXPECT_TRUE(server.Requests<TrainingLimitRecoveryCmd>().empty()) << "closing is cancelling";

  // The reply is put in only after the cancelled round has been shown to send nothing, so it
  // belongs to the confirmed recovery.
  server.Answer<TrainingLimitRecoveryCmd>({.today_recovery_num = 1});
  Tap(again);
  ASSERT_TRUE(RunUntil([&window] { return window() && window()->Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  Tap(window()->At("Base/Window/ButtonR"_path), 30);
  ASSERT_TRUE(Answered());
  RunFrames(20);
  // One request over both openings: the cancelled one added none, and the confirmation was not
  // sent twice.
  ASSERT_EQ(server.Requests<TrainingLimitRecoveryCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<TrainingLimitRecoveryCmd>()[0].season_id, kSeason);
  EXPECT_EQ(server.Requests<TrainingLimitRecoveryCmd>()[0].dayofweek, 3);
  // The reply alone swaps the two buttons; the dojo is not entered again. One play against one
  // recovery leaves a play open, so the start button returns with its usual label.
  EXPECT_TRUE(Top().At("BtnStart"_path).IsActive());
  EXPECT_FALSE(again.IsActive());
  EXPECT_EQ(TextAt(Top(), "BtnStart/BaseImage/Text"), "戰鬥\n開始");
}

}  // namespace

namespace {

// A return to the dojo brings its top panel in with START_SUB once control starts, which then rests on START's last
// frame; leaving plays END.
TEST_F(TrainingSceneTest, TheTopPanelComesInAsControlStartsRestsOnStartAndLeavesWithEnd) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  // Empty arguments, as opposed to none, make this a return to the dojo; neither tutorial nor deck
  // is set.
  ASSERT_TRUE(Reach(SceneName::SceneTraining, MakeShared<SceneTrainingArgs>()));
  ExAnimator& top = Top().Require<ExAnimator>();
  ASSERT_TRUE(RunUntil([&top] { return top.ExIsCurrent(ExCguiStatus::START); }));
  EXPECT_FLOAT_EQ(top.ExGetTime(), 1);
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  // Waits on the panel's animation and not on the home scene, since END plays while the dojo is
  // being left.
  ASSERT_TRUE(RunUntil([&top] { return top.ExIsCurrent(ExCguiStatus::END); }));
}

// Entering the editor hides the top panel. The next entry without deck must undo that, or the dojo
// would come up with no panel. The check on the hierarchy also needs the panel's parents to be
// active.
TEST_F(TrainingSceneTest, AnEntryAfterOneIntoThePartyEditorShowsTheTopPanelAgain) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  ASSERT_TRUE(ReachTheEditor());
  ASSERT_FALSE(Top().IsActive());
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneHome); }));
  ASSERT_TRUE(Reach(SceneName::SceneTraining, MakeShared<SceneTrainingArgs>()));
  RunFrames(10);
  EXPECT_TRUE(Top().IsActiveInHierarchy());
}

TEST_F(TrainingSceneTest, ThePartyEditorsForcedReturnBringsTheTopPanelBack) {
  Visited(true);
  ASSERT_TRUE(ReachTheEditor());
  ASSERT_FALSE(Top().IsActive());
  // As after the player has confirmed leaving an edit on the editor's top.
  dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()).forceReturnTop = true;
  RunFrames(10);
  EXPECT_TRUE(Top().IsActive());
  // It comes back with START_SUB, and rests on START's last frame.
  ExAnimator& top = Top().Require<ExAnimator>();
  ASSERT_TRUE(RunUntil([&top] { return top.ExIsCurrent(ExCguiStatus::START); }));
  EXPECT_FLOAT_EQ(top.ExGetTime(), 1);
  // The title has to change back together with the panel, from the editor's to the dojo's own
  // name.
  EXPECT_EQ(CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text(), "塔貝羅道場");
}

}  // namespace

namespace {

TEST_F(TrainingSceneTest, ABattleStartAfterTheSeasonsEndSaysSoAndGoesHomeWithoutStarting) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  ASSERT_TRUE(ReachTheEditor());
  // The player has stayed in the party editor past the season's end.
  clock.Advance(TimeSpan::FromDays(401));
  Node& editor = dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()).GetNode();
  const Ref<Node> toBattle = ToBattle();
  ASSERT_TRUE(toBattle && toBattle->IsActiveInHierarchy());
  Tap(*toBattle);
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "賽季已結束");
  // The way home begins when the player closes the message, so the test answers it before waiting
  // for the scene.
  Choose("ButtonC");
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneHome); }));
  // The end of the season is noticed before the server is asked, so no start is sent and no play
  // can be spent.
  EXPECT_TRUE(server.Requests<TrainingStartCmd>().empty());
  EXPECT_FALSE(editor.IsActiveInHierarchy());
}

// A start that the dojo gives up at once, before anything is asked, hands the editor back to the player: its
// buttons answer again, as after a declined confirmation.
TEST_F(TrainingSceneTest, ABattleStartGivenUpAtOnceLeavesThePartyEditorToThePlayer) {
  struct Case {
    const char* name;
    int dayOfWeek;
  };
  // Both cases fail to find a quest, at different steps: day 3 has a weekday row, but its quest
  // 50103 has no row in this fixture; day 4 has no weekday row at all.
  const Case cases[] = {
      {"today's quest is unknown", 3},
      {"today has no training", 4},
  };
  Visited(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.AlwaysAnswer<TrainingInfoCmd>({.season_id = kSeason, .dayofweek = c.dayOfWeek});
    ASSERT_TRUE(ReachTheEditor());
    auto& editor = dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    ASSERT_EQ(editor.currentMode, SelCharaDeckCtrl::Mode::DECK_TOP);
    const Ref<Node> toBattle = ToBattle();
    ASSERT_TRUE(toBattle && toBattle->IsActiveInHierarchy());
    Tap(*toBattle);
    RunFrames(5);
    // The mode must be DECK_TOP again after the tap, as it was before. If it stayed in another
    // mode, the editor would be on screen but no longer at its top for the player.
    EXPECT_EQ(editor.currentMode, SelCharaDeckCtrl::Mode::DECK_TOP);
    EXPECT_TRUE(editor.IsTopMode());
    EXPECT_TRUE(server.Requests<TrainingStartCmd>().empty());
  }
}

}  // namespace

namespace {

constexpr int kTodaysQuest = 50103;
// 201 is Monday's party, so Wednesday's, two days later, is 203.
constexpr int kTodaysParty = 203;  // Wednesday's.

// Completes the data for a start that succeeds: today's quest gets its row, two shops are listed,
// and the battle and shop scenes become recorders.
class TrainingStartTest : public TrainingSceneTest {
 protected:
  TrainingStartTest() {
    AddRows<MstQuestQuestoneData>({{.questOneId = kTodaysQuest, .questGroupId = 9003011}});
    // Two shops that differ in category. The shop button is expected to choose 7, although 6 has
    // the lower id and priority number, so taking the first shop would not pass.
    AddRows<MstShopData>({{.shopId = 6, .category = 2000, .priority = 1, .endTime = TimeInDays(400)},
                          {.shopId = 7, .category = 2100, .priority = 2, .endTime = TimeInDays(400)}});
    BuildTables();
    // As after the title.
    DataManager::DmShop().RequestGetShopList();
    EXPECT_TRUE(Answered());
    Visited(true);
    SceneTable::Current().Add<RecordingScene, SceneBattleArgs>(SceneName::SceneBattle);
    SceneTable::Current().Add<RecordingScene, SceneShopArgs>(SceneName::SceneShop);
  }
};

TEST_F(TrainingStartTest, TheShopButtonOpensTheDojosShopAndComesBackToTheDojo) {
  ASSERT_TRUE(Reach(SceneName::SceneTraining));
  RunFrames(10);
  Tap(Top().At("Menu/BtnShop"_path));
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneShop); }));
  // The conversion gives nothing if the recorded arguments are of another type, so it is asserted
  // before its fields are read.
  const auto shop = RecordingScene::received.As<SceneShopArgs>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->shopId, 7);
  EXPECT_EQ(shop->resultNextSceneName, SceneName::SceneTraining);
  EXPECT_TRUE(shop->resultNextSceneArgs.As<SceneTrainingArgs>());
}

// The start is charged once the server has answered: a quit from here on leaves a battle for the title to resume.
TEST_F(TrainingStartTest, ABattleStartedWithTodaysPartyStoresItsResumeSnapshotAndChangesToTheBattle) {
  server.Answer<TrainingStartCmd>({.hash_id = 4242});
  ASSERT_TRUE(ReachTheEditor());
  const Ref<Node> toBattle = ToBattle();
  ASSERT_TRUE(toBattle && toBattle->IsActiveInHierarchy());
  Tap(*toBattle);
  // The start asks for confirmation first; ButtonR accepts it, and only then is the request sent.
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::SceneBattle); }));
  ASSERT_EQ(server.Requests<TrainingStartCmd>().size(), 1U);
  // The party sent is the one for the weekday that the server named, day 3, and not the first in
  // the list.
  EXPECT_EQ(server.Requests<TrainingStartCmd>()[0].deck_id, kTodaysParty);
  const auto battle = RecordingScene::received.As<SceneBattleArgs>();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->questOneId, kTodaysQuest);
  // The result is empty when no snapshot is stored, so it is asserted before use. The stored quest
  // and day must agree with the battle that was entered, because a resume starts from them.
  const std::optional<battle::SceneBattleRestartArgs> stored = battle::GetRestart();
  ASSERT_TRUE(stored) << "the snapshot is on the disk before the battle runs";
  EXPECT_EQ(stored->battleArgs.questOneId, kTodaysQuest);
  EXPECT_EQ(stored->battleArgs.trainingDay, 3);
}

}  // namespace
