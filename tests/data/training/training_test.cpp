/*
 * Tests the training data manager against a scripted server: season data, plays and their
 * recovery, own scores and rankings. A test queues an answer, sends the request, checks Answered()
 * and then reads the manager's state, or the recorded requests to see what was sent. The fixture
 * fills the season, weekday and reward tables first, since the answers refer to them by season id.
 * Later requests build on earlier answers, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/training/data_manager_training.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class TrainingTest : public DataTest {
 protected:
  TrainingTest() {
    // By the second value the seasons run 3, 2, 1, against their ids; the test of the season
    // before relies on that.
    AddRows<MstTrainingSeasonData>({{1, 3000, 0, 1}, {3, 1000}, {2, 2000}});
    AddRows<MstTrainingDayofweekData>(
        {{.seasonId = 2, .dayOfWeek = 1}, {.seasonId = 1, .dayOfWeek = 7, .missionType02 = 5, .missionValue02 = 20}});
    // Reward 21 has a threshold of 0 but belongs to season 2. A score of 999 in season 1 would
    // find it if the season were ignored.
    AddRows<MstTrainingRewardData>({{11, 1, 1000}, {12, 1, 5000, 0, 0, 30133}, {21, 2, 0}});
    BuildTables();
  }

  static DataManagerTraining& Dojo() { return DataManager::DmTraining(); }

  // The answer is queued before the request that uses it. EXPECT is used because GoogleTest's
  // ASSERT macros need a function returning void.
  Shared<TrainingPackData> Fetch(const Protocol::TrainingInfoResponse& info) {
    server.Answer<TrainingInfoCmd>(info);
    Dojo().RequestGetTrainingInfo();
    EXPECT_TRUE(Answered());
    return Dojo().GetTrainingPackData();
  }
};

TEST_F(TrainingTest, TheInfoBuildsASeasonOnce) {
  const auto pack = Fetch({.season_id = 1, .dayofweek = 7});
  const auto season = pack->staticData;
  EXPECT_THAT(KeysOf(season->dayOfWeekDataList), ElementsAre(pack->dynamicData->currentDayOfWeek));
  // Day 7 of the server is Sunday. The row fills just the second mission slot, and the empty first
  // one must not appear in the list.
  EXPECT_THAT(season->dayOfWeekDataList.at(DayOfWeek::Sunday)->missionBonusList,
              ElementsAre(FieldsAre(TrainingMissionType::MP, 20)));
  EXPECT_FALSE(pack->GetRewardDataByScore(999));
  EXPECT_EQ(pack->GetRewardDataByScore(1000)->RewardId(), 11);
  // 7000 passes both thresholds, 1000 and 5000, and the higher one wins: reward 12, with its
  // single item.
  EXPECT_EQ(pack->GetRewardDataByScore(7000)->rewardItemList.size(), 1U);

  // The second answer for season 1 must hand out the same static data object, not an equal copy.
  EXPECT_EQ(Fetch({.season_id = 1})->staticData, season);
  EXPECT_FALSE(Fetch({.season_id = 99})->IsEnableRecovery());
}

TEST_F(TrainingTest, APlayUsesTheDayUpAndARecoveryGivesItBack) {
  EXPECT_FALSE(Dojo().IsChallengePossible());
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.ReleaseModeFlag.TrainingByQuestTop = UserFlagData::ReleaseMode::LockStatus::Released;
  server.Answer<NewFlgUpdateCmd>();
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  server.Answer<TrainingStartCmd>({.hash_id = 42, .training_starttime = TimeInDays(0)});
  // The start comes before the end because its answer brings hash id 42, which the end request has
  // to send back.
  Dojo().RequestActionTrainingStart(1, DayOfWeek::Sunday, 5, 201);
  const auto pack = Fetch({.season_id = 1, .today_play_num = 1});
  EXPECT_FALSE(Dojo().IsChallengePossible() || pack->IsEnablePlay());
  EXPECT_TRUE(pack->IsEnableRecovery());

  server.Answer<TrainingEndCmd>({.reward_id = 12});
  Dojo().RequestActionTrainingEnd(1, DayOfWeek::Sunday, DataManagerQuest::BattleEndStatus::DEAD, 10, 0, 0, 0, 0, 0, 0);
  constexpr int kStones = 30001;
  // The stock starts at 10 and the recovery's answer sets it to 5, so the cost is taken from the
  // server's figure.
  DataManager::UpdateUserAssetByAssets({.update_item_list = {{{kStones, 10}}}});
  server.Answer<TrainingLimitRecoveryCmd>({.assets = {.update_item_list = {{{kStones, 5}}}}, .today_recovery_num = 1});
  Dojo().RequestActionRecoveryPlayNum(1, DayOfWeek::Sunday);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(kStones).num, 5) << "the recovery is paid as the answer says";
  EXPECT_EQ(server.Requests<TrainingEndCmd>().at(0).hash_id, 42);
  EXPECT_EQ(server.Requests<TrainingEndCmd>().at(0).dayofweek, 7);
  EXPECT_EQ(Dojo().LastTrainingEndResponse->rewardData->PointRangeUnder(), 5000);
  // pack was fetched before the recovery, so its counts must be updated for holders of the earlier
  // object too.
  EXPECT_TRUE(Dojo().IsChallengePossible() && pack->IsEnablePlay());
  EXPECT_FALSE(pack->IsEnableRecovery());
}

TEST_F(TrainingTest, OnlyAPlayedDayWithAPartyHasAScore) {
  const auto party = MakeShared<Protocol::Party>();
  // Monday has a fourth value of 9 and a party. Tuesday has a party but 0 there, and Wednesday has
  // 9 but no party, so each misses one condition.
  server.Answer<TrainingMyScoreCmd>({.training_score = {{1, 1, 50, 9, party}, {1, 2, 60, 0, party}, {1, 3, 70, 9}}});
  Dojo().RequestGetTrainingMyScore(1);
  ASSERT_TRUE(Answered());
  const auto& days = Dojo().GetTrainingMineHistory()->dayOfWeekDataList;
  EXPECT_EQ(days.at(DayOfWeek::Monday)->point, 50);
  EXPECT_FALSE(days.at(DayOfWeek::Tuesday) || days.at(DayOfWeek::Wednesday));
}

TEST_F(TrainingTest, ARankingIsKeptOnlyForTheSameSeasonAndTime) {
  const auto ask = [this](int seasonId, const std::vector<Protocol::TrainingRanking>& lines) {
    server.Answer<TrainingRankingCmd>({.training_ranking = lines, .last_update_time = 500});
    Dojo().RequestGetTrainingRanking(seasonId);
    EXPECT_TRUE(Answered());
    return Dojo().GetTrainingRankingData();
  };
  const auto first = ask(1, {{.rank = 1, .trainingscore = {.dayofweek = 7}}});
  EXPECT_EQ(first->dayOfWeekRankingList.at(DayOfWeek::Sunday).size(), 1U);
  // Season and time 500 match what is held, so the empty list in this answer must not replace the
  // first ranking.
  EXPECT_EQ(ask(1, {}), first);
  EXPECT_EQ(ask(2, {})->seasonId, 2);
  // The held time is sent only when asking for the same season again; the first request and the
  // change to season 2 send 0.
  EXPECT_THAT(Select(server.Requests<TrainingRankingCmd>(), &Protocol::TrainingRankingRequest::last_update_time),
              ElementsAre(0, 500, 0));
}

TEST_F(TrainingTest, ASeasonsRankingBringsThatOfTheSeasonBefore) {
  // One call may need a second ranking for the season before, so the answer is not limited to a
  // single request.
  server.AlwaysAnswer<TrainingPointRankingCmd>({.last_update_time = 500});
  const auto ask = [this](int seasonId) {
    Dojo().RequestGetSeasonTrainingRanking(seasonId);
    EXPECT_TRUE(Answered());
    return Select(Dojo().GetSeasonTrainingRankingData(), [](const auto& held) { return held ? held->seasonId : 0; });
  };
  // Season 3 has the lowest second value, 1000, so none comes before it and its second place stays
  // null, shown as 0.
  EXPECT_THAT(ask(3), ElementsAre(3, 0));
  EXPECT_THAT(ask(2), ElementsAre(2, 3));
  EXPECT_THAT(ask(1), ElementsAre(1, 2));
}

}  // namespace

namespace {

TEST_F(TrainingTest, ARefusedStartLeavesNoSessionOfAnEarlierOne) {
  server.Answer<TrainingStartCmd>({.hash_id = 42});
  Dojo().RequestActionTrainingStart(1, DayOfWeek::Sunday, 5, 201);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(Dojo().LastTrainingStartResponse->hashId, 42);

  server.Refuse<TrainingStartCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Dojo().RequestActionTrainingStart(1, DayOfWeek::Sunday, 5, 201);
  EXPECT_FALSE(Answered());
  // Hash id 42 belongs to the earlier session; keeping it would let a later end request refer to
  // that one.
  EXPECT_EQ(Dojo().LastTrainingStartResponse, nullptr);
}

}  // namespace
