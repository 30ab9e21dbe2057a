// TableViewController<T> and TableViewCell<T>: a recycling list whose rows may differ in size.
#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "engine/ui/rects.h"
#include "ui/scroll/scroll_axis.h"

namespace ORVFW::uGUI {

class TableCell : public Component {
 public:
  // The row that it shows.
  int DataIndex = -1;
};

// What does not depend on the type of the rows. It sits beside a ScrollView, which decides the direction.
class TableView : public Component {
 public:
  // After the rows have changed.
  void UpdateContents();
  // Destroys everything in the content.
  void Clear();
  Direction ScrollDirection() const { return View().vertical ? Direction::Vertical : Direction::Horizontal; }
  // A row's height, or a column's width.
  virtual float CellSizeAtIndex(int /*index*/) { return 0; }

  void OnStart() override;

  Shared<Template> cellTemplate;
  ui::Insets padding;
  float spacing = 0;
  FIELDS(cellTemplate, padding, spacing);

 private:
  virtual int RowCount() const = 0;
  virtual void OnCellCreated(TableCell& cell, int index) = 0;
  virtual void ShowRow(TableCell& cell, int index) = 0;

  ui::ScrollView& View() const { return GetNode().Require<ui::ScrollView>(); }
  void FillVisibleRectWithCells();
  void UpdateCellForIndex(TableCell& cell, int index);

  std::vector<Ref<TableCell>> cells_;
  // Where each row starts and ends, from the content's leading edge.
  std::vector<Vec2> spans_;
};

template <class T>
class TableViewCell : public TableCell {
 public:
  virtual void UpdateContent(const T& /*itemData*/, int /*index*/) {}
};

template <class T>
class TableViewController : public TableView {
 public:
  std::vector<T> tableData;
  Callback<void(TableViewCell<T>&, int)> onCreate;

 private:
  int RowCount() const override { return static_cast<int>(tableData.size()); }
  void OnCellCreated(TableCell& cell, int index) override { onCreate(dynamic_cast<TableViewCell<T>&>(cell), index); }
  void ShowRow(TableCell& cell, int index) override {
    dynamic_cast<TableViewCell<T>&>(cell).UpdateContent(tableData.at(index), index);
  }
};

}  // namespace ORVFW::uGUI
