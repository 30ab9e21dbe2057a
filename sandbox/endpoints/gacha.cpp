// The gachas on offer, their rates, the pulls and the refill of a box.
#include "data/mst/mst_gacha.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/calendar.h"
#include "sandbox/rules/gacha_draws.h"

namespace sandbox {
namespace {

// The copies drawn from the player's current box of the gacha; none for a fresh box or a gacha that is no box.
const std::vector<int>& DrawnFromBox(Account& account, int gachaId) {
  static const std::vector<int> kNone;
  const GachaBox* box = FindWhere(account.gacha.boxes, [=](const GachaBox& held) { return held.gacha_id == gachaId; });
  return box ? box->drawn : kNone;
}

// One entry for each way to pull.
void OnGacha(Call& call, const GachaRequest&, GachaResponse& response) {
  for (const MstGachaTypeData& type : call.server.master.Rows<MstGachaTypeData>()) {
    if (!IsOpen(call.server.master.At(&MstGachaData::gachaId, type.gachaId), call.now)) continue;
    const auto* counters = FindWhere(call.GetAccount().gacha.counters, [&](const Gacha& gacha) {
      return gacha.gacha_id == type.gachaId && gacha.gacha_type == type.gachaType;
    });
    response.gachas.push_back(counters ? *counters : Gacha{.gacha_id = type.gachaId, .gacha_type = type.gachaType});
  }
}
SERVE(Gacha);

// The rates that a pull draws with at this moment: a box's by what is left in it.
void OnGachaRateView(Call& call, const GachaRateViewRequest& request, GachaRateViewResponse& response) {
  const MstGachaData& gacha = call.server.master.At(&MstGachaData::gachaId, request.gacha_id);
  const GachaRateViewResponse view =
      RateView(GachaLots(call.server.master, gacha, DrawnFromBox(call.GetAccount(), gacha.gachaId)));
  response.gacha_rarity_result = view.gacha_rarity_result;
  response.gacha_charas_result = view.gacha_charas_result;
  response.gacha_photos_result = view.gacha_photos_result;
  response.gacha_item_result = view.gacha_item_result;
  response.gacha_master_room_furniture_result = view.gacha_master_room_furniture_result;
}
SERVE(GachaRateView);

}  // namespace
}  // namespace sandbox
