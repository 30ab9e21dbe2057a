// RowCells<Cell>: the cells that each row of a recycling list makes as it starts, kept with the row and handed back
// when the row is filled, so that no cell is looked up by a name built from its column.
//
//   void OnStartRow(int, Node& row) {
//     std::vector<Ref<IconItemCtrl>>& cells = cells_.Start(row);
//     for (int column = 0; column < kColumns; ++column) cells.push_back(IconItemCtrl::Create(row));
//   }
//   void OnUpdateRow(int index, Node& row) {
//     const auto cells = cells_.Of(row);
//     for (int column = 0; column < Count(cells); ++column) Show(*cells[column], index * kColumns + column);
//   }
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/node.h"

template <class Cell>
class RowCells {
 public:
  // The cells of a row that starts, empty, for the caller to fill in their order. A row that has gone since is
  // forgotten, and a row started again drops the cells it had.
  std::vector<Cell>& Start(Node& row) {
    std::erase_if(rows_, [&row](const Row& kept) { return !kept.row || kept.row.Get() == &row; });
    return rows_.emplace_back(Row{.row = row}).cells;
  }

  // The cells that the row made as it started, in their order; none for a row that did not start here.
  std::span<Cell> Of(const Node& row) {
    const auto kept = std::ranges::find_if(rows_, [&row](const Row& each) { return each.row.Get() == &row; });
    return kept == rows_.end() ? std::span<Cell>{} : std::span<Cell>(kept->cells);
  }
  std::span<const Cell> Of(const Node& row) const { return const_cast<RowCells&>(*this).Of(row); }

  // Every cell of every row, as a list that is rebuilt drops them.
  void Clear() { rows_.clear(); }

 private:
  struct Row {
    Ref<Node> row;
    std::vector<Cell> cells;
  };
  std::vector<Row> rows_;
};
