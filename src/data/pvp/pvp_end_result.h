// PvPEndResult: the coins of a PvP battle, and the figures with which the result screen explains its points.
#pragma once

#include <optional>
#include <vector>

#include "data/pvp/pvp_dynamic_data.h"

NAMED_ENUM(PvpSpecialRewardType, INVALID, CONSECUTIVE_WIN_BONUS, CONSECUTIVE_LOSE_BONUS);

struct PvPEndResult {
  // The values of a request's battle_result.
  static constexpr int kWon = 1;
  static constexpr int kLost = 2;

  // Fills everything but befPvpPoint.
  void Read(const PvpStaticData& season, const Protocol::PvPEndRequest& request, const Protocol::PvPEndResponse& answer,
            PvpDynamicData::EnemyInfo::Difficulty difficulty);

  int getPvpPoint() const { return nowPvpPoint - befPvpPoint; }

  int befPvpPoint = 0;
  int nowPvpPoint = 0;
  int getPvpCoin = 0;  // All coins, the next two included.
  int campaignAddCoin = 0;
  int bonusAddCoin = 0;
  PvpSpecialRewardType specialRewardType{};
  std::optional<ItemData> specialRewardItem;
  std::vector<Protocol::KizunaBonus> KizunaBonus;
  int calcPointByBase = 0;
  int calcPointByWinning = 0;
  // Factors.
  float calcPointByTurn = 0;
  float calcPointByDifficulty = 0;
};
