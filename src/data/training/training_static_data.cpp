/*
 * Cuts the whole master tables down to one season and arranges its weekdays and reward tiers for
 * lookup. Missing season and weekday rows are replaced by default ones, so the accessors can
 * dereference them without a check.
 */
#include "data/training/training_static_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"

TrainingStaticData::DayOfWeekData::DayOfWeekData(const MstRow<MstTrainingDayofweekData>& row)
    : mstTrainingDayofweekData(row ? row : MakeShared<const MstTrainingDayofweekData>()) {
  const MstTrainingDayofweekData& day = *mstTrainingDayofweekData;
  missionBonusList = {{static_cast<MissionBonus::Type>(day.missionType01), day.missionValue01},
                      {static_cast<MissionBonus::Type>(day.missionType02), day.missionValue02}};
  // The table has a fixed pair of bonus columns; dropping the unused ones leaves a list of zero to
  // two entries in column order.
  std::erase_if(missionBonusList, [](const MissionBonus& bonus) { return bonus.type == MissionBonus::Type::INVALID; });
}

DayOfWeek TrainingStaticData::DayOfWeekData::dayOfWeek() const {
  return TimeManager::ConvertDayOfWeekByServer2Client(mstTrainingDayofweekData->dayOfWeek);
}

// The row must not be null here, as its item columns are read at once and no default is put in.
TrainingStaticData::RewardData::RewardData(const MstRow<MstTrainingRewardData>& row)
    : mstTrainingRewardData(row),
      rewardItemList(FilledSlots({{row->itemId01, row->itemNum01},
                                  {row->itemId02, row->itemNum02},
                                  {row->itemId03, row->itemNum03},
                                  {row->itemId04, row->itemNum04},
                                  {row->itemId05, row->itemNum05}})) {}

TrainingStaticData::TrainingStaticData(int seasonId, const MstRows<MstTrainingSeasonData>& seasons,
                                       const MstRows<MstTrainingDayofweekData>& days,
                                       const MstRows<MstTrainingRewardData>& rewards) {
  const auto isOfSeason = [seasonId](const auto& row) { return row->seasonId == seasonId; };
  mstTrainingSeasonData = FirstWhere(seasons, isOfSeason);
  if (!mstTrainingSeasonData) mstTrainingSeasonData = Share(MstTrainingSeasonData{.seasonId = seasonId});
  for (const auto& row : Where(days, isOfSeason)) {
    const auto day = MakeShared<DayOfWeekData>(row);
    // If two rows share a weekday, the first one is kept.
    dayOfWeekDataList.try_emplace(day->dayOfWeek(), day);
  }
  rewardList = Select(Where(rewards, isOfSeason), [](const auto& row) { return MakeShared<RewardData>(row); });
  // GetRewardDataByScore takes the first tier that the score reaches, so it depends on this order.
  // With minimums 5000, 1000 and 0, a score of 3000 gets the 1000 tier; in ascending order it
  // would get the 0 tier.
  SortByDescending(rewardList, &RewardData::PointRangeUnder);
}

DateTime TrainingStaticData::StartTime() const {
  return PrjUtil::ConvertTimeToDateTime(mstTrainingSeasonData->seasonStartDatetime);
}

DateTime TrainingStaticData::EndTime() const {
  return PrjUtil::ConvertTimeToDateTime(mstTrainingSeasonData->seasonEndDatetime);
}
