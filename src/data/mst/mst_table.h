// MstTable: one loaded master table, whatever its record.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/mst/mst_type.h"

namespace ORVFW::Mst {

class MstTable {
 public:
  MstTable() = default;

  template <class Row>
  explicit MstTable(std::vector<Row> rows) : type_(Row::kType) {
    // The rows stay in one block, which their handles own together.
    const auto block = std::make_shared<const std::vector<Row>>(std::move(rows));
    const auto handles = std::make_shared<MstRows<Row>>();
    handles->reserve(block->size());
    for (const Row& row : *block) handles->emplace_back(std::shared_ptr<const Row>(block, &row));
    rows_ = handles;
  }

  explicit operator bool() const { return rows_ != nullptr; }
  MstType Type() const { return type_; }

  // In table order; no rows for an empty MstTable.
  template <class Row>
  const MstRows<Row>& Rows() const {
    static const MstRows<Row> none;
    if (!rows_) return none;
    if (Row::kType != type_) Fail("the table {} was read as {}", type_, Row::kType);
    return *static_cast<const MstRows<Row>*>(rows_.get());
  }

 private:
  MstType type_{};
  std::shared_ptr<const void> rows_;
};

}  // namespace ORVFW::Mst
