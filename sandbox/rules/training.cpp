/*
 * Finds the dojo's open season, its reward tiers and best runs, and keeps the account's counts of
 * the day. No timer resets those counts: UpdateTraining compares the stored day with the start of
 * today, so they are current only once it has run.
 */
#include "sandbox/rules/training.h"

#include "engine/base/json.h"
#include "sandbox/state/calendar.h"
#include "sandbox/state/refusal.h"

namespace sandbox {

const MstTrainingRewardData* TrainingRewardTier(const std::vector<MstTrainingRewardData>& rows, int seasonId,
                                                std::int64_t score) {
  const MstTrainingRewardData* tier = nullptr;
  for (const MstTrainingRewardData& row : rows) {
    // With lower bounds 0, 100 and 500 a score of 250 ends at 100, in whatever order the rows
    // come; a score below every bound leaves null.
    if (row.seasonId != seasonId || row.pvpPointMin > score) continue;
    if (!tier || row.pvpPointMin > tier->pvpPointMin) tier = &row;
  }
  return tier;
}

const MstTrainingSeasonData& OpenTrainingSeason(Call& call) {
  const auto* season = FindWhere(call.server.master.Rows<MstTrainingSeasonData>(),
                                 [&](const MstTrainingSeasonData& row) { return IsOpen(row, call.now); });
  Require(season != nullptr, "道場目前休息中");
  return *season;
}

const MstTrainingSeasonData& RequireTrainingDay(Call& call, int seasonId, int dayofweek) {
  const MstTrainingSeasonData& season = OpenTrainingSeason(call);
  Require(season.seasonId == seasonId, "賽季已結束");
  // A request made before the day changed but handled after it is refused here.
  Require(dayofweek == WeekdayOf(call.now), "日期已變更");
  return season;
}

TrainingState& UpdateTraining(Call& call) {
  TrainingState& state = call.GetAccount().training;
  if (state.day != StartOfDay(call.now)) {
    state.day = StartOfDay(call.now);
    state.today_play_num = 0;
    state.today_recovery_num = 0;
  }
  return state;
}

const TrainingScore* BestTrainingRun(const TrainingState& state, int seasonId, int dayofweek) {
  return FindWhere(state.best,
                   [&](const TrainingScore& run) { return run.season_id == seasonId && run.dayofweek == dayofweek; });
}

}  // namespace sandbox
