// The seasons of PvP and of the training dojo that are under way.
#include "data/mst/mst_general.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_training.h"
#include "net/protocol/pvp.h"
#include "net/protocol/training.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/calendar.h"

namespace sandbox {
namespace {

constexpr int kPvpDeckId = 101;

// No battles are served yet, so every player stands at the beginning of a season.
void OnPvP(Call& call, const PvPRequest&, PvPResponse& response) {
  for (const MstPvpSeasonData& season : call.server.master.Rows<MstPvpSeasonData>()) {
    if (!IsOpen(season, call.now)) continue;
    response.pvp_info_list.push_back({.pvp_type = season.typeId,
                                      .season_id = season.seasonId,
                                      .pvp_id = season.pvpId,
                                      .pvp_rank_before = 1,
                                      .pvp_rank_now = 1,
                                      .set_deck_id = kPvpDeckId,
                                      .limit_chal_count = call.server.master.At(&MstAppConfig::id, 1).pvpLimit,
                                      .last_chal_datetime = call.now});
  }
}
SERVE(PvP);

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
