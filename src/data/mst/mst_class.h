// MstClass: from a table's kind, known only at run time, to its record. Any thread may call these.
#pragma once

#include <optional>
#include <string_view>

#include "data/mst/mst_table.h"

class Value;

namespace ORVFW::Mst::MstClass {

// The kind of that name, whatever its letter case.
std::optional<MstType> ParseType(std::string_view name);

// Reads a JSON array of rows. Empty for a number that is no kind; throws an Error for text that does not fit.
MstTable cnv(MstType type, std::string_view json);

// A new row of that kind with every field at its default, and the way to its fields.
struct AnyRow {
  Value Fields() const;

  MstType type;
  std::shared_ptr<void> storage;
};
AnyRow NewRow(MstType type);

}  // namespace ORVFW::Mst::MstClass
