// The player's best training scores and the two training rankings. An answer replaces each as a whole.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/battle/deck_info.h"
#include "net/protocol/training.h"

struct TrainingMineHistory {
  struct DayOfWeekHistory {
    DayOfWeek dayOfWeek{};
    std::int64_t point = 0;
    DateTime updateTime;
    DeckInfo deckInfo;
  };

  TrainingMineHistory(int seasonId, const Protocol::TrainingMyScoreResponse& answer);

  int seasonId;
  // A weekday without a score has an empty entry, or none.
  std::map<DayOfWeek, Shared<DayOfWeekHistory>> dayOfWeekDataList;
};

// The best scores of each weekday.
struct TrainingRankingData {
  struct RankingOne {
    static Shared<RankingOne> MakeDummy(int id);

    int number = 0;
    std::string userName;
    int userLevel = 0;
    std::int64_t point = 0;
    DateTime updateTime;
    DeckInfo deckInfo;
    int favoriteCharaId = 0;
    int favoriteCharaFaceId = 0;
  };

  TrainingRankingData(int seasonId, const Protocol::TrainingRankingResponse& answer);

  DateTime lastUpdateTime() const;

  int seasonId;
  std::int64_t lastUpdateServerTime;
  // Every weekday has a list, in the server's order.
  std::map<DayOfWeek, std::vector<Shared<RankingOne>>> dayOfWeekRankingList;
};

// The ranking points of a whole season.
struct SeasonTrainingRankingData {
  struct RankingOne {
    int number = 0;
    std::string userName;
    int userLevel = 0;
    std::int64_t rankingPoint = 0;
    std::int64_t totalGoodScore = 0;
    int favoriteCharaId = 0;
    int favoriteCharaFaceId = 0;
  };

  SeasonTrainingRankingData(int seasonId, const Protocol::TrainingPointRankingResponse& answer);

  DateTime lastUpdateTime() const;

  int seasonId;
  std::int64_t lastUpdateServerTime;
  std::vector<RankingOne> rankingList;
  int myRankingNo;     // 0 or less when the player is not ranked.
  bool isTallyFinish;  // The result is final.
};
