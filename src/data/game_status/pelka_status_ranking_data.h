// PelkaStatusRankingData: the ranking of the players by their PelkaStatus total.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

struct PelkaStatusRankingData {
  struct RankingOne {
    int number = 0;
    std::string userName;
    int userLevel = 0;
    std::int64_t pelkaStatus = 0;
    int favoriteCharaId = 0;
    int favoriteCharaFaceId = 0;
  };

  DateTime lastUpdateTime() const;

  std::int64_t lastUpdateServerTime = 0;
  std::vector<RankingOne> rankingList;
  // 0 or less, or above 100, when the player is not among the ranks shown.
  int myRank = 0;
};
