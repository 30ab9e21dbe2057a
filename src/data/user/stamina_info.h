// StaminaInfo: a count that refills with time, held as a base count at a base time and computed on demand.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

// A scheduled change of the recovery interval: a campaign begins or ends.
struct StaminaIntvlChgInfo {
  DateTime changeDate;
  std::int64_t afterChgIntervalTick = 0;
};

struct StaminaInfo {
  struct NowInfo {
    int stackNum = 0;
    int stackMaxNum = 0;
    // Durations, held as the ticks of a date so that they format like one; 0 when full.
    DateTime nextRecoveryTime;
    DateTime allRecoveryTime;
  };

  // Throws unless the intervals are positive.
  StaminaInfo(int num, std::int64_t tick, std::int64_t interval, int max,
              std::optional<StaminaIntvlChgInfo> change = std::nullopt);

  void update(int num, std::int64_t tick);
  // Recovery stops at the maximum; a base count above it, reached with items, stays.
  NowInfo GetInfoByNow(DateTime now) const;

  int baseNum;
  std::int64_t baseTick;
  std::int64_t intervalTick;
  int maxStock;
  int limitBonus = 0;
  std::optional<StaminaIntvlChgInfo> staminaIntvlChgInfo;
};
