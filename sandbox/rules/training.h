// The weekday dojo: a play a day and one more for every recovery bought, and the best run of each weekday.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/mst/mst_training.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The dojo's calendar: a season of the content without an end runs four weeks at a time, from Monday 5 January 2026
// on, each period a season of its own id (the content's id plus the periods since then). The season before the
// present one stays in the table, ended, as the one whose result is tallied.
struct TrainingPeriod {
  int index = 0;           // Periods since the calendar's first.
  std::int64_t start = 0;  // Its first moment, a Monday's start.
  std::int64_t next = 0;   // The first moment after it.
};
TrainingPeriod TrainingPeriodAt(std::int64_t now);
// The seasons' table as the calendar serves it at `now`.
std::vector<MstTrainingSeasonData> RenewTrainingSeasons(std::vector<MstTrainingSeasonData> rows, std::int64_t now);
// The weekdays' and the rewards' rows of a season, repeated for the present period's season and the one before it.
std::vector<MstTrainingDayofweekData> RenewTrainingDays(std::vector<MstTrainingDayofweekData> rows, std::int64_t now);
std::vector<MstTrainingRewardData> RenewTrainingRewards(std::vector<MstTrainingRewardData> rows, std::int64_t now);
// The same over the tables' JSON, for the calendar of the served master tables.
std::string RenewTrainingTable(MstType type, std::string_view json, std::int64_t now);

// A day begins with one play; every recovery bought that day adds one.
constexpr bool MayPlayTraining(int playNum, int recoveryNum) { return playNum <= recoveryNum; }
// A recovery gives back a play that is spent, up to the season's ceiling.
constexpr bool MayRecoverTraining(int playNum, int recoveryNum, int recoveryMax) {
  return !MayPlayTraining(playNum, recoveryNum) && recoveryNum < recoveryMax;
}

// The tier with the highest lower bound not above the score, or none.
const MstTrainingRewardData* TrainingRewardTier(const std::vector<MstTrainingRewardData>& rows, int seasonId,
                                                std::int64_t score);

// The season that is under way; refused between seasons.
const MstTrainingSeasonData& OpenTrainingSeason(Call& call);
// The season of a request: it must be the one under way, and the weekday today's server weekday (1 to 7).
const MstTrainingSeasonData& RequireTrainingDay(Call& call, int seasonId, int dayofweek);
// Starts the day's counts anew when the day has changed.
TrainingState& UpdateTraining(Call& call);
// The best run of a weekday of a season, or none.
const TrainingScore* BestTrainingRun(const TrainingState& state, int seasonId, int dayofweek);

}  // namespace sandbox
