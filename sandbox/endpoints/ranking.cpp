// The rankings: the dojo's weekday rankings and season point ranking, and the PelkaStatus ranking. An answer to a
// client that names the ranking's own time carries no lines: the client keeps the list it holds.
#include "sandbox/rules/ranking.h"

#include "data/mst/mst_training.h"
#include "net/protocol/ranking.h"
#include "net/protocol/training.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

// Builds a ranking anew for each request and then decides whether its lines need sending. The two
// training handlers take the runs of a season that SeasonOf has accepted, and their ranking brings
// its own time. The third ranking has no such time, so its handler keeps one in the account and
// moves it when the digest changes.
constexpr int kEveryWeekday = -1;

// A season that has ended is still accepted, so its ranking stays readable; only an unknown season
// or one yet to start is refused.
const MstTrainingSeasonData& SeasonOf(Call& call, int seasonId) {
  const MstTrainingSeasonData* season = call.server.master.Find(&MstTrainingSeasonData::seasonId, seasonId);
  Require(season != nullptr && season->seasonStartDatetime <= call.now, "沒有這個賽季");
  return *season;
}

void OnTrainingRanking(Call& call, const TrainingRankingRequest& request, TrainingRankingResponse& response) {
  const MstTrainingSeasonData& season = SeasonOf(call, request.season_id);
  // Either -1 for the whole week or a single day from 1 to 7; 0 and 8 are refused.
  Require(request.dayofweek == kEveryWeekday || (request.dayofweek >= 1 && request.dayofweek <= 7), "星期不正確");
  ranking::WeekdayRankings rankings = ranking::RankWeekdays(ranking::RunsOfSeason(call, season));
  response.last_update_time = rankings.time;
  // A request time of 0 stands for a client that holds no list, so it gets the lines even if the
  // ranking's own time is 0.
  if (request.last_update_time != 0 && request.last_update_time == rankings.time) return;
  for (Protocol::TrainingRanking& line : rankings.lines) {
    if (request.dayofweek == kEveryWeekday || line.trainingscore.dayofweek == request.dayofweek) {
      response.training_ranking.push_back(std::move(line));
    }
  }
}
SERVE(TrainingRanking);

void OnTrainingPointRanking(Call& call, const TrainingPointRankingRequest& request,
                            TrainingPointRankingResponse& response) {
  const MstTrainingSeasonData& season = SeasonOf(call, request.season_id);
  ranking::SeasonRanking standing =
      ranking::RankSeason(ranking::RunsOfSeason(call, season), call.GetAccount(), season.seasonEndDatetime, call.now);
  response.last_update_time = standing.time;
  // The player's own rank and the final flag are set ahead of the early return, so they arrive
  // even when the lines are left out.
  response.myrank = standing.myRank;
  response.confirm_flag = standing.final ? 1 : 0;
  if (request.last_update_time != 0 && request.last_update_time == standing.time) return;
  response.training_point_ranking = std::move(standing.lines);
}
SERVE(TrainingPointRanking);

void OnPelkastatusRanking(Call& call, const PelkastatusRankingRequest& request, PelkastatusRankingResponse& response) {
  ranking::PelkaStatusRanking standing = ranking::RankPelkaStatus(call);
  RankingState& seen = call.GetAccount().ranking;
  // The time changes only with the content. If digest A is first seen at 1000, a request at 2000
  // with A still answers 1000, and a client that sends 1000 gets no lines; a new digest at 3000
  // moves the time to 3000. The test for 0 stores a time on the account's first request.
  if (seen.pelkastatus_time == 0 || seen.pelkastatus_digest != standing.digest) {
    seen = {.pelkastatus_digest = standing.digest, .pelkastatus_time = call.now};
  }
  response.last_update_time = seen.pelkastatus_time;
  response.myrank = standing.myRank;
  if (request.last_update_time != 0 && request.last_update_time == seen.pelkastatus_time) return;
  response.pelkastatus_ranking = std::move(standing.lines);
}
SERVE(PelkastatusRanking);

}  // namespace
}  // namespace sandbox
