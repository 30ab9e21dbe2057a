// The weekday dojo: a play a day and one more for every recovery bought, and the best run of each weekday.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/mst/mst_training.h"
#include "sandbox/frame/call.h"
#include "sandbox/state/training_calendar.h"

namespace sandbox {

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
