// MstRowKind: what MstClass needs of one record type. The kinds are made in four runs of MstType, each in a source
// file of its own, since the code for a hundred records is too much for one unit to compile in good time.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/mst/mst_records.h"
#include "data/mst/mst_table.h"
#include "engine/base/json.h"

namespace ORVFW::Mst::MstClass {

struct MstRowKind {
  MstType type;
  MstTable (*read)(std::string_view json);
  std::shared_ptr<void> (*newRow)();
  const ValueType& (*rowType)();
};

template <class... Rows>
constexpr std::array<MstRowKind, sizeof...(Rows)> KindsOf(MstRowList<Rows...>*) {
  return {MstRowKind{Rows::kType, [](std::string_view json) { return MstTable(FromJson<std::vector<Rows>>(json)); },
                     []() -> std::shared_ptr<void> { return std::make_shared<Rows>(); }, &TypeOf<Rows>}...};
}

extern const std::array<MstRowKind, MstRecordsRun1::kCount> kRowKindsRun1;
extern const std::array<MstRowKind, MstRecordsRun2::kCount> kRowKindsRun2;
extern const std::array<MstRowKind, MstRecordsRun3::kCount> kRowKindsRun3;
extern const std::array<MstRowKind, MstRecordsRun4::kCount> kRowKindsRun4;

}  // namespace ORVFW::Mst::MstClass
