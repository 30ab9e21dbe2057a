// DataManagerTraining: the weekday training dojo's season, scores and rankings, and its commands.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/domain_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/training_pack_data.h"
#include "data/training/training_rankings.h"

class DataManagerTraining : public DomainManager {
 public:
  struct TrainingStartData {
    std::int64_t hashId = 0;
    std::int64_t hiscore = 0;
  };

  struct TrainingEndData {
    Shared<TrainingStaticData::RewardData> rewardData;  // Empty when no tier was reached.
  };

  // The season that was asked for, and the one that started before it.
  using SeasonRankings = std::array<Shared<SeasonTrainingRankingData>, 2>;

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // Each is empty until its first answer.
  Shared<TrainingPackData> GetTrainingPackData() const { return trainingPackData_; }
  Shared<TrainingMineHistory> GetTrainingMineHistory() const { return trainingMineHistory_; }
  Shared<TrainingRankingData> GetTrainingRankingData() const { return trainingRankingData_; }
  const SeasonRankings& GetSeasonTrainingRankingData() const { return seasonTrainingRankingList_; }

  // 1900-01-01 for an unknown season.
  DateTime GetTrainingEndTime(int seasonId) const;
  // The dojo is unlocked, and no training has been started today since the last recovery.
  bool IsChallengePossible() const;
  void UpdateLastTrainingTime(std::int64_t serverTime);
  // For a resumed battle, whose end has to name the session that it was started under.
  void UpdateLastTrainingStartResponse(std::int64_t hash);

  void RequestGetTrainingInfo();
  void RequestActionTrainingStart(int seasonId, DayOfWeek dayOfWeek, int questOneId, int deckId);
  void RequestActionTrainingEnd(int seasonId, DayOfWeek dayOfWeek, DataManagerQuest::BattleEndStatus endStatus,
                                std::int64_t point, int finishTurnNum, int okawariCnt, int maxChainNum, int chainCnt,
                                int maxDamage, int killNum);
  void RequestActionRecoveryPlayNum(int seasonId, DayOfWeek dayOfWeek);
  void RequestGetTrainingMyScore(int seasonId);
  void RequestGetTrainingRanking(int seasonId);
  // Goes on to ask for the season before it.
  void RequestGetSeasonTrainingRanking(int seasonId) { RequestGetSeasonTrainingRankingInternal(seasonId, 0); }

  Shared<TrainingStartData> LastTrainingStartResponse;
  Shared<TrainingEndData> LastTrainingEndResponse;

 private:
  void RequestGetSeasonTrainingRankingInternal(int seasonId, int slot);

  void CbTrainingInfoCmd(const TrainingInfoCmd& cmd);
  void CbTrainingStartCmd(const TrainingStartCmd& cmd);
  void CbTrainingEndCmd(const TrainingEndCmd& cmd);
  void CbRecoveryPlayNumCmd(const TrainingLimitRecoveryCmd& cmd);
  void CbTrainingMyScoreCmd(const TrainingMyScoreCmd& cmd);
  void CbTrainingRankingCmd(const TrainingRankingCmd& cmd);
  void CbTrainingPointRankingCmd(const TrainingPointRankingCmd& cmd, int slot);

  MstRows<MstTrainingSeasonData> mstTrainingSeasonData_;
  MstRows<MstTrainingDayofweekData> mstTrainingDayofweekData_;
  MstRows<MstTrainingRewardData> mstTrainingRewardData_;
  std::vector<int> seasonIdListByStartTime_;
  Shared<TrainingPackData> trainingPackData_;
  Shared<TrainingMineHistory> trainingMineHistory_;
  Shared<TrainingRankingData> trainingRankingData_;
  SeasonRankings seasonTrainingRankingList_;
  DateTime lastTrainingDateTime_;
};
