// The rankings: the dojo's best runs of each weekday, the season's ranking points, and the PelkaStatus totals. The pool
// of other players stands in each beside the player. A ranking's time is that of its newest content, so that it
// changes exactly when the content does, and the client keeps the list it holds when it is told its own time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/mst/mst_training.h"
#include "net/protocol/ranking.h"
#include "net/protocol/training.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace ranking {

// The places shown: a weekday's ranking, and the season and PelkaStatus rankings.
inline constexpr int kWeekdayPlaces = 20;
inline constexpr int kListedPlaces = 200;
// A season's result is final a day after its end; until then it is still being counted.
inline constexpr std::int64_t kTallyMilliseconds = 24LL * 60 * 60 * 1000;

// The places of scores in ranking order, the highest first: equal scores share a place, and the next place counts
// all above it (100, 90, 90, 80 are places 1, 2, 2, 4).
std::vector<int> PlacesOf(const std::vector<std::int64_t>& scoresInOrder);

// The season's ranking points that a place in a weekday's ranking earns: 200 for the first, 10 fewer for each place
// below it down to the twentieth, none below.
std::int64_t PointsOfPlace(int place);

// The score of a pool member's run on the day that begins at `dayStart`, or none when they did not train that day.
// The same member, season and day give the same run, about `base`, the member's score; the day's luck adds to it.
std::optional<std::int64_t> PoolRunScore(int member, std::int64_t base, int seasonId, std::int64_t dayStart);
// When in that day they trained.
std::int64_t PoolRunTime(int member, std::int64_t dayStart);

// One player's best runs of a season, one a server weekday at most.
struct SeasonRuns {
  const Account* account = nullptr;
  std::vector<Protocol::TrainingScore> best;
};

// Every player's best runs of the season up to now: the pool's days that have passed, the other players' of the
// sandbox, and the caller's own.
std::vector<SeasonRuns> RunsOfSeason(Call& call, const MstTrainingSeasonData& season);

// The weekday rankings of a season (all weekdays, each in ranking order) and their time.
struct WeekdayRankings {
  std::vector<Protocol::TrainingRanking> lines;
  std::int64_t time = 0;
};
WeekdayRankings RankWeekdays(const std::vector<SeasonRuns>& runs);

// The season's point ranking, the player's place in it (0 without a run), and its time.
struct SeasonRanking {
  std::vector<Protocol::TrainingPointRankingData> lines;
  int myRank = 0;
  bool final = false;
  std::int64_t time = 0;
};
SeasonRanking RankSeason(const std::vector<SeasonRuns>& runs, const Account& me, std::int64_t seasonEnd,
                         std::int64_t now);

// A pool member's PelkaStatus total: their whole collection, as large as their level makes it, at the strength of the
// characters they hold here.
std::int64_t PoolPelkaStatus(const Account& member);

// The PelkaStatus ranking of the pool, the other players of the sandbox and the caller (each player with the total that
// their client last reported), and the caller's place (0 when they have reported none).
struct PelkaStatusRanking {
  std::vector<Protocol::PelkastatusRankData> lines;
  int myRank = 0;
  // What the ranking shows, to tell when it changed.
  std::string digest;
};
PelkaStatusRanking RankPelkaStatus(Call& call);

}  // namespace ranking
}  // namespace sandbox
