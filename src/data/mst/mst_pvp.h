// The master records of PvP.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// pvpId is the field that the rank, bonus, defense and season records below repeat, so their rows
// can be grouped by it and found from here. MstPvpspecialData has no such field.
struct MstPvpData {
  static constexpr MstType kType = MstType::PVP_DATA;
  int pvpId = 0;
  int pvpCategory = 0;
  std::string pvpName;
  int dispPriority = 0;
  int dispCharaId = 0;
  std::string bannerTextureName;
  int winAcquirePoint = 0;
  int rewardItemId = 0;
  int winAcquireCoin = 0;
  int loseAcquireCoin = 0;
  int winAcquireExp = 0;
  int winAcquireKizuna = 0;
  // A string in spite of its name, so it cannot be the key of IndexRows or RowGroups, which use
  // int keys.
  std::string stagePresetId;
  std::string bgFile;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int specialMaxTurn = 0;
  int cheerBonusId = 0;
  int cheerBonusNum = 0;
  int consecutiveWinsBonusId = 0;
  int consecutiveWinsBonusNum = 0;
  int championLotteyRatio = 0;
  int rankConditions = 0;
  int pelkastatusConditions = 0;
  int pickNum = 0;
  int addCoinNum = 0;
  int lotteryRankLow = 0;
  RECORD(pvpId, pvpCategory, pvpName, dispPriority, dispCharaId, bannerTextureName, winAcquirePoint, rewardItemId,
         winAcquireCoin, loseAcquireCoin, winAcquireExp, winAcquireKizuna, stagePresetId, bgFile, startTime, endTime,
         specialMaxTurn, cheerBonusId, cheerBonusNum, consecutiveWinsBonusId, consecutiveWinsBonusNum,
         championLotteyRatio, rankConditions, pelkastatusConditions, pickNum, addCoinNum, lotteryRankLow);
};

// The ranks of one pvpId are separate rows, each with its own range of points from pvpPointMin to
// pvpPointMax. The five rewards are split by kind, first the ids and then the numbers: itemId02
// goes with itemNum02.
struct MstPvpRankData {
  static constexpr MstType kType = MstType::PVP_RANK_DATA;
  int pvpId = 0;
  int pvpRankId = 0;
  std::string pvpRankName;
  std::string pvpRankIcon;
  int pvpPointMin = 0;
  int pvpPointMax = 0;
  int itemId00 = 0;
  int itemId01 = 0;
  int itemId02 = 0;
  int itemId03 = 0;
  int itemId04 = 0;
  int itemNum00 = 0;
  int itemNum01 = 0;
  int itemNum02 = 0;
  int itemNum03 = 0;
  int itemNum04 = 0;
  RECORD(pvpId, pvpRankId, pvpRankName, pvpRankIcon, pvpPointMin, pvpPointMax, itemId00, itemId01, itemId02, itemId03,
         itemId04, itemNum00, itemNum01, itemNum02, itemNum03, itemNum04);
};

// The table type says WIN where the struct says Winning, so a search for the struct's name does
// not lead to it.
struct MstPvpWinningBonusData {
  static constexpr MstType kType = MstType::PVP_WIN_BONUS_DATA;
  int pvpId = 0;
  int winningNum = 0;
  int winAcquirePoint = 0;
  RECORD(pvpId, winningNum, winAcquirePoint);
};

// Has the same shape as MstPvpOppBonusData, with turnNum in place of strength. kType keeps the two
// tables apart, so pick the row type with care.
struct MstPvpTurnBonusData {
  static constexpr MstType kType = MstType::PVP_TURN_BONUS_DATA;
  int pvpId = 0;
  int turnNum = 0;
  int pointOdds = 0;
  RECORD(pvpId, turnNum, pointOdds);
};

struct MstPvpOppBonusData {
  static constexpr MstType kType = MstType::PVP_OPP_BONUS_DATA;
  int pvpId = 0;
  int strength = 0;
  int pointOdds = 0;
  RECORD(pvpId, strength, pointOdds);
};

// Carries the same five reward slots as MstPvpRankData, but the condition is a single winNum and
// not a range.
struct MstPvpDefenseData {
  static constexpr MstType kType = MstType::PVP_DEFENSE_DATA;
  int pvpId = 0;
  int pvpDefenseId = 0;
  int winNum = 0;
  int itemId00 = 0;
  int itemId01 = 0;
  int itemId02 = 0;
  int itemId03 = 0;
  int itemId04 = 0;
  int itemNum00 = 0;
  int itemNum01 = 0;
  int itemNum02 = 0;
  int itemNum03 = 0;
  int itemNum04 = 0;
  RECORD(pvpId, pvpDefenseId, winNum, itemId00, itemId01, itemId02, itemId03, itemId04, itemNum00, itemNum01, itemNum02,
         itemNum03, itemNum04);
};

// The season has its own start and end, apart from startTime and endTime of the MstPvpData row
// with the same pvpId. Code that needs both periods has to read both rows.
struct MstPvpSeasonData {
  static constexpr MstType kType = MstType::PVP_SEASON_DATA;
  int typeId = 0;
  int seasonId = 0;
  int pvpId = 0;
  std::int64_t seasonStartDatetime = 0;
  std::int64_t seasonEndDatetime = 0;
  int rankResetNum = 0;
  int rankResetRatio = 0;
  int eventId = 0;
  RECORD(typeId, seasonId, pvpId, seasonStartDatetime, seasonEndDatetime, rankResetNum, rankResetRatio, eventId);
};

// The meaning of value may differ with category, so read the two together; scenarioId is a number
// here, next to a scenarioName in text.
struct MstPvpspecialData {
  static constexpr MstType kType = MstType::PVPSPECIAL_DATA;
  int id = 0;
  int category = 0;
  int value = 0;
  int scenarioId = 0;
  std::string scenarioName;
  std::string voiceName;
  RECORD(id, category, value, scenarioId, scenarioName, voiceName);
};

}  // namespace ORVFW::Mst
