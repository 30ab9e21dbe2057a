/*
 * Builds furniture kinds in memory and checks what the list window makes of them: which kinds a
 * tab shows, in what order, where the display button goes next and which texts an entry carries.
 * Owned makes a kind, MakeFurnitureDataDisp filters and sorts a vector of them, and Ids reduces
 * the result to ids, so that one comparison covers membership and order together. The kinds go
 * straight to the rules, so nothing has to be placed in a room first.
 */
#include "treehouse/windows/furniture_list/furniture_list_rules.h"

#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

class ListRules : public PlacementTest {
 protected:
  // The master row carries what is fixed for a kind, while num and sortSiz sit on the kind itself
  // and are set once KindOf has made it. The default model name counts as neither banner nor
  // poster, so a hanging that uses it shows under ALL but under neither of those two.
  static Shared<FurnitureData> Owned(int id, Category category, int num, int sub = 0, int sortSiz = 1,
                                     std::string reading = "", std::string model = "st_room_600001_a_mdl") {
    MstMasterRoomFurnitureData row{.id = id};
    row.categoryMain = ToInt(category);
    row.categorySub = sub;
    row.reading = std::move(reading);
    row.name = "家具" + std::to_string(id);
    row.modelFileName = std::move(model);
    auto kind = KindOf(row);
    kind->num = num;
    kind->sortSiz = sortSiz;
    return kind;
  }
  static std::vector<int> Ids(const std::vector<Shared<FurnitureData>>& kinds) {
    return Select(kinds, [](const Shared<FurnitureData>& kind) { return kind->id(); });
  }
};

TEST_F(ListRules, EachDisplayTypeShowsOwnedKindsOfTheTabOnly) {
  const std::vector<Shared<FurnitureData>> all{
      Owned(1, Category::WALL_HANGINGS, 1, 0, 1, "", std::string(kBannerPrefix) + "01_mdl"),
      Owned(2, Category::WALL_HANGINGS, 2, 0, 1, "", std::string(kPosterPrefix) + "01_mdl"),
      Owned(3, Category::WALL_HANGINGS, 1),
      Owned(4, Category::WALL_HANGINGS, 0, 0, 1, "", std::string(kBannerPrefix) + "02_mdl"),  // none owned
      Owned(5, Category::RUG, 1)};
  // Kind 4 is a favourite with num 0 and kind 5 a favourite of another category, so FAVORITE has
  // to drop both and leave 3.
  const OrderedSet<int> favourites{3, 5, 4};
  using enum FurnitureDispType;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Ids(MakeFurnitureDataDisp(all, Category::WALL_HANGINGS, ALL, FurnitureSortType::NUMBER, favourites)),
            (std::vector{1, 2, 3}));
  EXPECT_EQ(Ids(MakeFurnitureDataDisp(all, Category::WALL_HANGINGS, FAVORITE, FurnitureSortType::NUMBER, favourites)),
            std::vector{3});
  EXPECT_EQ(Ids(MakeFurnitureDataDisp(all, Category::WALL_HANGINGS, BANNER, FurnitureSortType::NUMBER, favourites)),
            std::vector{1});
  EXPECT_EQ(Ids(MakeFurnitureDataDisp(all, Category::WALL_HANGINGS, POSTER, FurnitureSortType::NUMBER, favourites)),
            std::vector{2});
  EXPECT_TRUE(MakeFurnitureDataDisp(all, Category::CURTAIN, ALL, FurnitureSortType::NUMBER, favourites).empty());
  EXPECT_EQ(EmptyText(ALL), "還沒持有家具喔！");
  EXPECT_EQ(EmptyText(FAVORITE), "還沒有將家具登錄在我的最愛喔！");
}

TEST_F(ListRules, TheOrdersFallBackToSubCategoryThenId) {
  const std::vector<Shared<FurnitureData>> all{
      Owned(14, Category::STAND, 1, 2, 4, "ab"), Owned(11, Category::STAND, 1, 2, 8, "1"),
      Owned(12, Category::STAND, 1, 1, 4, "a"),  Owned(13, Category::STAND, 1, 1, 4, "あ"),
      Owned(15, Category::STAND, 1, 0, 8, "Ｂ"), Owned(10, Category::STAND, 1, 2, 2, "b")};
  const auto ordered = [&](FurnitureSortType sort) {
    return Ids(MakeFurnitureDataDisp(all, Category::STAND, FurnitureDispType::ALL, sort, {}));
  };
  // Sub-category 0 holds 15, 1 holds 12 and 13, and 2 holds 10, 11 and 14.
  EXPECT_EQ(ordered(FurnitureSortType::NUMBER), (std::vector{15, 12, 13, 10, 11, 14}));
  // DESCEND turns round the size only. The groups are 8 (15, 11), 4 (12, 13, 14) and 2 (10), and
  // inside each the sub-category and id still rise, so ASCEND is not this list read backwards.
  EXPECT_EQ(ordered(FurnitureSortType::DESCEND), (std::vector{15, 11, 12, 13, 14, 10}));
  EXPECT_EQ(ordered(FurnitureSortType::ASCEND), (std::vector{10, 12, 13, 14, 15, 11}));
  // Hiragana, then Latin letters (by code: a, b, Ｂ), then digits; a reading before one that it begins.
  EXPECT_EQ(ordered(FurnitureSortType::NAME), (std::vector{13, 14, 12, 10, 15, 11}));
}

TEST_F(ListRules, TheDisplayButtonCyclesBannersAndPostersOnTheHangingsTabOnly) {
  using enum FurnitureDispType;
  std::vector<FurnitureDispType> seen{ALL};
  for (int i = 0; i < 4; ++i) seen.push_back(NextDisplay(seen.back(), Category::WALL_HANGINGS));
  EXPECT_EQ(seen, (std::vector{ALL, FAVORITE, BANNER, POSTER, ALL}));
  // The rug tab has no banner or poster step, so FAVORITE goes straight back to ALL.
  EXPECT_EQ(NextDisplay(FAVORITE, Category::RUG), ALL);
  EXPECT_EQ(DisplayLabel(FAVORITE), "我的最愛");
  EXPECT_EQ(DisplayLabel(POSTER), "海報");
}

TEST_F(ListRules, AnEntryTellsItsSizeAndHowManyStand) {
  struct Case {
    Category category;
    Vec3Int siz;
    EntryTexts texts;
  };
  // The large piece, the rug and the curtain show doubled cells: {2, 3, 1} reads 4X2 from x and z,
  // {8, 9, 0} reads 16X18 from x and y. A hanging keeps its own numbers, and its depth line
  // appears for 2 but not for -1.
  for (const Case& c :
       std::vector<Case>{{Category::LARGE_FURNITURE, {2, 3, 1}, {"占地：4X2", "高度：3", "配置中　1/2"}},
                         {Category::RUG, {3, 0, 2}, {"占地：6X4", "", "配置中　1/2"}},
                         {Category::WALL_HANGINGS, {4, 6, 2}, {"占地：4X6", "深度：2", "配置中　1/2"}},
                         {Category::WALL_HANGINGS, {2, 2, -1}, {"占地：2X2", "", "配置中　1/2"}},
                         {Category::CURTAIN, {8, 9, 0}, {"占地：16X18", "", "配置中　1/2"}},
                         {Category::WALL_PAPER, {0, 0, 0}, {"", "", "配置中　1/2"}}}) {
    // One piece standing out of two owned gives the 1/2 in every row.
    auto kind = Owned(1, c.category, 2);
    kind->siz = c.siz;
    const EntryTexts texts = EntryTextsOf(*kind, 1);
    EXPECT_EQ(texts.grid, c.texts.grid);
    EXPECT_EQ(texts.heightOrDepth, c.texts.heightOrDepth);
    EXPECT_EQ(texts.placement, c.texts.placement);
  }
}

}  // namespace
}  // namespace treehouse
