// The seasons of PvP that are under way.
#include "data/mst/mst_general.h"
#include "data/mst/mst_pvp.h"
#include "net/protocol/pvp.h"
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

}  // namespace
}  // namespace sandbox
