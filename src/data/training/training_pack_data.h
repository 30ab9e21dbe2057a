// TrainingPackData: the current training season, as the pair of its master side and today's state.
#pragma once

#include <cstdint>

#include "data/training/training_static_data.h"
#include "engine/base/collections.h"

struct TrainingDynamicData {
  DayOfWeek currentDayOfWeek{};  // The server's, whatever the clock says.
  int todayRecoveryNum = 0;
  int todayPlayNum = 0;
  std::int64_t hiScore = 0;
};

struct TrainingPackData {
  // A day starts with one play, and every recovery adds one.
  bool IsEnablePlay() const { return dynamicData->todayPlayNum <= dynamicData->todayRecoveryNum; }
  bool IsEnableRecovery() const {
    return staticData->RecoveryMax() >= 1 && dynamicData->todayRecoveryNum < staticData->RecoveryMax();
  }
  // The highest tier that the score reaches, or empty.
  Shared<TrainingStaticData::RewardData> GetRewardDataByScore(std::int64_t score) const {
    return FirstWhere(staticData->rewardList, [score](const auto& tier) { return tier->PointRangeUnder() <= score; });
  }

  Shared<TrainingDynamicData> dynamicData;
  Shared<TrainingStaticData> staticData;
};
