/*
 * Sends the training commands and keeps what their answers bring. Each Request method hands a
 * command and its callback to DataManager::ServerRequest, and the callback then replaces or
 * patches the shared state that the getters expose. InitializeMstData has to run before the first
 * info answer, because the season's static side is cut from the tables that it stores. A start's
 * answer leaves the session id that the matching end sends back. Weekdays are converted to the
 * server's numbering on the way out and back to the client's on the way in.
 */
#include "data/training/data_manager_training.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_manager.h"
#include "net/typed_command.h"

namespace {

// Sent as it is in the weekday's place, without passing through ServerDay.
constexpr int kEveryWeekday = -1;
constexpr int kNoTimeYear = 1900;

int ServerDay(DayOfWeek day) { return TimeManager::ConvertDayOfWeekByClient2Server(day); }

// The server sends no lines when it is told the time of its newest ranking.
template <class Ranking>
std::int64_t HeldTime(const Shared<Ranking>& held, int seasonId) {
  // The time of another season's ranking must not be sent. If both seasons were tallied at that
  // time, the answer would come without lines and Refresh would store an empty ranking.
  return held && held->seasonId == seasonId ? held->lastUpdateServerTime : 0;
}

// All seasons may be tallied at the same time, so the time alone does not tell that a ranking is unchanged.
template <class Ranking, class Cmd>
void Refresh(Shared<Ranking>& held, const Cmd& cmd) {
  // The season is taken from the request, so the held ranking is labelled with what was asked for.
  const int seasonId = cmd.GetRequest().season_id;
  const auto answer = cmd.GetResponse();
  // An unchanged ranking comes without lines, so rebuilding it would wipe the held ones. With
  // season 7 held at time 500, an answer for season 7 at 500 is dropped, while one for season 8 at
  // 500 replaces it.
  if (held && held->seasonId == seasonId && held->lastUpdateServerTime == answer->last_update_time) return;
  held = MakeShared<Ranking>(seasonId, *answer);
}

}  // namespace

void DataManagerTraining::InitializeMstData(const MstManager& mstManager) {
  mstTrainingSeasonData_ = mstManager.GetMst<MstTrainingSeasonData>();
  mstTrainingDayofweekData_ = mstManager.GetMst<MstTrainingDayofweekData>();
  mstTrainingRewardData_ = mstManager.GetMst<MstTrainingRewardData>();
  // The id list below has to be taken after this sort, because CbTrainingPointRankingCmd treats
  // the neighbour at position - 1 as the season that started before.
  SortBy(mstTrainingSeasonData_, &MstTrainingSeasonData::seasonStartDatetime);
  seasonIdListByStartTime_ = Select(mstTrainingSeasonData_, &MstTrainingSeasonData::seasonId);
}

DateTime DataManagerTraining::GetTrainingEndTime(int seasonId) const {
  const auto season =
      FirstWhere(mstTrainingSeasonData_, [seasonId](const auto& row) { return row->seasonId == seasonId; });
  // The fallback lies far in the past, so a comparison with the present finds an unknown season
  // already over.
  return season ? PrjUtil::ConvertTimeToDateTime(season->seasonEndDatetime) : DateTime::Of(kNoTimeYear, 1, 1);
}

bool DataManagerTraining::IsChallengePossible() const {
  const auto lock = DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.TrainingByQuestTop;
  // Calendar dates are compared, not elapsed hours: a training started at 23:50 no longer blocks a
  // challenge at 00:10. The play counts of the pack are not consulted here.
  return lock != UserFlagData::ReleaseMode::LockStatus::Locked &&
         lastTrainingDateTime_.Date() != TimeManager::Now().Date();
}

void DataManagerTraining::UpdateLastTrainingTime(std::int64_t serverTime) {
  lastTrainingDateTime_ = PrjUtil::ConvertTimeToDateTime(serverTime);
}

void DataManagerTraining::UpdateLastTrainingStartResponse(std::int64_t hash) {
  // Only the session is known here, so hiscore stays at 0.
  LastTrainingStartResponse = Share(TrainingStartData{.hashId = hash});
}

void DataManagerTraining::RequestGetTrainingInfo() {
  DataManager::ServerRequest(TrainingInfoCmd::Create(), {this, &DataManagerTraining::CbTrainingInfoCmd});
}

void DataManagerTraining::CbTrainingInfoCmd(const TrainingInfoCmd& cmd) {
  const auto answer = cmd.GetResponse();
  // The pack is created once and then updated in place, so a holder of the pointer from
  // GetTrainingPackData sees later answers too.
  if (!trainingPackData_) trainingPackData_ = MakeShared<TrainingPackData>();
  TrainingPackData& pack = *trainingPackData_;
  // The static side filters three whole tables, so it is rebuilt only when the season changes.
  if (!pack.staticData || pack.staticData->SeasonId() != answer->season_id) {
    pack.staticData = MakeShared<TrainingStaticData>(answer->season_id, mstTrainingSeasonData_,
                                                     mstTrainingDayofweekData_, mstTrainingRewardData_);
  }
  // Today's state is replaced by each answer. From here on both halves of the pack are set, which
  // its methods rely on, since they dereference them unchecked.
  pack.dynamicData =
      Share(TrainingDynamicData{.currentDayOfWeek = TimeManager::ConvertDayOfWeekByServer2Client(answer->dayofweek),
                                .todayRecoveryNum = answer->today_recovery_num,
                                .todayPlayNum = answer->today_play_num,
                                .hiScore = answer->hiscore});
}

void DataManagerTraining::RequestActionTrainingStart(int seasonId, DayOfWeek dayOfWeek, int questOneId, int deckId) {
  const auto deck = DataManager::DmDeck().GetUserDeckById(deckId);
  // An unknown deck does not stop the request; it goes out with a status of 0.
  const int pelkaStatus = deck ? deck->CalcDeckPelkaStatusWithPhoto(false) : 0;
  // Only this start's answer may name the session that the battle is fought under.
  LastTrainingStartResponse = nullptr;
  DataManager::ServerRequest(TrainingStartCmd::Create(seasonId, ServerDay(dayOfWeek), questOneId, deckId, pelkaStatus),
                             {this, &DataManagerTraining::CbTrainingStartCmd});
}

// The start time from the answer makes IsChallengePossible false for the rest of that day, unless
// a recovery resets it. The pack's todayPlayNum is left as it was.
void DataManagerTraining::CbTrainingStartCmd(const TrainingStartCmd& cmd) {
  UpdateLastTrainingStartResponse(cmd.GetResponse()->hash_id);
  UpdateLastTrainingTime(cmd.GetResponse()->training_starttime);
}

void DataManagerTraining::RequestActionTrainingEnd(int seasonId, DayOfWeek dayOfWeek,
                                                   DataManagerQuest::BattleEndStatus endStatus, std::int64_t point,
                                                   int finishTurnNum, int okawariCnt, int maxChainNum, int chainCnt,
                                                   int maxDamage, int killNum) {
  // The session is 0 while no start has been answered and none was restored through
  // UpdateLastTrainingStartResponse.
  const std::int64_t session = LastTrainingStartResponse ? LastTrainingStartResponse->hashId : 0;
  // The order differs from this method's parameters: the session follows the weekday, and the end
  // status moves to the end as a number. Most of the values are plain integers, so a swapped pair
  // would still compile.
  DataManager::ServerRequest(
      TrainingEndCmd::Create(seasonId, ServerDay(dayOfWeek), session, point, finishTurnNum, okawariCnt, maxChainNum,
                             chainCnt, maxDamage, killNum, ToInt(endStatus)),
      {this, &DataManagerTraining::CbTrainingEndCmd});
}

void DataManagerTraining::CbTrainingEndCmd(const TrainingEndCmd& cmd) {
  const auto answer = cmd.GetResponse();
  // A fresh object keeps the reward of an earlier battle from showing up again.
  LastTrainingEndResponse = MakeShared<TrainingEndData>();
  // The answer names its reward only by id, so the tier is looked up in the held pack. Without a
  // pack, or without a tier of that id, the reward stays empty.
  if (trainingPackData_) {
    LastTrainingEndResponse->rewardData = FirstWhere(trainingPackData_->staticData->rewardList, [&](const auto& tier) {
      return tier->RewardId() == answer->reward_id;
    });
  }
  // The assets are applied whether or not a tier was found.
  DataManager::UpdateUserAssetByAssets(answer->assets);
}

void DataManagerTraining::RequestActionRecoveryPlayNum(int seasonId, DayOfWeek dayOfWeek) {
  DataManager::ServerRequest(TrainingLimitRecoveryCmd::Create(seasonId, ServerDay(dayOfWeek)),
                             {this, &DataManagerTraining::CbRecoveryPlayNumCmd});
}

void DataManagerTraining::CbRecoveryPlayNumCmd(const TrainingLimitRecoveryCmd& cmd) {
  // Raising the count is what allows another play: with 1 play and 0 recoveries IsEnablePlay tests
  // 1 <= 0 and fails, and after one recovery it tests 1 <= 1 and passes.
  if (trainingPackData_) trainingPackData_->dynamicData->todayRecoveryNum = cmd.GetResponse()->today_recovery_num;
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  // The day counts as untrained again.
  UpdateLastTrainingTime(0);
}

void DataManagerTraining::RequestGetTrainingMyScore(int seasonId) {
  DataManager::ServerRequest(TrainingMyScoreCmd::Create(seasonId), {this, &DataManagerTraining::CbTrainingMyScoreCmd});
}

void DataManagerTraining::CbTrainingMyScoreCmd(const TrainingMyScoreCmd& cmd) {
  // Unlike the rankings, the scores carry no time to compare, so every answer replaces them.
  trainingMineHistory_ = MakeShared<TrainingMineHistory>(cmd.GetRequest().season_id, *cmd.GetResponse());
}

void DataManagerTraining::RequestGetTrainingRanking(int seasonId) {
  DataManager::ServerRequest(
      TrainingRankingCmd::Create(seasonId, kEveryWeekday, HeldTime(trainingRankingData_, seasonId)),
      {this, &DataManagerTraining::CbTrainingRankingCmd});
}

void DataManagerTraining::CbTrainingRankingCmd(const TrainingRankingCmd& cmd) { Refresh(trainingRankingData_, cmd); }

// Slot 0 is the season asked for and slot 1 the one before it; at() throws for anything else.
void DataManagerTraining::RequestGetSeasonTrainingRankingInternal(int seasonId, int slot) {
  DataManager::ServerRequest(
      TrainingPointRankingCmd::Create(seasonId, HeldTime(seasonTrainingRankingList_.at(slot), seasonId)),
      {this, [this, slot](const TrainingPointRankingCmd& cmd) { CbTrainingPointRankingCmd(cmd, slot); }});
}

void DataManagerTraining::CbTrainingPointRankingCmd(const TrainingPointRankingCmd& cmd, int slot) {
  Refresh(seasonTrainingRankingList_.at(slot), cmd);
  const int position = IndexOf(seasonIdListByStartTime_, cmd.GetRequest().season_id);
  // Only slot 0 asks on, which ends the chain after one step. With start order {3, 5, 4} and
  // season 4 asked for, the position is 2, so season 5 is requested into slot 1. The first season
  // has no predecessor and stops at once.
  if (slot == 0 && position > 0) RequestGetSeasonTrainingRankingInternal(seasonIdListByStartTime_[position - 1], 1);
}
