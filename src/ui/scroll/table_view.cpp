/*
 * Shows rows of differing lengths with cells that are reused as the view scrolls. UpdateContents
 * measures each row into spans_, and FillVisibleRectWithCells, called then and on every scroll,
 * finds the visible rows and gives them cells. A cell's DataIndex is the row it shows, or -1 when
 * it is free. Changed data needs UpdateContents, since scrolling leaves cells already in view as
 * they are.
 */
#include "ui/scroll/table_view.h"

#include "engine/base/collections.h"
#include "ui/text/object_factory.h"

namespace ORVFW::uGUI {

void TableView::OnStart() {
  View().horizontal = !View().vertical;
  View().onChange.Add(this, [this](Vec2 /*scrollPos*/) { FillVisibleRectWithCells(); });
}

void TableView::UpdateContents() {
  const ScrollAxis axis = ScrollDirection();
  spans_.clear();
  float end = padding[axis.Along()];
  for (int row = 0; row < RowCount(); ++row) {
    const float start = row == 0 ? end : end + spacing;
    // With padding 10, spacing 5 and rows of 100 and 50, the spans are 10 to 110 and 115 to 165.
    end = start + CellSizeAtIndex(row);
    spans_.emplace_back(start, end);
  }
  axis.SizeContent(*View().content, end + padding[axis.Along() + 2]);
  // Freeing every cell makes the fill below show all visible rows anew.
  for (const Ref<TableCell>& cell : cells_) cell->DataIndex = -1;
  FillVisibleRectWithCells();
}

void TableView::Clear() {
  View().content->DestroyChildren();
  cells_.clear();
  spans_.clear();
}

void TableView::FillVisibleRectWithCells() {
  const ScrollAxis axis = ScrollDirection();
  const float from = axis.Scrolled(*View().content);
  const float to = from + axis.LengthOf(GetNode());
  const auto rowsWhere = [this](auto test) {
    // The binary search relies on spans_ being in ascending order.
    return static_cast<int>(std::ranges::partition_point(spans_, test) - spans_.begin());
  };
  const int first = rowsWhere([from](Vec2 span) { return span.y < from; });
  // RowCount may have shrunk since the spans were measured, so it caps the end.
  const int end = std::min(rowsWhere([to](Vec2 span) { return span.x <= to; }), RowCount());

  std::vector<Ref<TableCell>> spare =
      Where(cells_, [&](const Ref<TableCell>& cell) { return cell->DataIndex < first || cell->DataIndex >= end; });
  for (const Ref<TableCell>& cell : spare) cell->DataIndex = -1;
  for (int row = first; row < end; ++row) {
    if (std::ranges::any_of(cells_, [row](const Ref<TableCell>& cell) { return cell->DataIndex == row; })) continue;
    if (spare.empty()) {
      // The new cell joins both lists, so the pool grows only when more rows are in view than
      // there are cells.
      spare.push_back(cells_.emplace_back(Manager::Create(cellTemplate->Root(), View().content).Require<TableCell>()));
      OnCellCreated(*spare.back(), row);
    }
    UpdateCellForIndex(*spare.back(), row);
    spare.pop_back();
  }
  for (const Ref<TableCell>& cell : spare) cell->GetNode().SetActive(false);
}

void TableView::UpdateCellForIndex(TableCell& cell, int index) {
  const ScrollAxis axis = ScrollDirection();
  const Vec2 span = spans_[index];
  Node& node = cell.GetNode();
  cell.DataIndex = index;
  node.SetActive(true);
  // Hang resets anchors and position, so it precedes sizing and placing; its pitch is 0 because
  // the length is set from the span.
  axis.Hang(node, 0);
  Vec2 size = node.GetRect().Size();
  size[axis.Along()] = span.y - span.x;
  node.GetRect().SetSize(size);
  axis.Place(node, span.x);
  ShowRow(cell, index);
}

}  // namespace ORVFW::uGUI
