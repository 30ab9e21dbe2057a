// The gachas on offer.
#include "data/mst/mst_gacha.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/calendar.h"

namespace sandbox {
namespace {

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

}  // namespace
}  // namespace sandbox
