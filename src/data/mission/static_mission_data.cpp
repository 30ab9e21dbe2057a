/*
 * Turns a raw mission row into the record the mission manager works with, converting flags, times
 * and the kind on the way.
 */
#include "data/mission/static_mission_data.h"

#include "core/prj_util.h"
#include "data/mst/mst_mission.h"

// IsSpecial must stay declared before MissionType. Members are initialised in that order, and its
// default of false would otherwise overwrite what Int2Missiontype stored.
StaticMissionData::StaticMissionData(const MstMissionData& row)
    : MissionId(row.missionId),
      MissionType(Int2Missiontype(IsSpecial, row.missionType)),
      MissionContents(row.missionContents),
      SortNum(row.sortNum),
      AlwaysDispFlg(row.alwaysDispFlg == 1),
      Denominator(row.denom),
      RewardItemId(row.rewardItemId),
      RewardItemNum(row.rewardItemNum),
      NeedMissionId(row.needMissionId),
      StartDateTime(PrjUtil::ConvertTimeToDateTime(row.startTime)),
      EndDateTime(PrjUtil::ConvertTimeToDateTime(row.endTime)) {}

// Writes `isSpecial` only for a special mission, so the caller has to set it to false beforehand.
MissionType StaticMissionData::Int2Missiontype(bool& isSpecial, int type) {
  const auto kind = static_cast<::MissionType>(type);
  if (!IsDefined(kind) || kind == MissionType::FRIENDS) return MissionType::INVALID;
  if (kind != MissionType::SPECIAL) return kind;
  isSpecial = true;
  return MissionType::DAILY;
}
