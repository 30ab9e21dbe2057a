// OtherBoards, the one-page boards of a PvP battle and of a training battle, entered with their records against the
// sandbox: the PvP board names the rank that the points reach and what the next one needs, and a rank passed plays the
// lobby's rank-up presentation before the board may leave; the training board shows the rewards of the tier reached.
#include "battle/result/other_boards.h"

#include <gmock/gmock.h>

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/mst/mst_training.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/training/data_manager_training.h"
#include "engine/scene/engine_path.h"
#include "pvp/lobby/pvp_rank_up.h"
#include "tests/support/battle/result_world.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/pvp_rank_up.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle {
namespace {

// The lobby's rank-up presentation, wired as the game wires it.
class LobbyRankUp final : public PvpRankUp {
 public:
  Routine RankUpEvent(int pvpSeasonId, int befPvpPoint, int nowPvpPoint) override {
    return pvp::RankUpEvent(pvpSeasonId, befPvpPoint, nowPvpPoint);
  }
};

class OtherBoardsTest : public ResultWorld {
 protected:
  // The season on now, its packs fetched; its first rank and the one after.
  void Season() {
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    ASSERT_TRUE(Answered());
    season = DataManager::DmPvp().GetSeasonIdByNow(TimeManager::Now(), PvpStaticData::Type::NORMAL);
    ASSERT_GT(season, 0);
    const auto pack = DataManager::DmPvp().GetPvpPackDataBySeasonID(season);
    ASSERT_TRUE(pack);
    first = pack->GetPvpRankInfoByPoint(0);
    ASSERT_TRUE(first && first->nexRankInfo) << "the season has two ranks at least";
    second = first->nexRankInfo;
  }
  Shared<SceneBattleResultArgs> PvpAt(int before, int now) {
    *DataManager::DmPvp().GetLastPvPEndResult() = {.befPvpPoint = before, .nowPvpPoint = now, .getPvpCoin = 5};
    const Shared<SceneBattleResultArgs> args = Unplayed();
    args->pvpDeck = args->deck;
    args->battleArgs.pvpSeasonId = season;
    return args;
  }
  static std::string PvpText(std::string_view path) {
    return Board("BoardAll_PvP").At<ui::Label>(EnginePath(path)).Text();
  }
  static bool Here() {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult &&
           !SceneManager::Instance()->IsSceneChange();
  }
  // Taps beside the boards for a while, as a player who wants to go on.
  void TapOn(int taps) {
    for (int tap = 0; tap < taps && Here(); ++tap) TapBeside();
  }
  bool TapsLeave() {
    TapOn(20);
    return RunUntil([] { return SceneManager::Instance()->CurrentSceneName() != SceneName::SceneBattleResult; });
  }

  // The lobby's rank-up window, once it has opened; null while none shows.
  static CguiOpenWindowCtrl* RankUpWindow() {
    const Ref<Node> window = CanvasManager::SystemMiddleArea().FindDescendant("Window_PvPRankUp"_path);
    return window ? &window->Require<CguiOpenWindowCtrl>() : nullptr;
  }
  static bool BondWindowOpen() {
    const Ref<Node> window =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM).FindDescendant("Auth_HeartLvUp"_path);
    return window && window->IsActiveInHierarchy();
  }
  // The rewards that the rank-up window lists, in order: each item's id and count.
  static std::vector<std::pair<int, int>> RankUpRewards() {
    std::vector<std::pair<int, int>> shown;
    Node& list = RankUpWindow()->GetNode().At("Base/Window/ItemInfo/ScrollView"_path);
    for (const Ref<IconItemCtrl>& icon : list.GetAllInChildren<IconItemCtrl>()) {
      if (icon->itemStaticBase) shown.emplace_back(icon->itemStaticBase->GetId(), icon->dispNum);
    }
    return shown;
  }
  // What the ranks after `from` up to `to` reward, in rank order.
  static std::vector<std::pair<int, int>> RewardsPassed(const PvpRankInfo& from, const PvpRankInfo& to) {
    std::vector<std::pair<int, int>> rewards;
    for (const PvpRankInfo* rank = from.nexRankInfo.Get(); rank; rank = rank->nexRankInfo.Get()) {
      for (const ItemData& item : rank->rewardItemList) rewards.emplace_back(item.id, item.num);
      if (rank == &to) break;
    }
    return rewards;
  }
  static std::string RankUpText(std::string_view badge) {
    return RankUpWindow()->GetNode().At<ui::Label>(EnginePath(badge)).Text();
  }

  int season = 0;
  Shared<PvpRankInfo> first;
  Shared<PvpRankInfo> second;
};

// Points within the first rank: its name, and the points that the next rank still needs.
TEST_F(OtherBoardsTest, ThePvpBoardNamesTheRankReachedAndWhatTheNextNeeds) {
  ASSERT_NO_FATAL_FAILURE(Season());
  const int points = second->pointRangeLow - 7;
  ASSERT_GE(points, first->pointRangeLow);
  ASSERT_NO_FATAL_FAILURE(Show(PvpAt(points, points)));
  EXPECT_EQ(PvpText("Page01/PvPExp/Img_PvPBadge/Txt_PvPRank"), first->rankName);
  EXPECT_EQ(PvpText("Page01/PvPExp/Num_Point_Next"), "至下一等還須要<size=24>7</size>Pt");
}

// A rank passed plays the lobby's own rank-up window with the ranks before and after, once the rows are shown; the
// board stays, and a bond window that the battle raised waits, until its OK has closed it. Points within one rank play
// none.
TEST_F(OtherBoardsTest, ARankPassedPlaysTheRankUpBeforeTheBoardLeaves) {
  ASSERT_NO_FATAL_FAILURE(Season());
  Upcall<PvpRankUp>::Wire<LobbyRankUp>();
  const int before = second->pointRangeLow - 1;
  const int now = second->pointRangeLow;
  const Shared<SceneBattleResultArgs> args = PvpAt(before, now);
  // The first member's bond rose in the battle too: its window waits for the rank-up.
  ASSERT_GT(args->kizunaLevel.at(0), 1);
  --args->kizunaLevel.at(0);
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_EQ(PvpText("Page01/PvPExp/Img_PvPBadge/Txt_PvPRank"), second->rankName);
  ASSERT_TRUE(RunUntil([] { return RankUpWindow() && RankUpWindow()->FinishedOpen(); }, 600));
  EXPECT_EQ(RankUpText("Base/Window/Img_PvPBadge_Before/Txt_PvPRank"), first->rankName);
  EXPECT_EQ(RankUpText("Base/Window/Img_PvPBadge_After/Txt_PvPRank"), second->rankName);
  ASSERT_FALSE(second->rewardItemList.empty()) << "the case needs a rank with rewards";
  EXPECT_EQ(RankUpRewards(), RewardsPassed(*first, *second)) << "the rank reached's rewards, not the first's";
  TapOn(5);
  RunFrames(60);
  EXPECT_TRUE(Here()) << "left during the rank-up";
  EXPECT_FALSE(BondWindowOpen()) << "the bond window opened over the rank-up";
  ASSERT_TRUE(RankUpWindow()) << "a tap beside the window closes it";
  Tap(RankUpWindow()->GetNode().At("Base/Window/ButtonC"_path));
  ASSERT_TRUE(RunUntil([] { return !RankUpWindow(); }, 120)) << "the window goes once it has ended";
  EXPECT_TRUE(RunUntil([] { return BondWindowOpen(); }, 300)) << "the bond window after the rank-up";
  EXPECT_TRUE(Here()) << "the tap that closed the window also left the board";
  EXPECT_TRUE(TapsLeave());
  EXPECT_FALSE(RankUpWindow()) << "played once";
}

// The coins show in the campaign's colour when a part of them came from the campaign, one coin already: on the PvP
// board its campaign part, on the tactics duel's board its bonus part.
TEST_F(OtherBoardsTest, TheCoinsShowTheCampaignsColourWhenItAddedToThem) {
  ASSERT_NO_FATAL_FAILURE(Season());
  const struct {
    bool duel;
    int campaign;
    int bonus;
    const char* colour;
  } cases[] = {{false, 0, 0, "NORMAL"},
               {false, 1, 0, "CAMPAIGN"},
               {false, 0, 1, "NORMAL"},
               {true, 0, 1, "CAMPAIGN"},
               {true, 1, 0, "NORMAL"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.duel ? "duel" : "PvP", c.campaign, c.bonus));
    const Shared<SceneBattleResultArgs> args = PvpAt(first->pointRangeLow, first->pointRangeLow);
    DataManager::DmPvp().GetLastPvPEndResult()->campaignAddCoin = c.campaign;
    DataManager::DmPvp().GetLastPvPEndResult()->bonusAddCoin = c.bonus;
    args->battleArgs.pvpTraining = c.duel ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(Show(args));
    Node& coins = Board(c.duel ? "BoardAll_PvP_Event" : "BoardAll_PvP").At("Page01/PvPCoin/Num_PvPCoin"_path);
    EXPECT_EQ(coins.Require<ui::Label>().GetColor(), coins.Require<CguiColorCtrl>().GetGameObjectById(c.colour));
    ASSERT_TRUE(TapsLeave());
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  }
}

// A rise over two ranks names the first and the last, and lists the rewards of every rank passed but the first, in
// rank order.
TEST_F(OtherBoardsTest, ARiseOverTwoRanksListsTheRewardsOfBoth) {
  ASSERT_NO_FATAL_FAILURE(Season());
  Upcall<PvpRankUp>::Wire<LobbyRankUp>();
  const Shared<PvpRankInfo> third = second->nexRankInfo;
  ASSERT_TRUE(third) << "the season has three ranks at least";
  ASSERT_NO_FATAL_FAILURE(Show(PvpAt(first->pointRangeLow, third->pointRangeLow)));
  ASSERT_TRUE(RunUntil([] { return RankUpWindow() && RankUpWindow()->FinishedOpen(); }, 600));
  EXPECT_EQ(RankUpText("Base/Window/Img_PvPBadge_Before/Txt_PvPRank"), first->rankName);
  EXPECT_EQ(RankUpText("Base/Window/Img_PvPBadge_After/Txt_PvPRank"), third->rankName);
  const std::vector<std::pair<int, int>> rewards = RewardsPassed(*first, *third);
  EXPECT_GT(rewards.size(), second->rewardItemList.size()) << "the third rank rewards too";
  EXPECT_EQ(RankUpRewards(), rewards);
  Tap(RankUpWindow()->GetNode().At("Base/Window/ButtonC"_path));
  EXPECT_TRUE(TapsLeave());
}

// The back key answers the rank-up window as its OK does; the board stays for a tap of its own.
TEST_F(OtherBoardsTest, TheBackKeyClosesTheRankUpAsItsOkDoes) {
  ASSERT_NO_FATAL_FAILURE(Season());
  Upcall<PvpRankUp>::Wire<LobbyRankUp>();
  ASSERT_NO_FATAL_FAILURE(Show(PvpAt(second->pointRangeLow - 1, second->pointRangeLow)));
  ASSERT_TRUE(RunUntil([] { return RankUpWindow() && RankUpWindow()->FinishedOpen(); }, 600));
  platform::Input::Current().PressKey(platform::Key::Back);
  RunFrames();
  platform::Input::Current().ReleaseKey(platform::Key::Back);
  EXPECT_TRUE(RunUntil([] { return !RankUpWindow(); }, 120)) << "the back key left the window open";
  RunFrames(5);
  EXPECT_TRUE(Here());
  EXPECT_TRUE(TapsLeave());
}

TEST_F(OtherBoardsTest, PointsWithinARankPlayNoRankUp) {
  ASSERT_NO_FATAL_FAILURE(Season());
  Upcall<PvpRankUp>::Wire<LobbyRankUp>();
  ASSERT_NO_FATAL_FAILURE(Show(PvpAt(second->pointRangeLow, second->pointRangeLow + 1)));
  RunFrames(120);
  EXPECT_FALSE(RankUpWindow());
  EXPECT_TRUE(TapsLeave());
}

// The training's end answer tells the rewards of the tier reached: a slot for each, the rest hidden. A score that
// only equals the best is no new record.
TEST_F(OtherBoardsTest, TheTrainingBoardShowsTheRewardsOfTheTierReached) {
  const auto reward = MakeShared<TrainingStaticData::RewardData>(MstRow<MstTrainingRewardData>(
      MakeShared<MstTrainingRewardData>(MstTrainingRewardData{.id = 1,
                                                              .itemId01 = ItemDef::ITEM_ID_T_COIN,
                                                              .itemId02 = ItemDef::ITEM_ID_T_COIN,
                                                              .itemNum01 = 300,
                                                              .itemNum02 = 5})));
  DataManager::DmTraining().LastTrainingEndResponse =
      MakeShared<DataManagerTraining::TrainingEndData>(DataManagerTraining::TrainingEndData{.rewardData = reward});
  ASSERT_NO_FATAL_FAILURE(Show(Training(4'000, 4'000)));
  Node& board = Board("BoardAll_Training");
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(board.At(EnginePath(fmt::format("Page01/GetItem/Item_All/Tex_Item0{}", slot))).IsActive(), slot <= 2)
        << slot;
  }
  EXPECT_FALSE(board.At("Page01/Score/AEImage_NewRecord"_path).IsActive());
  EXPECT_EQ(Left(), SceneName::SceneTraining);
}

}  // namespace
}  // namespace battle
