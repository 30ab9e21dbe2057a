/*
 * Drives the PvP data manager from hand-written master rows and queued server answers, then reads
 * back seasons, ranks, opponents and battle results. The fixture adds the rows and builds the
 * tables for each test. A test that needs player state calls Fetch first, which fills the dynamic
 * data of the seasons, and may then call End, which plays one battle in season 3. An answer is
 * queued before the request that uses it.
 */
#include "data/mst/mst_general.h"
#include "data/mst/mst_pelka_board.h"
#include "data/pvp/data_manager_pvp.h"
#include "tests/support/data/chara_world.h"

namespace {

using Difficulty = DataManagerPvp::Difficulty;
using Type = PvpStaticData::Type;
using testing::ElementsAre;
using testing::IsEmpty;

// Seasons 1 and 2 are normal, and 3 is special. All three share one definition.
class PvpTest : public CharaWorld {
 protected:
  PvpTest() {
    mst.cacheMst(MstTable(std::vector<MstAppConfig>{{.id = 1,
                                                     .endTime = TimeInDays(99),
                                                     .pvpRecoveryTime = 600,
                                                     .pvpLimit = 5,
                                                     .pvpspecialRecoveryTime = 900,
                                                     .pvpspecialLimit = 3}}));
    AddRows<MstPvpData>(
        {{.pvpId = 7, .winAcquirePoint = 40, .winAcquireCoin = 100, .loseAcquireCoin = 30, .addCoinNum = 50}});
    // Season 2 stands before season 1, so the lookup cannot lean on row order. Season 4 names
    // definition 8, which has no row, and is left out of the tables.
    AddRows<MstPvpSeasonData>({{1, 2, 7, TimeInDays(1), TimeInDays(2)},
                               {1, 1, 7, TimeInDays(-1), TimeInDays(0)},
                               {2, 3, 7, TimeInDays(-5), TimeInDays(5)},
                               {1, 4, 8, TimeInDays(-9), TimeInDays(9)}});
    AddRows<MstPvpRankData>({{.pvpId = 7, .pvpRankId = 3, .pvpPointMin = 200},
                             {.pvpId = 7, .pvpRankId = 1, .pvpPointMin = 10, .itemId00 = 30101, .itemId02 = 30102},
                             {.pvpId = 7, .pvpRankId = 2, .pvpPointMin = 100}});
    AddRows<MstPvpWinningBonusData>({{7, 5, 25}, {7, 0, 1}, {7, 3, 9}});
    AddRows<MstPvpTurnBonusData>({{7, 5, 120}, {7, 1, 200}});
    AddRows<MstPvpOppBonusData>({{7, 1, 150}});
    AddRows<MstPvpDefenseData>({{.pvpId = 7, .winNum = 2, .itemId01 = 30101}, {.pvpId = 7, .winNum = 9}});
    AddRows<MstPvpspecialData>({{3}, {7}, {12}});
    AddRows<MstPelkaboardPanelData>({{3001, 3, 0, 2, 5}});
    BuildTables();
  }

  static DataManagerPvp& Pvp() { return DataManager::DmPvp(); }
  // The pack is dereferenced, so the id must belong to a season the tables kept: 1, 2 or 3.
  static PvpDynamicData& Season(int id) { return *Pvp().GetPvpPackDataBySeasonID(id)->dynamicData; }

  void Fetch(const std::vector<Protocol::PvPInfo>& infos) {
    server.Answer<PvPCmd>({.pvp_info_list = infos});
    Pvp().RequestGetPvpInfo(false, 0);
    ASSERT_TRUE(Answered());
  }

  // Plays under definition 7 in season 3. The check is an EXPECT because the ASSERT macros need a
  // function that returns void.
  PvPEndResult End(bool isWin, Difficulty difficulty, const Protocol::PvPEndResponse& answer) {
    server.Answer<PvPEndCmd>(answer);
    Pvp().RequestActionPvPEnd(isWin, 7, 3, 99, difficulty, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Answered());
    return *Pvp().GetLastPvPEndResult();
  }
};

TEST_F(PvpTest, TheCurrentSeasonIsTheFirstOfItsKindThatHasNotEnded) {
  // Season 1 ends at this very moment and still counts. One second later season 2 is current
  // although it starts only on day 1, and after three days no normal season is left, which gives
  // 0.
  EXPECT_EQ(Pvp().GetSeasonIdByNow(Noon(), Type::NORMAL), 1);
  EXPECT_EQ(Pvp().GetSeasonIdByNow(Noon().AddSeconds(1), Type::NORMAL), 2);
  EXPECT_EQ(Pvp().GetSeasonIdByNow(Noon().AddDays(3), Type::NORMAL), 0);
  EXPECT_EQ(Pvp().GetSeasonIdByNow(Noon(), Type::SPECIAL), 3);
}

TEST_F(PvpTest, RanksAreOrderedLinkedAndFoundByPoints) {
  const PvpStaticData& season = *Pvp().GetPvpStaticDataBySeasonID(1);
  EXPECT_FALSE(season.GetPvpRankInfoByPoint(9));
  // 99 points still belong to rank 1, whose successor, rank 2, starts at 100.
  EXPECT_EQ(season.GetPvpRankInfoByPoint(99)->nexRankInfo, season.GetPvpRankInfoByPoint(100));
  EXPECT_FALSE(season.GetPvpRankInfoByRankId(3)->nexRankInfo);
  EXPECT_THAT(Select(season.GetPvpRankInfoByRankId(1)->rewardItemList, &ItemData::id), ElementsAre(30101, 30102));
  // The range begins with the rank held at 150 points, which is rank 2. A reversed range is empty,
  // and so is one from 0, where no rank is held yet.
  EXPECT_THAT(Select(season.GetPvpRankInfoByPointRange(150, 420), &PvpRankInfo::id), ElementsAre(2, 3));
  EXPECT_THAT(season.GetPvpRankInfoByPointRange(420, 150), IsEmpty());
  EXPECT_THAT(season.GetPvpRankInfoByPointRange(0, 150), IsEmpty());
}

TEST_F(PvpTest, TheInfoGivesOpponentsStaminaAndDefenceDays) {
  const auto at = [](int month, int hour) { return ServerTime(DateTime::Of(2026, month, 1, hour)); };
  Fetch({{.season_id = 1,
          .before_season_id = 9,
          .opp_user_list = {{.friend_id = 1, .difficulty = 3},
                            {.friend_id = 2, .difficulty = 4, .pelkaboard_panel_list = {3001, 9001}},
                            {.friend_id = 3, .difficulty = 1}},
          .pvp_defense_result = {{7, at(3, 9), 1}, {7, at(4, 9), 1}, {7, at(3, 10), 2}, {7, at(3, 23), 1}}},
         {.season_id = 3},
         {.season_id = 4}});

  const PvpDynamicData& normal = Season(1);
  // Difficulty 4 comes first, then 1, then 3, though the server sent 3, 4, 1.
  EXPECT_THAT(Select(normal.enemyInfoList, &PvpDynamicData::EnemyInfo::friendId), ElementsAre(2, 3, 1));
  EXPECT_EQ(normal.enemyInfoList.front()->pelkaBoardParamMap.at(CharaDef::AttributeType::BLUE).Attack, 5);
  // The three reports of 1 March make one entry and that of 1 April another. Both are the first of
  // a month, so the grouping needs the whole date.
  EXPECT_THAT(Select(normal.defenseResultList, &PvpDynamicData::DefenseResult::winNum), ElementsAre(2, 1));
  EXPECT_EQ(normal.defenseResultList.at(0).bonusItemList.size(), 1U);
  EXPECT_THAT(normal.defenseResultList.at(1).bonusItemList, IsEmpty());
  EXPECT_TRUE(normal.isHappenReset && normal.isHappenDefenseBonus);
  EXPECT_FALSE(Season(3).isHappenReset || Season(3).isHappenDefenseBonus);
  // The limits come from different fields of the app config, pvpLimit for normal and
  // pvpspecialLimit for special seasons.
  EXPECT_EQ(normal.userInfo.pvpStaminaInfo->maxStock, 5);
  EXPECT_EQ(Season(3).userInfo.pvpStaminaInfo->maxStock, 3);
  EXPECT_FALSE(Pvp().GetPvpPackDataBySeasonID(4));
}

TEST_F(PvpTest, AnswersGoToTheirOwnSeasonWhenSeasonsShareADefinition) {
  Fetch({{.season_id = 1, .pvp_point_now = 10}, {.season_id = 3, .pvp_point_now = 20}});
  server.Answer<PvPOppUpdateListCmd>({.opp_user_list = {{.friend_id = 5}}});
  Pvp().RequestRefreshEnemyList(3);
  server.Answer<PvPDeckSelectCmd>();
  Pvp().RequestActionPvPDeckSelect(3, 101);
  // The points won are the difference from the stored total, 65 - 20 = 45, so the old total must
  // still be at hand when the answer is handled.
  EXPECT_EQ(End(true, Difficulty::HARD, {.pvp_result = {.pvp_point = 65, .limit_chal_count = 2}}).getPvpPoint(), 45);

  // Seasons 1 and 3 share definition 7, so pvp_id cannot tell them apart and type_id has to.
  EXPECT_EQ(server.Requests<PvPEndCmd>().at(0).type_id, 2);
  EXPECT_EQ(server.Requests<PvPEndCmd>().at(0).pvp_id, 7);
  EXPECT_EQ(Season(1).userInfo.pvpPoint, 10);
  EXPECT_THAT(Season(1).enemyInfoList, IsEmpty());
  EXPECT_EQ(Season(3).userInfo.pvpPoint, 65);
  EXPECT_EQ(Season(3).userInfo.currentDeckId, 101);
  EXPECT_EQ(Season(3).userInfo.pvpStaminaInfo->baseNum, 2);
  EXPECT_EQ(Season(3).enemyInfoList.size(), 1U);
}

TEST_F(PvpTest, TheEndExplainsCoinsAndPoints) {
  Fetch({{.season_id = 3}});
  const auto win =
      End(true, Difficulty::CHAMPION,
          {.pvp_result = {.winning_num = 4, .c_incr_coin = 20, .use_pvp_stamina = 3, .photobonus_num = 10}});
  // One stamina point earns 100 + 50 + 20 + 10 = 180 coins, and 3 points make 540. The campaign's
  // share is 20 * 3 = 60.
  EXPECT_EQ(win.getPvpCoin, 540);
  EXPECT_EQ(win.campaignAddCoin, 60);
  // 4 wins reach the step at 3, worth 9. The turn row's 120 is a percentage and becomes 1.2, and a
  // difficulty without a row counts as 1.
  EXPECT_EQ(win.calcPointByWinning, 9);
  EXPECT_FLOAT_EQ(win.calcPointByTurn, 1.2F);
  EXPECT_FLOAT_EQ(win.calcPointByDifficulty, 1);

  const auto loss = End(false, Difficulty::HARD, {.pvp_result = {.winning_num = -1, .use_pvp_stamina = 1}});
  EXPECT_EQ(loss.getPvpCoin, 30);
  // The base stays at the winner's 40 points even after a loss, and a negative streak earns no
  // bonus.
  EXPECT_EQ(loss.calcPointByBase, 40);
  EXPECT_EQ(loss.calcPointByWinning, 0);
  EXPECT_FLOAT_EQ(loss.calcPointByDifficulty, 1.5F);
}

// The season's steps of the winning streak begin at 0, 3 and 5 wins.
TEST_F(PvpTest, EachStreakBonusBeginsAtItsOwnNumberOfWins) {
  Fetch({{.season_id = 3}});
  // 2 wins still earn 1 and 3 already earn 9, while 8 lies past the last step and keeps 25.
  for (const auto& [wins, points] : {std::pair(0, 1), {2, 1}, {3, 9}, {4, 9}, {5, 25}, {8, 25}}) {
    const auto win = End(true, Difficulty::CHAMPION, {.pvp_result = {.winning_num = wins, .use_pvp_stamina = 1}});
    EXPECT_EQ(win.calcPointByWinning, points) << wins;
  }
}

TEST_F(PvpTest, EachReleaseIsReportedOnce) {
  // 12 is known before the battle and 99 has no master row, so of the three ids in the answer only
  // 3 is news.
  Pvp().UpdateReleasePvpSpecialEffectList({12}, true, false);
  Fetch({{.season_id = 3}});
  End(true, Difficulty::EASY,
      {.pvp_result = {.bonus_info = Share(Protocol::SpecialPvPBonusInfo{30101, 5, 1})},
       .pvpspecialReleaseIdList = {12, 3, 99}});

  const auto news = Pvp().GetInformationPvpSpecialEffect(true);
  EXPECT_THAT(Select(news.releaseEffectList, &PvpSpecialEffectData::Id), ElementsAre(3));
  EXPECT_EQ(news.specialRewardItem.value().num, 5);
  // Reading the news uses it up, so a second call finds no releases.
  EXPECT_THAT(Pvp().GetInformationPvpSpecialEffect(true).releaseEffectList, IsEmpty());
  EXPECT_EQ(Pvp().GetCurrentPvpSpecialEffectList()->Id(), 12);
}

TEST_F(PvpTest, ThePlaceholderSeasonStandsWithoutItsPartyAssets) {
  const auto pack = PvpPackData::MakeDummy(1);
  EXPECT_EQ(pack->GetPvpRankInfo()->nexRankInfo->rankName, "ランク2");
  EXPECT_EQ(pack->dynamicData->enemyInfoList.at(2)->difficulty, Difficulty::HARD);
  constexpr int kArenaMedal = 30103;
  // An empty list would let the loop below pass without checking anything, so the size is asserted
  // first.
  ASSERT_EQ(pack->staticData->pvpDefenseList.size(), 3);
  for (const auto& reward : pack->staticData->pvpDefenseList) EXPECT_EQ(reward->itemId00, kArenaMedal);
}

}  // namespace
