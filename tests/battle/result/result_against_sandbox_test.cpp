// The result scene against the real sandbox, after a quest's battle started and ended as the battle does it: a clear
// shows the drops and coins that the end answer granted and the missions achieved; an end report that the server
// refused shows none of them, since nothing was granted. The veteran's pass offers the rematch, which is played by
// taps: it starts the same quest with a helper of the quest's list, a quest paid with items short of them says so, and
// a refused list or start leaves as a result without rematch would.
#include <gmock/gmock.h>

#include "engine/scene/engine_path.h"
#include "tests/support/battle/result_world.h"

namespace battle {
namespace {

class ResultAgainstSandbox : public ResultWorld {};

TEST_F(ResultAgainstSandbox, AClearShowsWhatTheEndGranted) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  const int earned = Coins() - before;
  ASSERT_GT(earned, 0);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(ShownDrops(), std::min<int>(Count(drops), 16));
  EXPECT_TRUE(Board().At("Page02/ItemInfo"_path).IsActive());
  EXPECT_TRUE(Board().At("Page02/Title"_path).IsActive());
  EXPECT_EQ(State().gold, args->quest.staticOneData->questOne->goldNum);
  EXPECT_EQ(State().goldAfter, Coins());
  EXPECT_EQ(Text("Page02/GoldInfo/Num_Gold"), std::to_string(State().gold));
  EXPECT_THAT(State().missionNew, testing::Each(true));
}

// A single drop is a list all the same: it stands under its title.
TEST_F(ResultAgainstSandbox, ASingleDropShowsInItsList) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  auto& end = DataManager::DmQuest().LastQuestEndResponse;
  ASSERT_TRUE(end);
  ASSERT_FALSE(end->DropItemDataList.empty());
  end->DropItemDataList.erase(end->DropItemDataList.begin() + 1, end->DropItemDataList.end());
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(ShownDrops(), 1);
  EXPECT_TRUE(Board().At("Page02/ItemInfo"_path).IsActive());
  EXPECT_TRUE(Board().At("Page02/Title"_path).IsActive());
}

// Each bond row is coloured by the bonus that the end answer names for her: the sandbox names a campaign's bonus
// where the quest raises her bond and never an event's, so no row shows an event's colour.
TEST_F(ResultAgainstSandbox, EachBondRowShowsTheColourOfTheBonusTheEndNamed) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  const auto& end = DataManager::DmQuest().LastQuestEndResponse;
  ASSERT_TRUE(end);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  int rows = 0;
  for (int slot = 0; slot < Count(args->deck.deckData); ++slot) {
    const Shared<CharaPackData>& chara = args->deck.deckData.at(static_cast<std::size_t>(slot));
    if (!chara || chara->IsInvalid()) continue;
    const auto* bonus = FindWhere(end->KizunaBonus, [&](const auto& entry) { return entry.chara_id == chara->id; });
    const std::string_view colour = bonus && bonus->bonus_point > 0 ? "CAMPAIGN" : "NORMAL";
    Node& text =
        Board().At(EnginePath(fmt::format("Page01/CharaExp/Icon_CharaSet{:02}/ExpGage_Heart/Num_GetExp", slot + 1)));
    EXPECT_EQ(text.Require<ui::Label>().GetColor(),
              text.Require<CguiColorCtrl>().GetGameObjectById(std::string(colour)))
        << slot << " " << colour;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

// Without this battle's end answer (here a REFRESH refused it, and its window entered the battle anew) nothing was
// granted, so the board shows no drops (the page says so under its title), no coins and no new stamps.
TEST_F(ResultAgainstSandbox, ARefusedEndShowsNothingAsWon) {
  const int before = Coins();
  const Shared<SceneBattleResultArgs> args = Play();
  ASSERT_FALSE(drops.empty());
  sandbox->Fault("QuestEnd error REFRESH");
  End();
  ASSERT_FALSE(DataManager::DmQuest().LastQuestEndResponse);
  EXPECT_EQ(shell.requested, SceneName::SceneBattle);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(ShownDrops(), 0);
  EXPECT_TRUE(Board().At("Page02/Title"_path).IsActive());
  EXPECT_TRUE(Board().At("Page02/ItemInfo/Txt_NoDrop"_path).IsActive());
  EXPECT_EQ(Text("Page02/ItemInfo/Txt_NoDrop"), "這次沒有獲得物品");
  EXPECT_EQ(State().gold, 0);
  EXPECT_EQ(State().goldBefore, before);
  EXPECT_EQ(Text("Page02/GoldInfo/Num_Gold"), "0");
  EXPECT_THAT(State().missionNew, testing::Each(false));
}

TEST_F(ResultAgainstSandbox, TheRematchStartsTheSameQuestWithAHelperOfItsList) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_EQ(State().rematch, 1);
  const std::int64_t played = args->battleArgs.hash_id;
  ASSERT_NO_FATAL_FAILURE(PressRematch());
  const SceneName next = Left();
  EXPECT_TRUE(next == SceneName::SceneBattle || next == SceneName::SceneScenario) << EnumName(next);
  const auto& started = DataManager::DmQuest().LastQuestStartResponse;
  ASSERT_TRUE(started);
  EXPECT_NE(started->hash_id, played);
  const std::optional<SceneBattleRestartArgs> stored = GetRestart();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->getHash(), started->hash_id);
  EXPECT_EQ(stored->battleArgs.questOneId, kQuest);
  ASSERT_TRUE(stored->battleArgs.helper);
  EXPECT_NE(stored->battleArgs.helper->friend_id, 0);
}

// A quest paid with items offers its rematch at any count, and a press short of them says so in a window that its 關閉
// alone closes; the result then goes on to the follow offer and leaves, and the button is not offered again.
TEST_F(ResultAgainstSandbox, ARematchShortOfItsItemsSaysSoAndTheResultLeaves) {
  constexpr int kSlipsQuest = 81010202;
  constexpr int kSlips = 90001;
  const Shared<SceneBattleResultArgs> args = Play(kSlipsQuest);
  End(kSlipsQuest);
  // The veteran has spent all but two of the three slips that it takes.
  DataManager::DmItem().UpdateUserDataByDirect({{kSlips, 2}}, DataManagerItem::CalcType::Set);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_EQ(State().rematch, 1);
  ASSERT_NO_FATAL_FAILURE(PressRematch());
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
  EXPECT_EQ(window.m_TitleText->Text(), "確認");
  EXPECT_EQ(window.m_MassageText->Text(), "風鈴祭紙籤不足\n\n所需數量　3");
  EXPECT_FALSE(window.m_BtnCloseObj->IsActiveInHierarchy()) << "its 關閉 alone closes it";
  Tap(window.GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([this] { return State().page >= 3; }));
  EXPECT_EQ(State().rematch, -1);
  EXPECT_FALSE(SceneManager::Instance()
                   ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                   .FindDescendant("Btn_Again"_path)
                   ->IsActiveInHierarchy())
      << "the rematch is offered again";
  EXPECT_EQ(Left(), SceneName::SceneQuest);
  EXPECT_FALSE(IsRestart());
}

// A start that the server refused gives no battle to build: the rematch ends and the result leaves as it would have.
TEST_F(ResultAgainstSandbox, ARefusedRematchStartLeavesNormally) {
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_EQ(State().rematch, 1);
  sandbox->Fault("QuestStart error REFRESH");
  ASSERT_NO_FATAL_FAILURE(PressRematch());
  EXPECT_EQ(Left(), SceneName::SceneQuest);
  EXPECT_FALSE(DataManager::DmQuest().LastQuestStartResponse);
  EXPECT_FALSE(IsRestart());
}

// A refused helper list must not leave the helpers of the list asked for before: with no helper the rematch leaves.
TEST_F(ResultAgainstSandbox, ARefusedHelperListLeavesNoHelperToLend) {
  DataManagerHelper& helpers = DataManager::DmHelper();
  helpers.RequestGetRentalHelper(10010102);
  ASSERT_TRUE(Answered());
  ASSERT_FALSE(helpers.GetRentalHelperList().empty());
  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  sandbox->Fault("HelperBattleList error REFRESH");
  ASSERT_NO_FATAL_FAILURE(PressRematch());
  EXPECT_EQ(Left(), SceneName::SceneQuest);
  EXPECT_FALSE(IsRestart());
}

// The boards that no screen reaches yet, entered with their records: a PvP battle's points and coins, and a training
// battle's score with its new record; a tap once the rows are shown leaves.

TEST_F(ResultAgainstSandbox, APvpBoardShowsThePointsTheirBreakdownAndTheCoins) {
  PvPEndResult& end = *DataManager::DmPvp().GetLastPvPEndResult();
  end = {.befPvpPoint = 90,
         .nowPvpPoint = 130,
         .getPvpCoin = 35,
         .calcPointByBase = 30,
         .calcPointByWinning = 10,
         .calcPointByTurn = 1.5F,
         .calcPointByDifficulty = 1.25F};
  const Shared<SceneBattleResultArgs> args = Unplayed();
  args->pvpDeck = args->deck;
  args->battleArgs.pvpSeasonId = 1;
  args->battleArgs.pvp3x = true;
  ASSERT_NO_FATAL_FAILURE(Show(args));
  Node& board = Board("BoardAll_PvP");
  EXPECT_TRUE(board.IsActive());
  EXPECT_THAT(board.At<ui::Label>("Page01/PvPExp/Num_Point"_path).Text(), testing::HasSubstr("130"));
  EXPECT_THAT(board.At<ui::Label>("Page01/PvPExp/Num_Point"_path).Text(), testing::HasSubstr("+40"));
  EXPECT_EQ(board.At<ui::Label>("Page01/PvPExp/PointInfo01/Num_Point"_path).Text(), "30Pt");
  EXPECT_EQ(board.At<ui::Label>("Page01/PvPExp/PointInfo03/Num_Point"_path).Text(), "×1.5");
  EXPECT_EQ(board.At<ui::Label>("Page01/PvPExp/PointInfo04/Num_Point"_path).Text(), "×1.25");
  EXPECT_EQ(board.At<ui::Label>("Page01/PvPCoin/Num_PvPCoin"_path).Text(), "35");
  EXPECT_TRUE(board.At("Page01/PvPExp/PvPMode_x3"_path).IsActive());
  EXPECT_FALSE(board.At("Page01/PvPCoin/PvPMode_Champ"_path).IsActive());
  EXPECT_FALSE(Board().IsActive());
  EXPECT_EQ(State().rematch, 0);
  EXPECT_NE(Left(), SceneName::SceneBattleResult);
}

TEST_F(ResultAgainstSandbox, ATrainingBoardShowsTheScoreInItsLayoutAndANewRecord) {
  ASSERT_NO_FATAL_FAILURE(Show(Training(99'999, 100'000)));
  Node& board = Board("BoardAll_Training");
  EXPECT_TRUE(board.IsActive());
  for (int n = 1; n <= 6; ++n) {
    Node& number = board.At(EnginePath(fmt::format("Page01/Score/ScoreAll/Num_Score{:02}", n)));
    EXPECT_EQ(number.IsActive(), n == 3) << n;
  }
  EXPECT_THAT(board.At<ui::Label>("Page01/Score/ScoreAll/Num_Score03"_path).Text(), testing::HasSubstr("100,000"));
  EXPECT_TRUE(board.At("Page01/Score/AEImage_NewRecord"_path).IsActive());
  // No training end was answered: no reward shows.
  EXPECT_FALSE(board.At("Page01/GetItem/Item_All/Tex_Item01"_path).IsActive());
  EXPECT_EQ(Left(), SceneName::SceneTraining);
}

// The answer of a quest skip moves its window on to the result, as the game wires it.
class SkipToResult final : public DataManagerQuest::Screens {
  void GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& drewItems) override {
    CanvasManager::HdlQuestSkipWindowsCtrl().GoNextScene(drewItems);
  }
};

// The quest skip window shows its spoils through the result: the skip's drops, and its coins for every play.
TEST_F(ResultAgainstSandbox, AQuestSkipShowsItsSpoilsThroughTheResult) {
  constexpr int kSkips = 2;
  Upcall<DataManagerQuest::Screens>::Wire<SkipToResult>();
  const int before = Coins();
  QuestSkipWindowsCtrl& skip = CanvasManager::HdlQuestSkipWindowsCtrl();
  skip.InitializeWindow(kQuest, kDeck);
  CguiOpenWindowCtrl& window = skip.GetNode().Require<CguiOpenWindowCtrl>();
  ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
  skip.selectedItemNum = kSkips;
  Tap(window.GetNode().At("Base/Window/ButtonR"_path));
  ASSERT_TRUE(RunUntil([] {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult &&
           !SceneManager::Instance()->IsSceneChange();
  }));
  RunFrames(5);
  const int goldNum = DataManager::DmQuest().GetQuestOnePackData(kQuest)->questOne->goldNum;
  EXPECT_EQ(State().gold, kSkips * goldNum);
  EXPECT_EQ(State().goldAfter, Coins());
  EXPECT_GT(Coins(), before);
  EXPECT_GT(ShownDrops(), 0);
  EXPECT_NE(Left(), SceneName::SceneBattleResult);
}

}  // namespace
}  // namespace battle
