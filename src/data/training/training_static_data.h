// TrainingStaticData: the master side of one season of the training dojo.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/battle/training_mission_type.h"
#include "data/item/item_data.h"
#include "data/mst/mst_training.h"

struct TrainingStaticData {
  // One weekday's boss battle.
  struct DayOfWeekData {
    struct MissionBonus {
      using Type = TrainingMissionType;

      Type type{};
      int val = 0;
    };

    // Without a row, every property is zero or empty.
    explicit DayOfWeekData(const MstRow<MstTrainingDayofweekData>& row);

    DayOfWeek dayOfWeek() const;
    int seasonId() const { return mstTrainingDayofweekData->seasonId; }
    int questOneId() const { return mstTrainingDayofweekData->questOneId; }
    int turnLimit() const { return mstTrainingDayofweekData->turnLimit; }
    // The boss defeats after which the mission bonuses take effect.
    int missionConditions() const { return mstTrainingDayofweekData->missionConditions; }
    const std::string& captureInfoText() const { return mstTrainingDayofweekData->captureInfoText; }
    // The lines of the right and the left host.
    const std::string& charaText01() const { return mstTrainingDayofweekData->text01; }
    const std::string& charaText02() const { return mstTrainingDayofweekData->text02; }
    const std::string& enemyTexturePath() const { return mstTrainingDayofweekData->enemyTexturePath; }
    // Thousandths, applied at each revival of the boss.
    int enemyRevivalHpratio() const { return mstTrainingDayofweekData->enemyRevivalHpratio; }
    int enemyRevivalAtkratio() const { return mstTrainingDayofweekData->enemyRevivalAtkratio; }
    int enemyRevivalDefratio() const { return mstTrainingDayofweekData->enemyRevivalDefratio; }

    MstRow<MstTrainingDayofweekData> mstTrainingDayofweekData;
    std::vector<MissionBonus> missionBonusList;
  };

  struct RewardData {
    explicit RewardData(const MstRow<MstTrainingRewardData>& row);

    int RewardId() const { return mstTrainingRewardData->id; }
    std::int64_t PointRangeUnder() const { return mstTrainingRewardData->pvpPointMin; }

    MstRow<MstTrainingRewardData> mstTrainingRewardData;
    std::vector<ItemInput> rewardItemList;
  };

  // Picks the season's rows from whole tables. A season without a row of its own is long over and has no recoveries.
  TrainingStaticData(int seasonId, const MstRows<MstTrainingSeasonData>& seasons,
                     const MstRows<MstTrainingDayofweekData>& days, const MstRows<MstTrainingRewardData>& rewards);

  int SeasonId() const { return mstTrainingSeasonData->seasonId; }
  DateTime StartTime() const;
  DateTime EndTime() const;
  int RecoveryMax() const { return mstTrainingSeasonData->recoveryMax; }
  int RecoveryStoneNum() const { return mstTrainingSeasonData->recoveryItemNum; }

  MstRow<MstTrainingSeasonData> mstTrainingSeasonData;
  // A weekday without training has no entry.
  std::map<DayOfWeek, Shared<DayOfWeekData>> dayOfWeekDataList;
  std::vector<Shared<RewardData>> rewardList;  // Highest first.
};
