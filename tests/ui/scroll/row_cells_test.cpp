// The cells of a recycling list's rows, kept as each row makes them and handed back when it is filled.
#include "ui/scroll/row_cells.h"

#include <gmock/gmock.h>

#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RowCellsTest : public WorldTest {
 protected:
  // A row that makes `count` cells, named alike as a list's copies often are.
  Node& StartRow(int count) {
    Node& row = Node::Create("Row", list);
    std::vector<Ref<Node>>& made = cells.Start(row);
    for (int k = 0; k < count; ++k) made.emplace_back(Node::Create("Icon", row));
    return row;
  }
  static std::vector<Node*> Raw(std::span<const Ref<Node>> kept) {
    std::vector<Node*> raw;
    for (const Ref<Node>& cell : kept) raw.push_back(cell.Get());
    return raw;
  }

  Node& list = Node::Create("List");
  RowCells<Ref<Node>> cells;
};

TEST_F(RowCellsTest, EachRowGetsBackTheCellsItMadeInTheirOrder) {
  Node& first = StartRow(3);
  Node& second = StartRow(2);
  EXPECT_THAT(Raw(cells.Of(first)), ElementsAre(&first.Child(0), &first.Child(1), &first.Child(2)));
  EXPECT_THAT(Raw(cells.Of(second)), ElementsAre(&second.Child(0), &second.Child(1)));
  // A row that another list started has none here.
  EXPECT_THAT(cells.Of(Node::Create("Row", list)), IsEmpty());
}

TEST_F(RowCellsTest, ARowStartedAgainOrGoneLeavesNoStaleCells) {
  Node& row = StartRow(3);
  std::vector<Ref<Node>>& again = cells.Start(row);
  again.emplace_back(row.Child(2));
  EXPECT_THAT(Raw(cells.Of(row)), ElementsAre(&row.Child(2)));

  // The list rebuilt: the old rows go, and a new row at the same place starts with only its own.
  row.DestroyNow();
  Node& made = StartRow(1);
  EXPECT_THAT(Raw(cells.Of(made)), ElementsAre(&made.Child(0)));
  cells.Clear();
  EXPECT_THAT(cells.Of(made), IsEmpty());
}

}  // namespace
