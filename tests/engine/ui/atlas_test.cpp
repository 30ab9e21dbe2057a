#include "engine/ui/atlas.h"

#include "engine/render/picture.h"
#include "engine/ui/web/page_layer.h"
#include "tests/engine/ui/ui_test.h"

namespace ui {
namespace {

using AtlasTest = UiTest;

// Adds pictures of that side until one finds no room, and answers how many did.
int Fill(Atlas& atlas, int side) {
  const gfx::Picture picture = gfx::Picture::Filled(Vec2Int(side), Color::White());
  int added = 0;
  while (atlas.Add(Vec2Int(side), picture.bytes, Atlas::Margin::kClear).width > 0) ++added;
  return added;
}

TEST_F(AtlasTest, TheGamesAtlasGrowsWhenItFillsQuicklyAndAPagesWaitsAtItsLargest) {
  // The game's grows to its usual side, and past it while it fills quickly.
  Atlas game;
  EXPECT_GT(Fill(game, 126), 0);
  ASSERT_TRUE(game.MakeRoom());
  EXPECT_EQ(game.Side(), 2048);
  Fill(game, 126);
  ASSERT_TRUE(game.MakeRoom());
  EXPECT_EQ(game.Side(), 4096);

  // A page's grows no further than its largest, and once full again soon it gives no room, and keeps what it has, until
  // what it holds has been drawn for a while.
  Atlas page(kPageAtlasBounds);
  Fill(page, 126);
  ASSERT_TRUE(page.MakeRoom());
  EXPECT_EQ(page.Side(), 2048);
  const int generation = page.Generation();
  EXPECT_GT(Fill(page, 126), 0);
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_FALSE(page.MakeRoom()) << frame;
    EXPECT_EQ(Fill(page, 2), 0) << frame;
    RunFrames();
  }
  EXPECT_EQ(page.Generation(), generation);
  RunFrames(20);
  ASSERT_TRUE(page.MakeRoom());
  EXPECT_EQ(page.Side(), 2048);
  EXPECT_EQ(page.Generation(), generation + 1);
  EXPECT_GT(Fill(page, 2), 0);
}

}  // namespace
}  // namespace ui
