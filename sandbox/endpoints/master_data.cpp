// The versions of the master tables, and their download.
#include "engine/base/codecs.h"
#include "net/protocol/system.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

void OnMstVersion(Call& call, const MstVersionRequest& request, MstVersionResponse& response) {
  for (const MstType type : EnumValues<MstType>()) {
    const MasterData::Unit& unit = call.server.master.UnitOf(type);
    // The size is that of the compressed table and is given only on request, otherwise 0. The
    // download is longer, because Base64 turns every 3 bytes into 4 characters: 300 bytes become
    // 400.
    response.mst_ver.push_back({EnumName(type), unit.version, request.show_load_size ? std::ssize(unit.gzip) : 0});
  }
}
SERVE(MstVersion);

void OnMstData(Call& call, const MstDataRequest& request, MstDataResponse& response) {
  const auto type = ParseEnum<MstType>(request.type);
  // A name that matches no table type is refused here, before the optional is read.
  Require(type.has_value(), "沒有這份資料");
  response.data = ToBase64(call.server.master.UnitOf(*type).gzip);
}
SERVE(MstData);

}  // namespace
}  // namespace sandbox
