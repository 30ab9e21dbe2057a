#include "sandbox/state/master_data.h"

#include "engine/base/codecs.h"
#include "engine/base/files.h"

namespace sandbox {

const MasterData::Unit& MasterData::UnitOf(MstType type) {
  if (!units_.contains(type)) {
    const std::string gzip = Gzip(Json(type));
    units_[type] = {gzip, Md5Hex(gzip)};
  }
  return units_.at(type);
}

const std::string& MasterData::Json(MstType type) {
  if (!json_.contains(type)) {
    const std::filesystem::path file = folder_ / (EnumName(type) + ".json");
    auto text = ReadFile(file);
    if (!text) Fail("cannot read {}: has the content been packed?", file.string());
    json_[type] = std::move(*text);
  }
  return json_.at(type);
}

}  // namespace sandbox
