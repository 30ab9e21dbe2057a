// The seasons of the training dojo that are under way.
#include "data/mst/mst_general.h"
#include "data/mst/mst_training.h"
#include "net/protocol/training.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/calendar.h"

namespace sandbox {
namespace {

void OnTrainingInfo(Call& call, const TrainingInfoRequest&, TrainingInfoResponse& response) {
  const auto* season = FindWhere(call.server.master.Rows<MstTrainingSeasonData>(),
                                 [&](const MstTrainingSeasonData& row) { return IsOpen(row, call.now); });
  Require(season != nullptr, "道場目前休息中");
  response.season_id = season->seasonId;
  response.dayofweek = WeekdayOf(call.now);
}
SERVE(TrainingInfo);

}  // namespace
}  // namespace sandbox
