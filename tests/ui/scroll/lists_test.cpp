/*
 * Checks the scroll lists, the grid, the table and the page view on nodes built in code, without
 * any prefab. The fixture holds a list node, its content and one item template, and each test adds
 * the component it needs to the list. Where a view and a reused list are both needed, the view
 * comes first. Callbacks from Recorder gather the bound or focused indices in one vector, and Told
 * hands them over and empties it, so a check sees only what happened since the last call.
 */
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "tests/support/engine/ui/pointer_test.h"
#include "ui/scroll/custom_scroll_rect.h"
#include "ui/scroll/fixed_scroll_rect.h"
#include "ui/scroll/page_view.h"
#include "ui/scroll/table_view.h"
#include "ui/scroll/typed_grid.h"

namespace ORVFW::uGUI {
namespace {

using testing::ElementsAre;

// A view of 400 by 400, for items of 100 by 100.
class ListTest : public PointerTest {
 protected:
  ListTest() {
    list.AddRect().SetSizeDelta(Vec2(400));
    item->Root().AddRect();
  }

  template <class View = ui::ScrollView>
  View& AddView() {
    View& view = list.Add<View>();
    view.content = content;
    return view;
  }
  // The pitch is an item's share of the list along its direction: 100 lets four items into the
  // view, 400 gives a carousel one page at a time.
  ReuseScroll& AddList(Direction direction = Direction::Vertical, float pitch = 100) {
    auto& scroll = list.Add<ReuseScroll>();
    scroll.SetParameterByCgui(item, pitch, 0, 0, direction == Direction::Vertical);
    scroll.onUpdateItem.Add(Recorder());
    return scroll;
  }
  // The callback holds a bare pointer to the fixture, so it must not be called after the test has
  // ended.
  Callback<void(int, Node&)> Recorder() {
    return Unowned([this](int index, Node&) { told.push_back(index); });
  }
  std::vector<int> Told() { return std::exchange(told, {}); }

  Node& list = Node::Create("List", Node::Create("Canvas").Add<ui::Canvas>().GetNode());
  Node& content = Node::CreatePanel("Content", list);
  Shared<Template> item = MakeShared<Template>(Node::CreatePrototype("Item"));
  std::vector<int> told;
};

TEST_F(ListTest, RecyclesItemsAsItScrolls) {
  AddView();
  ReuseScroll& scroll = AddList();
  scroll.Setup(3);
  scroll.Refresh();
  EXPECT_THAT(Told(), ElementsAre(0, 1, 2));
  // Six items are pooled though four fill the view. With three entries the other three items stay
  // inactive.
  EXPECT_EQ(Count(scroll.Items()), 6);
  EXPECT_FALSE(scroll.Items()[3]->IsActive());

  scroll.Resize(10'000);
  Told();
  scroll.SetAnchoredPosition(-250);
  RunFrames();
  // At 250 the view spans entries 2 to 6. The pool held 0 to 5, so only the item of entry 0 is
  // bound anew, to entry 6 at 6 * 100 = 600 down. The node keeps its name "0" whatever entry it
  // carries.
  EXPECT_THAT(Told(), ElementsAre(6));
  EXPECT_EQ(content.At("0"_path).GetRect().AnchoredPosition().y, -600);
  scroll.SetAnchoredPosition(0);
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre(0));

  scroll.Focus(9999);
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre(9994, 9995, 9996, 9997, 9998, 9999)) << "a jump binds no entry on its way";
  EXPECT_EQ(scroll.CalcCurrentFocusIndex(), 9999);

  scroll.Setup(2);
  RunFrames();
  EXPECT_EQ(content.ChildCount(), 6) << "a second set-up replaces the pool";
  EXPECT_EQ(scroll.IndexOf(content.At("1"_path)), 1);
}

// As a mouse works it in a window: the wheel and a drag move the list, and the rows that come into view are bound.
TEST_F(ListTest, TheWheelAndADragScrollIt) {
  list.Add<ui::HitArea>();
  AddView();
  ReuseScroll& scroll = AddList();
  scroll.Setup(100);
  RunFrames();
  Told();
  Move(CentreOf(list));
  GetInput().TurnWheel(-20);
  RunFrames();
  EXPECT_THAT(Told(), testing::Not(testing::IsEmpty())) << "the wheel";
  EXPECT_GT(scroll.CalcCurrentFocusIndex(), 0);

  scroll.SetAnchoredPosition(0);
  RunFrames();
  Told();
  Pull(CentreOf(list), CentreOf(list) + Vec2(0, 300));
  Release(CentreOf(list) + Vec2(0, 300));
  RunFrames(10);
  // At the top the pool holds entries 0 to 5, so 8 can only be told if the drag has moved the
  // list.
  EXPECT_THAT(Told(), testing::Contains(8)) << "a drag";
}

TEST_F(ListTest, ACarouselTurnsAndSettles) {
  auto& pager = AddView<FixedScrollRect>();
  ReuseScroll& scroll = AddList(Direction::Horizontal, 400);
  for (const int pages : {0, 1, 3}) {
    scroll.Setup(pages);
    for (int turn = 1; turn <= 3; ++turn) {
      scroll.NextFocusIndex(0.2F);
      RunFrames(10);
      // Three pages rest at -400, -800 and then 0 again; an empty list or a single page has
      // nowhere to turn and stays at 0.
      EXPECT_NEAR(scroll.AnchoredPosition(), pages == 3 ? -400 * (turn % 3) : 0, 0.01) << pages;
    }
  }
  EXPECT_EQ(scroll.CalcCurrentFocusIndex(), 2);

  std::vector<int> rests;
  pager.onScrollStopped = Unowned([&](int page) { rests.push_back(page); });
  // Half a page is 200: a pull of 190 falls back to page 0, one of 260 goes on to page 1. The
  // lengths are in canvas units, hence the scale factor for the pointer.
  for (const float pull : {190.0F, 260.0F}) {
    const Vec2 to = CentreOf(list) - Vec2(pull * list.GetInParents<ui::Canvas>()->ScaleFactor(), 0);
    Pull(CentreOf(list), to);
    RunFrames(15);
    Release(to);
    RunFrames(60);
  }
  EXPECT_THAT(rests, ElementsAre(0, 1));

  scroll.loop = true;
  Told();
  scroll.SetAnchoredPosition(300);
  scroll.Refresh();
  // A looping list passes the raw index, so its callback must cope with -1 for the entry before
  // the first.
  EXPECT_EQ(Told().front(), -1);
}

TEST_F(ListTest, AGridBindsAndReportsEntries) {
  struct Cell {
    explicit Cell(Node& node) : node(node) {}
    Node& node;
    int shown = -1;
  };
  item->Root().Add<ui::Button>();
  AddView();
  AddList();
  list.Add<GridColumns>();
  TypedGrid<Cell> grid;
  int tapped = -1;
  grid.onTap = Unowned([&](int index) { tapped = index; });
  grid.Attach(list, [](Cell& cell, int index) { cell.shown = index; });
  grid.Show(100, 99);
  RunFrames();
  EXPECT_EQ(grid.Columns(), 3);
  EXPECT_EQ(grid.CellAt(0), nullptr);
  ASSERT_NE(grid.CellAt(99), nullptr);
  EXPECT_EQ(grid.CellAt(99)->shown, 99);
  // With three columns entry 97 lies in row 32, column 1; the tap must report the entry and
  // neither of those.
  Tap(grid.CellAt(97)->node);
  EXPECT_EQ(tapped, 97);

  grid.Show(4);
  // Four entries fill one row of three and one cell of the next; the rest of that row must not
  // count.
  EXPECT_EQ(Count(content.GetAllInChildren<ui::Button>()), 4);
}

TEST_F(ListTest, AFocusListGlidesAndSnapsEitherWay) {
  AddView();
  auto& focus = list.Add<CustomScrollRect>();
  focus.itemTemplate = item;
  focus.ScrollMargin.end = 20;
  focus.targetMoveFront = true;
  focus.onChangeFocusItem.Add(Recorder());
  for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
    const ScrollAxis axis = focus.direction = direction;
    // The second direction reuses the same content, so the anchors that the first one left must go
    // before the list is created again.
    content.GetRect().SetLayout({});
    focus.OnCreate();
    focus.Initialize(0);
    RunFrames();
    focus.Initialize(20);
    RunFrames();
    EXPECT_EQ(Count(focus.ItemObjectList()), 6);
    // The margins hold the room around the items, and the focused item is drawn over the others.
    const std::vector<Ref<Node>> children = content.Children();
    EXPECT_EQ(children.front()->Name(), "startMargin");
    EXPECT_EQ(children.back()->Name(), "endMargin");
    // Twenty items take 2000, and the end margin of 20 has its centre 10 further on.
    EXPECT_EQ(children.back()->GetRect().AnchoredPosition(), axis.Forward() * 2010.0F);
    EXPECT_EQ(children.at(children.size() - 2).Get(), focus.ItemObjectList()[0].Get());
    EXPECT_EQ(content.GetRect().AnchorMin()[1 - axis.Along()], 0) << "the content spans the list across";
    EXPECT_EQ(content.GetRect().AnchorMax()[1 - axis.Along()], 1);
    // Entry 20 is one past the last of twenty, so the call is ignored, and 20 is missing from the
    // indices told at the end.
    focus.ChangeFocusItem(20, true);
    focus.ChangeFocusItem(9, false);
    ASSERT_TRUE(RunUntil([&] { return !focus.IsMoving(); }));
    // Entry 9 sits in pool item 9 % 6 = 3, centred at 9 * 100 + 50 = 950.
    EXPECT_EQ(focus.ItemObjectList()[3]->GetRect().AnchoredPosition(), axis.Forward() * 950.0F);
    axis.SetScrolled(content, 360);
    // Not while a mouse button is held.
    platform::Input::Current().PressKey(platform::Key::RightButton);
    RunFrames(10);
    EXPECT_EQ(axis.Scrolled(content), 360);
    platform::Input::Current().ReleaseKey(platform::Key::RightButton);
    RunFrames(10);
    // 360 is nearer to entry 4 at 400 than to entry 3 at 300.
    EXPECT_EQ(axis.Scrolled(content), 400);
    EXPECT_THAT(Told(), ElementsAre(0, 9, 4));
  }
}

TEST_F(ListTest, ATableFillsItsViewWithRowsOfAnySize) {
  struct Table : TableViewController<float> {
    float CellSizeAtIndex(int index) override { return tableData.at(index); }
  };
  item->Root().Add<TableViewCell<float>>();
  AddView();
  auto& table = list.Add<Table>();
  table.cellTemplate = item;
  table.padding = {0, 20, 0, 20};
  table.spacing = 10;
  table.tableData = {100, 50, 100};
  table.UpdateContents();
  // Rows of 100 + 50 + 100, two gaps of 10 and a padding of 20 at either end make 310.
  EXPECT_EQ(content.GetRect().Size().y, 310);

  table.tableData.resize(100, 190);
  table.UpdateContents();
  ScrollAxis(Direction::Vertical).SetScrolled(content, 2350);
  RunFrames();
  // Row 3 starts at 300 and each later row 200 further on, so row 13 spans 2300 to 2490 and row 15
  // starts at 2700. The view from 2350 to 2750 touches just these three.
  EXPECT_THAT(Select(content.GetAllInChildren<TableCell>(), [](const Ref<TableCell>& cell) { return cell->DataIndex; }),
              testing::UnorderedElementsAre(13, 14, 15));
  EXPECT_EQ(content.ChildCount(), 4);
}

TEST_F(ListTest, PagesTurnAtAQuickLongFlick) {
  auto& pages = list.Add<PageView>();
  pages.pageTemplate = item;
  pages.viewport = list;
  pages.contentRoot = content;
  pages.onChange = Recorder();
  pages.Setup(3);
  const auto flick = [&](float pixels, int frames) {
    pages.OnBeginDrag({});
    RunFrames(frames);
    pages.OnEndDrag({.position = {pixels, 0}});
    RunFrames(30);
  };
  // A drag of exactly 100 is too short, and one of 101 over 31 frames is too slow. Only the third
  // turns the page, backwards from 0 round to 2.
  flick(-100, 1);
  flick(-101, 31);
  flick(101, 1);
  pages.Play(true);
  // The second call comes while the page is still turning and does nothing; otherwise page 1 would
  // be told as well.
  pages.Play(true);
  RunFrames(30);
  EXPECT_THAT(Told(), ElementsAre(0, 2, 0));
  EXPECT_EQ(content.At("0"_path).GetRect().AnchoredPosition(), Vec2(0));
  EXPECT_FALSE(content.At("1"_path).IsActive());
}

}  // namespace
}  // namespace ORVFW::uGUI
