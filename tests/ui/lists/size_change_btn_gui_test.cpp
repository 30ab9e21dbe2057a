/*
 * Checks the button that switches a photo list between icon sizes. The first tests take its pure
 * rules: which size follows, what it is called and how many rows a count needs. The last one wires
 * the button to a real reusing scroll list and clicks it, following a click from the new size
 * through the rebuilt rows to the screen's callbacks.
 */
#include "ui/lists/size_change_btn_gui.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/engine/scene/world_test.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

TEST(SizeChangeBtnGUITest, EachClickGoesOneSizeSmallerAndFromTheSmallestToTheLargest) {
  // The index falls by one and wraps from 0 to the last, as (index + count - 1) % count does: (0 +
  // 4 - 1) % 4 = 3, and with two sizes (0 + 2 - 1) % 2 = 1.
  const std::pair<int, int> steps[] = {{3, 2}, {2, 1}, {1, 0}, {0, 3}};
  for (const auto& [from, to] : steps) EXPECT_EQ(SizeChangeBtnGUI::NextSizeIndex(from, 4), to) << from;
  EXPECT_EQ(SizeChangeBtnGUI::NextSizeIndex(0, 2), 1);
}

TEST(SizeChangeBtnGUITest, TheSizesHaveTheirNamesAndAnyOtherIndexIsAnError) {
  const std::pair<int, const char*> labels[] = {{0, "小"},   {1, "中"},   {2, "大"},
                                                {3, "特大"}, {4, "錯誤"}, {-1, "錯誤"}};
  for (const auto& [index, label] : labels) EXPECT_EQ(SizeChangeBtnGUI::SizeLabel(index), label) << index;
}

TEST(SizeChangeBtnGUITest, AWholeMultipleOfARowEndsInAnEmptyRow) {
  // The count is entries / perRow + 1 in whole numbers: 10 / 5 + 1 = 3, the last row being empty,
  // and 9 / 5 + 1 = 2. No entries still give one row.
  EXPECT_EQ(SizeChangeBtnGUI::RowCount(10, 5), 3);
  EXPECT_EQ(SizeChangeBtnGUI::RowCount(9, 5), 2);
  EXPECT_EQ(SizeChangeBtnGUI::RowCount(0, 4), 1);
}

// A list of rows 100 high, and a size button over it.
class SizeChangeTest : public WorldTest {
 protected:
  SizeChangeTest() {
    list.AddRect().SetSizeDelta(Vec2(400));
    list.Add<ui::ScrollView>().content = Node::CreatePanel("Content", list);
    auto& scroll = list.Add<ReuseScroll>();
    scroll.SetSize(100);
    button.AddRect().SetSizeDelta(Vec2(100, 50));
    button.Add<ui::Button>();
    button.Add<CguiCollider>();
    button.Add<CguiButtonCtrl>();
    // The label sits at the nested path BaseImage/On/Txt, and the switcher's Txt is read back in
    // the test.
    Node& label = Node::CreatePanel("Txt", Node::CreatePanel("On", Node::CreatePanel("BaseImage", button)));
    label.Add<ui::Label>();
    label.Add<CguiTextCtrl>();
    for (const int perRow : {6, 5, 4, 3}) {
      Node& row = Node::CreatePanel(fmt::format("Row{}", perRow), canvas);
      row.SetActive(false);
      // The size is read before the push, so the four entries get the height factors 0.5, 0.75, 1
      // and 1.25 with 6, 5, 4 and 3 entries a row: the taller the row, the fewer it holds.
      sizes.push_back(
          {.scale = Vec3(1, 0.5F + 0.25F * static_cast<float>(sizes.size()), 1), .num = perRow, .row = row});
    }
  }

  void Click() {
    ui::Send(button, &ui::PointerClickHandler::OnPointerClick);
    RunFrames();
  }
  ReuseScroll& Scroll() { return list.Require<ReuseScroll>(); }

  // Members are initialised in the order of declaration, so the canvas has to stand before the
  // list and the button created under it.
  Node& canvas = Node::Create("Canvas").Add<ui::Canvas>().GetNode();
  Node& list = Node::Create("List", canvas);
  Node& button = Node::Create("Btn_SizeChange", canvas);
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
};

TEST_F(SizeChangeTest, AClickRebuildsTheListAtTheSmallerSizeAndTellsTheScreen) {
  SizeChangeBtnGUI switcher(button);
  std::vector<int> told;
  int updates = 0;
  int resets = 0;
  // Starts at index 1, five a row, so that the first click reaches the smallest size and the
  // second one wraps.
  switcher.Setup(
      {.sizeIndex = 1,
       .iconPhotoParamList = sizes,
       .refScrollView = Scroll(),
       .funcResult = Unowned([&](const SizeChangeBtnGUI::ResultParam& result) { told.push_back(result.sizeIndex); }),
       .onStartItem = Unowned([](int, Node&) {}),
       .onUpdateItem = Unowned([&](int, Node&) { ++updates; }),
       .resetCallback = Unowned([&] { ++resets; }),
       .dispIconPhotoCountCallback = Unowned([] { return 12; })});
  switcher.ResetScrollView();
  EXPECT_EQ(switcher.Txt->Text(), "中");
  // 12 entries of five a row: two full rows and a third.
  EXPECT_EQ(Scroll().ItemNum(), 3);
  // The list's base height of 100 times this size's factor of 0.75.
  EXPECT_FLOAT_EQ(Scroll().Size(), 75);

  Click();
  EXPECT_THAT(told, testing::ElementsAre(0));
  EXPECT_EQ(switcher.SizeIndex(), 0);
  EXPECT_EQ(switcher.Txt->Text(), "小");
  // Twelve entries at six a row fill two rows, and the empty one makes three, at a height of 100 *
  // 0.5 = 50.
  EXPECT_EQ(Scroll().ItemNum(), 3);
  EXPECT_FLOAT_EQ(Scroll().Size(), 50);
  Click();
  EXPECT_THAT(told, testing::ElementsAre(0, 3));
  EXPECT_EQ(switcher.Txt->Text(), "特大");
  // From the smallest the click wraps to index 3, three a row: 12 / 3 + 1 = 5 rows.
  EXPECT_EQ(Scroll().ItemNum(), 5);
  // One for the direct ResetScrollView and one for each of the two clicks.
  EXPECT_EQ(resets, 3);

  // The screen's callbacks are hooked once, however often the list was rebuilt.
  updates = 0;
  Scroll().Refresh();
  // A refresh updates each pooled row once, or fewer if the list has fewer rows than the pool. A
  // callback hooked again at every rebuild would multiply this number.
  EXPECT_EQ(updates, std::min(Scroll().PoolSize(), Scroll().ItemNum()));
}

}  // namespace
