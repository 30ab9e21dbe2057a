// The ranking menu over a scripted server: the closure schedule's greyed entries, the dojo season learned anew at each
// entry, windows that a refusal leaves shut once its window has entered the ranking anew, and the PelkaStatus lines.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_training.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "net/protocol/gacha.h"
#include "net/protocol/ranking.h"
#include "net/protocol/training.h"
#include "pvp/ranking/ranking_rules.h"
#include "pvp/ranking/scene_ranking.h"
#include "pvp/ranking/sel_ranking_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

using ORVFW::Http::ActionTypeMask;

class RankingMenu : public ShellTest {
 protected:
  RankingMenu() {
    AddRows<MstTrainingSeasonData>(
        {{.seasonId = 1, .seasonStartDatetime = TimeInDays(-60), .seasonEndDatetime = TimeInDays(-31)},
         {.seasonId = 2, .seasonStartDatetime = TimeInDays(-30), .seasonEndDatetime = TimeInDays(-1)},
         {.seasonId = 3, .seasonStartDatetime = TimeInDays(-1), .seasonEndDatetime = TimeInDays(20)}});
    BuildTables();
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneRanking");
    menu = panel.Add<SelRankingCtrl>();
    menu->Init();
    menu->Setup();
    RunFrames(30);
  }

  Node& Row(int index) const {
    return menu->GetNode()
        .FindDescendant("Scenario_Chapter_Ranking"_path)
        ->At("All/WindowAll/ScrollView/Viewport/Content"_path)
        .At(EnginePath(std::to_string(index)));
  }
  static Node& SeasonWindow() {
    return CanvasManager::SystemMiddleArea().FindDescendant("Window_SeasonRank"_path).operator*();
  }
  static Node& PelkaWindow() {
    return CanvasManager::SystemMiddleArea().FindDescendant("Window_TotalStatusRank"_path).operator*();
  }
  static bool Shown(Node& root, std::string_view path) { return root.At(EnginePath(path)).IsActiveInHierarchy(); }
  void OpenSeasonWindow() {
    Tap(Row(0));
    ASSERT_TRUE(RunUntil([] { return SeasonWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  }
  void CloseSeasonWindow() {
    Tap(SeasonWindow().At("Base/Window/BtnClose"_path));
    ASSERT_TRUE(RunUntil([this] { return !menu->IsWindowOpen(); }));
  }
  static Protocol::TrainingPointRankingResponse Season(std::int64_t updated, std::vector<std::string> names) {
    Protocol::TrainingPointRankingResponse answer{.last_update_time = updated};
    int rank = 0;
    for (std::string& name : names) answer.training_point_ranking.push_back({.rank = ++rank, .user_name = name});
    return answer;
  }
  std::vector<std::string> SeasonNames() const {
    std::vector<std::string> names;
    Node& content = SeasonWindow().At("Base/Window/ScrollView/Viewport/Content"_path);
    for (const Ref<Node>& row : content.Children()) {
      if (row->IsActive()) names.push_back(row->At<ui::Label>("BaseImage/UserName"_path).PlainText());
    }
    return names;
  }
  void Seal(int training, int pelkaStatus) const {
    auto result = MakeShared<HomeCheckResult>();
    result->sealedData.quest_training = training;
    result->sealedData.pelkastatus_ranking = pelkaStatus;
    DataManager::DmHome().SetHomeCheckResultByDebug(result);
  }

  Ref<SelRankingCtrl> menu;
};

TEST(RankingMenuRules, TheEntriesAndTheWayBack) {
  EXPECT_EQ(ranking_menu::TitleOf(ranking_menu::Entry::kTraining), "塔貝羅道場排名");
  EXPECT_EQ(ranking_menu::TitleOf(ranking_menu::Entry::kPelkaStatus), "沛卡評價總分排名");
  const struct {
    int training;
    int pelkaStatus;
    bool trainingSealed;
    bool pelkaStatusSealed;
  } seals[] = {
      {0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}, {2, 0, false, false}};
  for (const auto& [training, pelkaStatus, trainingSealed, pelkaStatusSealed] : seals) {
    const Protocol::Sealed sealed{.quest_training = training, .pelkastatus_ranking = pelkaStatus};
    EXPECT_EQ(ranking_menu::IsSealed(ranking_menu::Entry::kTraining, &sealed), trainingSealed);
    EXPECT_EQ(ranking_menu::IsSealed(ranking_menu::Entry::kPelkaStatus, &sealed), pelkaStatusSealed);
  }
  EXPECT_FALSE(ranking_menu::IsSealed(ranking_menu::Entry::kTraining, nullptr));

  auto fromOtherMenu = MakeShared<RankingOpenParam>();
  fromOtherMenu->resultNextSceneName = SceneName::SceneOtherMenuTop;
  EXPECT_EQ(ranking_menu::ReturnOf(fromOtherMenu).name, SceneName::SceneOtherMenuTop);
  EXPECT_EQ(ranking_menu::ReturnOf(nullptr).name, SceneName::SceneHome);
  EXPECT_EQ(ranking_menu::ReturnOf(MakeShared<RankingOpenParam>()).name, SceneName::SceneHome);
}

TEST_F(RankingMenu, AClosedEntryIsGreyedAndTakesNoTouchWhileTheOtherWorks) {
  Seal(1, 0);
  menu->Setup();
  RunFrames(2);
  EXPECT_TRUE(menu->Menu().at(0).IsSealed);
  // Nothing is scripted for the dojo: a request would fail the test.
  Tap(Row(0));
  RunFrames(10);
  EXPECT_FALSE(menu->IsWindowOpen());

  server.Answer<PelkastatusRankingCmd>(
      {.pelkastatus_ranking = {{.rank = 1, .user_name = "甲"}}, .last_update_time = 1});
  Tap(Row(1));
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_EQ(server.Requests<PelkastatusRankingCmd>().size(), 1U);
}

TEST_F(RankingMenu, TheSeasonIsLearnedAgainAtEachEntryAndOnceWithinIt) {
  const std::int64_t current = TimeInDays(-2);
  const std::int64_t before = TimeInDays(-31);
  server.Answer<TrainingInfoCmd>({.season_id = 2});
  server.Answer<TrainingPointRankingCmd>(Season(current, {"甲", "乙"}));
  server.Answer<TrainingPointRankingCmd>(Season(before, {"丙"}));
  OpenSeasonWindow();
  EXPECT_THAT(SeasonNames(), testing::ElementsAre("甲", "乙"));
  CloseSeasonWindow();
  // Within the visit only the rankings are asked again.
  server.Answer<TrainingPointRankingCmd>(Season(current, {}));
  server.Answer<TrainingPointRankingCmd>(Season(before, {}));
  OpenSeasonWindow();
  EXPECT_EQ(server.Requests<TrainingInfoCmd>().size(), 1U);
  EXPECT_THAT(SeasonNames(), testing::ElementsAre("甲", "乙")) << "an unchanged ranking is kept";
  CloseSeasonWindow();

  // A new season has begun by the next visit: the menu learns it and shows it as the current one.
  menu->Setup();
  server.Answer<TrainingInfoCmd>({.season_id = 3});
  server.Answer<TrainingPointRankingCmd>(Season(TimeInDays(0), {"丁"}));
  server.Answer<TrainingPointRankingCmd>(Season(TimeInDays(-1), {"甲", "乙"}));
  OpenSeasonWindow();
  EXPECT_EQ(server.Requests<TrainingInfoCmd>().size(), 2U);
  const auto asked = server.Requests<TrainingPointRankingCmd>();
  ASSERT_EQ(asked.size(), 6U);
  EXPECT_EQ(std::pair(asked[4].season_id, asked[5].season_id), std::pair(3, 2));
  EXPECT_THAT(SeasonNames(), testing::ElementsAre("丁"));
  EXPECT_EQ(TextAt(SeasonWindow(), "Base/Window/Txt_SeasonDate").substr(0, 6), "至　");
}

// The menu of the ranking scene, entered through the scene manager as the game enters it, in the place of the
// fixture's own: a refusal's window enters the scene anew.
class RankingScene : public RankingMenu {
 protected:
  void SetUp() override {
    menu->GetNode().Destroy();
    // The gachas' list, which the menu bar fetches for its campaign marks once a scene shows it.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneRanking, RankingOpenParam>(SceneName::SceneRanking);
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
    SceneManager::Instance()->SetNextScene(SceneName::SceneRanking);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneRanking;
    }));
    RunFrames(30);
    menu = SceneManager::Instance()
               ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
               .FindDescendant("SceneRanking"_path)
               ->Get<SelRankingCtrl>();
    ASSERT_TRUE(menu);
  }
  // Presses the refusal's button and waits for the scene's entry that follows it.
  void EnterAnew() {
    shell.Press(0);
    EXPECT_EQ(shell.requested, SceneName::SceneRanking);
    ASSERT_TRUE(EnteredAnew(SceneName::SceneRanking));
  }
};

// A refused season is told by the gate's window, whose button enters the ranking anew: the season window that the
// refusal would have opened empty is shut by the entry, and nothing is asked of the season. The next touch asks for
// the season again, and without one the window opens empty.
TEST_F(RankingScene, AFailedSeasonRequestLeavesTheWindowShutByTheEntryAndTheNextTouchAsksAgain) {
  server.Refuse<TrainingInfoCmd>(ActionTypeMask::REFRESH);
  Tap(Row(0));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  ASSERT_NO_FATAL_FAILURE(EnterAnew());
  RunFrames(60);
  EXPECT_FALSE(menu->IsWindowOpen());
  EXPECT_FALSE(SeasonWindow().Require<CguiOpenWindowCtrl>().FinishedOpen());
  EXPECT_TRUE(server.Requests<TrainingPointRankingCmd>().empty()) << "no season to ask for";

  server.Answer<TrainingInfoCmd>();
  ASSERT_NO_FATAL_FAILURE(OpenSeasonWindow());
  EXPECT_EQ(server.Requests<TrainingInfoCmd>().size(), 2U);
  EXPECT_TRUE(server.Requests<TrainingPointRankingCmd>().empty()) << "no season to ask for";
  EXPECT_TRUE(SeasonNames().empty());
  EXPECT_TRUE(Shown(SeasonWindow(), "Base/Window/Txt_NoRank"));
  EXPECT_FALSE(Shown(SeasonWindow(), "Base/Window/MyRank"));
  EXPECT_EQ(TextAt(SeasonWindow(), "Base/Window/Txt_LastDate"), "");
  EXPECT_EQ(TextAt(SeasonWindow(), "Base/Window/Txt_SeasonDate"), "");
}

// A refused first PelkaStatus ranking is told by the gate's window, whose button enters the ranking anew: the window
// is shut by the entry. The next touch asks again, and an answer without lines opens it empty.
TEST_F(RankingScene, AFailedFirstPelkaStatusRequestLeavesTheWindowShutByTheEntryAndTheNextTouchAsksAgain) {
  server.Refuse<PelkastatusRankingCmd>(ActionTypeMask::REFRESH);
  Tap(Row(1));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  ASSERT_NO_FATAL_FAILURE(EnterAnew());
  RunFrames(60);
  EXPECT_FALSE(menu->IsWindowOpen());
  EXPECT_FALSE(PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen());

  server.Answer<PelkastatusRankingCmd>();
  Tap(Row(1));
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_EQ(server.Requests<PelkastatusRankingCmd>().size(), 2U);
  EXPECT_TRUE(Shown(PelkaWindow(), "Base/Window/Tab_All/Txt_NoRank"));
  EXPECT_FALSE(Shown(PelkaWindow(), "Base/Window/MyRank"));
  EXPECT_EQ(TextAt(PelkaWindow(), "Base/Window/Text_Date"), "");
}

TEST_F(RankingMenu, PelkaStatusLinesShowTheirBadgeAndNamesAsText) {
  Protocol::PelkastatusRankingResponse answer{.last_update_time = ServerTime(Noon()), .myrank = 100};
  for (const int rank : {1, 4, 10, 11, 100, 101, 0}) {
    answer.pelkastatus_ranking.push_back(
        {.rank = rank, .user_name = rank == 1 ? "<color=red>甲</color>" : "乙", .user_level = 7, .pelkastatus = 900});
  }
  server.Answer<PelkastatusRankingCmd>(answer);
  bool closed = false;
  menu->PelkaStatusWindow().Open({.closeEndCb = {&menu->PelkaStatusWindow(), [&closed] { closed = true; }}});
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_TRUE(Shown(PelkaWindow(), "Base/Window/MyRank"));
  EXPECT_FALSE(Shown(PelkaWindow(), "Base/Window/Tab_All/Txt_NoRank"));
  EXPECT_EQ(TextAt(PelkaWindow(), "Base/Window/Text_Date"), "最終更新　2026/06/10\u00a012:00");
  Node& content = PelkaWindow().At("Base/Window/Tab_All/Rank/ScrollView/Viewport/Content"_path);
  const std::string_view badges[] = {"Rank_1", "Rank_4_10", "Rank_4_10", "Rank_11_100", "Rank_11_100", "Rank_101_200"};
  for (int i = 0; i < 6; ++i) {
    const Ref<Node> line = content.Find(EnginePath(std::to_string(i)));
    if (!line) break;  // Only the lines in view are made.
    for (const std::string_view badge : RankingDisplay::Badges(RankingDisplay::BadgeTable::kPelkaStatus)) {
      EXPECT_EQ(line->At("Num_Rank"_path).At(EnginePath(badge)).IsActive(), badge == badges[i]) << i << " " << badge;
    }
  }
  EXPECT_EQ(content.At("0"_path).At<ui::Label>("BaseImage/UserName"_path).PlainText(), "<color=red>甲</color>");

  // Any button but the close one leaves the window open without its callback.
  EXPECT_FALSE(menu->PelkaStatusWindow().OnClickOwButton(0));
  EXPECT_FALSE(closed);
  Tap(PelkaWindow().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([this] { return !menu->IsWindowOpen(); }));
  EXPECT_TRUE(closed);

  // Unchanged on the server: the same lines again, from what the manager holds.
  server.Answer<PelkastatusRankingCmd>({.last_update_time = answer.last_update_time, .myrank = 100});
  menu->PelkaStatusWindow().Open({});
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_EQ(server.Requests<PelkastatusRankingCmd>().back().last_update_time, answer.last_update_time);
  EXPECT_EQ(content.At("0"_path).At<ui::Label>("BaseImage/UserName"_path).PlainText(), "<color=red>甲</color>");
  Tap(PelkaWindow().At("Base/Window/BtnClose"_path));
  ASSERT_TRUE(RunUntil([this] { return !menu->IsWindowOpen(); }));

  // 101 is not among the shown own ranks.
  answer.myrank = 101;
  answer.last_update_time += 1;
  server.Answer<PelkastatusRankingCmd>(answer);
  menu->PelkaStatusWindow().Open({});
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  EXPECT_FALSE(Shown(PelkaWindow(), "Base/Window/MyRank"));
}

}  // namespace

namespace {

TEST_F(RankingMenu, AWindowLeftOpenWithTheScreenClosesAndOpensAgainOnTheNextVisit) {
  server.AlwaysAnswer<PelkastatusRankingCmd>(
      {.pelkastatus_ranking = {{.rank = 1, .user_name = "甲"}}, .last_update_time = ServerTime(Noon())});
  Tap(Row(1));
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
  menu->CloseWindows();
  ASSERT_TRUE(RunUntil([] { return !PelkaWindow().IsActiveInHierarchy(); }));
  EXPECT_TRUE(PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedClose());

  // Left while it was still asking, too.
  menu->OnClickRankingButton();
  menu->CloseWindows();
  ASSERT_TRUE(RunUntil([] { return !PelkaWindow().IsActiveInHierarchy(); }));
  RunFrames(30);
  EXPECT_FALSE(PelkaWindow().IsActiveInHierarchy());

  menu->Setup();
  Tap(Row(1));
  ASSERT_TRUE(RunUntil([] { return PelkaWindow().Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
}

}  // namespace
