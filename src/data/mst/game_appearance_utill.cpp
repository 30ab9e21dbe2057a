/*
 * Searches the appearance table in its own order, after converting the given time once to the unit
 * in which the rows store their periods.
 */
#include "data/mst/game_appearance_utill.h"

#include "core/prj_util.h"
#include "data/mst/mst_manager.h"

MstRow<MstGameAppearanceData> GameAppearanceUtill::GetMstGameAppearanceData(DateTime time) {
  const std::int64_t serverTime = PrjUtil::ConvertTicksToTime(time.ticks);
  for (const auto& row : MstManager::Instance()->GetMst<MstGameAppearanceData>()) {
    if (row->startTime <= serverTime && serverTime <= row->endTime) return row;
  }
  return MakeShared<MstGameAppearanceData>();
}
