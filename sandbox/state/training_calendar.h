// The dojo's calendar of seasons, as the served master tables lay it out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/mst/mst_training.h"
#include "data/mst/mst_type.h"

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

}  // namespace sandbox
