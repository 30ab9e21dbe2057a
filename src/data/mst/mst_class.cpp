#include "data/mst/mst_class.h"

#include <array>

#include "data/mst/mst_records.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace ORVFW::Mst::MstClass {
namespace {

struct Kind {
  MstType type;
  MstTable (*read)(std::string_view json);
  std::shared_ptr<void> (*newRow)();
  const ValueType& (*rowType)();
};

template <class... Rows>
constexpr std::array<Kind, kMstTypeCount> KindsOf(std::tuple<Rows...>*) {
  return {Kind{Rows::kType, [](std::string_view json) { return MstTable(FromJson<std::vector<Rows>>(json)); },
               []() -> std::shared_ptr<void> { return std::make_shared<Rows>(); }, &TypeOf<Rows>}...};
}

constexpr auto kKinds = KindsOf(static_cast<MstRecords*>(nullptr));

constexpr bool IsInOrder() {
  for (int i = 0; i < kMstTypeCount; ++i) {
    if (ToInt(kKinds[i].type) != i) return false;
  }
  return true;
}
static_assert(IsInOrder(), "MstRecords lists the record of every kind, in the order of MstType");

}  // namespace

std::optional<MstType> ParseType(std::string_view name) { return ParseEnum<MstType>(ToUpper(name)); }

MstTable cnv(MstType type, std::string_view json) {
  return IsDefined(type) ? kKinds.at(ToInt(type)).read(json) : MstTable();
}

Value AnyRow::Fields() const { return {storage.get(), kKinds.at(ToInt(type)).rowType()}; }

AnyRow NewRow(MstType type) { return {type, kKinds.at(ToInt(type)).newRow()}; }

}  // namespace ORVFW::Mst::MstClass
