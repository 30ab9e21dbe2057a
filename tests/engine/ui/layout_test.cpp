/*
 * Checks where rows, columns and grids place their children and how much room each child gets. The
 * expected numbers follow from sizes, spacing and padding, and rectangles are read in screen units
 * with y growing upwards. A change takes effect with the next layout, so the tests run a frame, or
 * call UpdateLayouts, before they look.
 */
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using Layout = UiTest;
using ui::ScreenRect;

TEST_F(Layout, ARowFollowsItsActiveChildren) {
  auto& row = Add<ui::HorizontalLayout>({0, 0, 200, 50});
  row.spacing = 10;
  row.align = ui::Align::kCenter;
  Node& first = AddBox(row.GetNode(), {0, 0, 40, 20});
  Node& second = AddBox(row.GetNode(), {0, 0, 50, 30});
  Node& ignored = AddBox(row.GetNode(), {1, 2, 3, 4});
  // An ignored child keeps its own place and takes up no room or spacing in the row.
  ignored.Add<ui::LayoutElement>().SetIgnored(true);
  RunFrames();
  // The two children and the gap take 40 + 10 + 50 = 100 of 200, so the row starts at 50; each is
  // also centred in the height.
  EXPECT_THAT(ScreenRect(first), IsNear(Rect{50, 15, 40, 20}));
  EXPECT_THAT(ScreenRect(second), IsNear(Rect{100, 10, 50, 30}));
  EXPECT_THAT(ScreenRect(ignored), IsNear(Rect{1, 2, 3, 4}));

  first.GetRect().SetSize({60, 20});
  RunFrames();
  // The row now takes 120 and starts at 40, so the second child stands at 40 + 60 + 10.
  EXPECT_THAT(ScreenRect(second), IsNear(Rect{110, 10, 50, 30}));
  first.SetActive(false);
  RunFrames();
  // Alone, it takes 50 of 200 with no gap, and starts at 75.
  EXPECT_THAT(ScreenRect(second), IsNear(Rect{75, 10, 50, 30}));
}

// A row of cells that share its width, as a list's row of three cards: the cells past the list's end hide, and those
// before them keep their columns, where a row that lets them go spreads what is left across its width.
TEST_F(Layout, ARowThatKeepsPlacesKeepsItsColumnsAsCellsHide) {
  for (const auto& [keepPlaces, top] : {std::pair(true, 0.0F), {false, 100.0F}}) {
    auto& row = Add<ui::HorizontalLayout>({0, top, 320, 50});
    row.spacing = 10;
    row.controlWidth = row.expandWidth = true;
    row.keepPlaces = keepPlaces;
    Node& first = AddBox(row.GetNode(), {0, 0, 0, 50});
    Node& second = AddBox(row.GetNode(), {0, 0, 0, 50});
    Node& third = AddBox(row.GetNode(), {0, 0, 0, 50});
    RunFrames();
    // Two gaps of 10 leave 300 of the 320, which is 100 for each cell.
    EXPECT_THAT(ScreenRect(first), IsNear(Rect{0, top, 100, 50}));
    EXPECT_THAT(ScreenRect(second), IsNear(Rect{110, top, 100, 50}));
    second.SetActive(false);
    third.SetActive(false);
    RunFrames();
    EXPECT_THAT(ScreenRect(first), IsNear(keepPlaces ? Rect{0, top, 100, 50} : Rect{0, top, 320, 50})) << keepPlaces;
    second.SetActive(true);
    RunFrames();
    // With places kept, the hidden third cell still counts. Otherwise two cells share 320 - 10,
    // which is 155 each, and the second starts at 165.
    EXPECT_THAT(ScreenRect(second), IsNear(keepPlaces ? Rect{110, top, 100, 50} : Rect{165, top, 155, 50}))
        << keepPlaces;
  }
}

TEST_F(Layout, RoomGoesToMinimumThenPreferredThenFlexible) {
  auto& row = Add<ui::HorizontalLayout>({0, 0, 100, 50});
  row.controlWidth = true;
  auto& rigid = AddBox(row.GetNode(), {}).Add<ui::LayoutElement>();
  rigid.SetMin(ui::kHorizontal, 20);
  rigid.SetPreferred(ui::kHorizontal, 60);
  auto& flexible = AddBox(row.GetNode(), {}).Add<ui::LayoutElement>();
  flexible.SetFlexible(ui::kHorizontal, 1);
  // In a room of 10 the minimum of 20 holds and the child overflows. In 40 it grows towards its
  // preferred 60, and in 100 it stops there and the flexible child takes the other 40.
  for (const auto& [room, first, second] : {std::tuple(10, 20, 0), {40, 40, 0}, {100, 60, 40}}) {
    row.GetRect().SetSize({room, 50});
    // Brings the layouts up to date without running a frame.
    ui::UpdateLayouts();
    EXPECT_EQ(Vec2(rigid.GetRect().Size().x, flexible.GetRect().Size().x), Vec2(first, second)) << room;
  }
}

TEST_F(Layout, AFittedColumnGrowsWithTheTextInsideItInOneFrame) {
  auto& column = Add<ui::VerticalLayout>({0, 300, 100, 0});
  column.padding = {10, 5, 10, 5};
  column.controlWidth = column.expandWidth = true;
  column.GetNode().Add<ui::SizeFitter>().height = true;
  Node& paragraph = AddBox(column.GetNode(), {});
  paragraph.Add<ui::SizeFitter>().height = true;
  ui::Label& label = AddLabel(paragraph, "一");
  AddBox(column.GetNode(), {0, 0, 0, 30});
  RunFrames();
  // One line of 26, the box of 30 and a padding of 5 above and below make 66.
  EXPECT_FLOAT_EQ(column.GetRect().Size().y, 66);
  // Inside the padding 80 is left, which holds four letters, so the fifth needs a second line and
  // adds 26. The text's height depends on the width that the column gives it, and all of it must
  // settle within this one run.
  label.SetText("一二三四五");
  RunFrames();
  EXPECT_FLOAT_EQ(column.GetRect().Size().y, 92);
}

TEST_F(Layout, AGridFillsRowsOrColumns) {
  auto& grid = Add<ui::GridLayout>({0, 0, 100, 100});
  grid.cell = {30, 20};
  grid.spacing = {5, 10};
  for (int i = 0; i < 5; ++i) AddBox(grid.GetNode(), {});
  RunFrames();
  // Three cells and two gaps fill the width exactly: 3 * 30 + 2 * 5 = 100. Child 4 is thus second
  // in the second row, whose lower edge is at 100 - 20 - 10 - 20 = 50.
  EXPECT_THAT(ScreenRect(grid.GetNode().Child(4)), IsNear(Rect{35, 50, 30, 20}));
  EXPECT_EQ(ui::DemandOf(grid.GetNode(), ui::kVertical).preferred, 50);
  grid.rows = 2;
  // With rows set, the cells fill columns of two from the top, so child 4 opens the third column.
  grid.MarkDirty();
  RunFrames();
  EXPECT_THAT(ScreenRect(grid.GetNode().Child(4)), IsNear(Rect{70, 80, 30, 20}));
}

}  // namespace
