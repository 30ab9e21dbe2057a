// The master records of the training dojo.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

struct MstTrainingSeasonData {
  static constexpr MstType kType = MstType::TRAINING_SEASON_DATA;
  int seasonId = 0;
  std::int64_t seasonStartDatetime = 0;
  std::int64_t seasonEndDatetime = 0;
  int recoveryMax = 0;
  int recoveryItemNum = 0;
  RECORD(seasonId, seasonStartDatetime, seasonEndDatetime, recoveryMax, recoveryItemNum);
};

struct MstTrainingDayofweekData {
  static constexpr MstType kType = MstType::TRAINING_DAYOFWEEK_DATA;
  int seasonId = 0;
  int dayOfWeek = 0;
  int questOneId = 0;
  int turnLimit = 0;
  int missionConditions = 0;
  int missionType01 = 0;
  int missionType02 = 0;
  int missionValue01 = 0;
  int missionValue02 = 0;
  std::string captureInfoText;
  std::string text01;
  std::string text02;
  std::string enemyTexturePath;
  int enemyRevivalHpratio = 0;
  int enemyRevivalAtkratio = 0;
  int enemyRevivalDefratio = 0;
  RECORD(seasonId, dayOfWeek, questOneId, turnLimit, missionConditions, missionType01, missionType02, missionValue01,
         missionValue02, captureInfoText, text01, text02, enemyTexturePath, enemyRevivalHpratio, enemyRevivalAtkratio,
         enemyRevivalDefratio);
};

struct MstTrainingRewardData {
  static constexpr MstType kType = MstType::TRAINING_REWARD_DATA;
  int id = 0;
  int seasonId = 0;
  std::int64_t pvpPointMin = 0;
  int itemId01 = 0;
  int itemId02 = 0;
  int itemId03 = 0;
  int itemId04 = 0;
  int itemId05 = 0;
  int itemNum01 = 0;
  int itemNum02 = 0;
  int itemNum03 = 0;
  int itemNum04 = 0;
  int itemNum05 = 0;
  RECORD(id, seasonId, pvpPointMin, itemId01, itemId02, itemId03, itemId04, itemId05, itemNum01, itemNum02, itemNum03,
         itemNum04, itemNum05);
};

}  // namespace ORVFW::Mst
