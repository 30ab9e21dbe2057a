#include "sandbox/state/training_calendar.h"

#include <algorithm>

#include "engine/base/json.h"
#include "sandbox/state/calendar.h"

namespace sandbox {

namespace {

// Monday 5 January 2026, 00:00 on the game's wall clock.
constexpr std::int64_t kFirstPeriodStart = 1'767'542'400'000;
constexpr std::int64_t kPeriodLength = 28 * kMillisecondsPerDay;
// A season that ends more than this after the present counts as one without an end.
constexpr std::int64_t kOpenEndedAfter = 366 * kMillisecondsPerDay;
// A period's end is its last second.
constexpr std::int64_t kLastSecond = 1000;
constexpr int kIdsPerSeason = 1000;

// The season ids that a content season stands for at `index`: the period before, when there is one, and the present.
std::vector<int> IdsOf(int contentId, int index) {
  std::vector<int> ids;
  if (index >= 1) ids.push_back(contentId + index - 1);
  ids.push_back(contentId + index);
  return ids;
}

// Each row of a season, once for each season that it stands for; a row of another season of the content as it is.
template <class Row>
std::vector<Row> Repeated(std::vector<Row> rows, std::int64_t now) {
  const int index = TrainingPeriodAt(now).index;
  std::vector<Row> served;
  for (const Row& row : rows) {
    served.push_back(row);
    for (const int id : IdsOf(row.seasonId, index)) {
      if (id == row.seasonId) continue;
      Row copy = row;
      copy.seasonId = id;
      // A reward row's own id stays unique among the seasons'.
      if constexpr (requires { copy.id; }) copy.id = id * kIdsPerSeason + row.id % kIdsPerSeason;
      served.push_back(copy);
    }
  }
  return served;
}

}  // namespace

TrainingPeriod TrainingPeriodAt(std::int64_t now) {
  const std::int64_t since = StartOfWeek(now) - kFirstPeriodStart;
  // Before the first period's Monday the first has already begun, in the week of `now`.
  if (since < 0) return {0, StartOfWeek(now), kFirstPeriodStart + kPeriodLength};
  const int index = static_cast<int>(since / kPeriodLength);
  const std::int64_t start = kFirstPeriodStart + index * kPeriodLength;
  return {index, start, start + kPeriodLength};
}

std::vector<MstTrainingSeasonData> RenewTrainingSeasons(std::vector<MstTrainingSeasonData> rows, std::int64_t now) {
  const TrainingPeriod period = TrainingPeriodAt(now);
  std::vector<MstTrainingSeasonData> served;
  for (const MstTrainingSeasonData& row : rows) {
    const bool endless = row.seasonStartDatetime <= now && row.seasonEndDatetime - now >= kOpenEndedAfter;
    if (!endless) {
      served.push_back(row);
      continue;
    }
    for (const int id : IdsOf(row.seasonId, period.index)) {
      const bool present = id == row.seasonId + period.index;
      const std::int64_t start = present ? period.start : period.start - kPeriodLength;
      // The season before the content's begins is none.
      if (!present && row.seasonStartDatetime >= period.start) continue;
      MstTrainingSeasonData season = row;
      season.seasonId = id;
      season.seasonStartDatetime = std::max(row.seasonStartDatetime, start);
      season.seasonEndDatetime = start + kPeriodLength - kLastSecond;
      served.push_back(season);
    }
  }
  return served;
}

std::vector<MstTrainingDayofweekData> RenewTrainingDays(std::vector<MstTrainingDayofweekData> rows, std::int64_t now) {
  return Repeated(std::move(rows), now);
}

std::vector<MstTrainingRewardData> RenewTrainingRewards(std::vector<MstTrainingRewardData> rows, std::int64_t now) {
  return Repeated(std::move(rows), now);
}

std::string RenewTrainingTable(MstType type, std::string_view json, std::int64_t now) {
  switch (type) {
    case MstType::TRAINING_SEASON_DATA:
      return ToJson(RenewTrainingSeasons(FromJson<std::vector<MstTrainingSeasonData>>(json), now));
    case MstType::TRAINING_DAYOFWEEK_DATA:
      return ToJson(RenewTrainingDays(FromJson<std::vector<MstTrainingDayofweekData>>(json), now));
    case MstType::TRAINING_REWARD_DATA:
      return ToJson(RenewTrainingRewards(FromJson<std::vector<MstTrainingRewardData>>(json), now));
    default:
      return std::string(json);
  }
}

}  // namespace sandbox
