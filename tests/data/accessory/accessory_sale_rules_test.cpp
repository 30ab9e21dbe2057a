// What the accessory sale's select-all window picks, and the price of a sale, on accessories worked out by hand.
#include "data/accessory/accessory_sale_rules.h"

#include <gmock/gmock.h>

#include "engine/base/collections.h"

namespace {

using namespace AccessorySaleRules;

// The price follows the rarity alone, 100 a star, so a sale's sum shows which rarities went into
// it. An owner of 0 means bound to nobody.
Shared<OwnedAccessory> Make(std::int64_t id, int rarity, int level, int owner = 0, bool locked = false) {
  auto data = MakeShared<AccessoryData>();
  data->Rarity = {.Rarity = rarity, .LevelLimit = 10, .SellPrice = 100 * rarity};
  auto acce = MakeShared<OwnedAccessory>();
  acce->UniqId = id;
  acce->Level = level;
  acce->CharaId = owner;
  acce->IsLock = locked;
  acce->AccessoryData = data;
  return acce;
}

std::vector<std::int64_t> Ids(const std::vector<Shared<OwnedAccessory>>& list) {
  return Select(list, [](const auto& acce) { return acce->UniqId; });
}

TEST(AccessorySaleRulesTest, SelectAllTakesTheUnlockedOnesThatEveryToggledGroupAllows) {
  // 1: ★2 level 1; 2: ★2 level 4, bound; 3: ★2 locked; 4: ★1 level 1; 5: ★3 level 1, bound.
  const std::vector list{Make(1, 2, 1), Make(2, 2, 4, 7), Make(3, 2, 1, 0, true), Make(4, 1, 1), Make(5, 3, 1, 7)};
  struct Case {
    CategoryMask mask;
    LvType lvType;
    std::vector<std::int64_t> ids;
  };
  // A group with no flag set does not filter: S2 alone takes the bound 2 as well as the unbound 1.
  // 3 is locked and never picked. With two groups set both must agree, which leaves 1 and 4, the
  // unbound among ★1 and ★2. No accessory has four stars, so S4 picks none.
  for (const Case& c :
       {Case{CategoryMask::S2, LvType::Invaid, {1, 2}}, Case{CategoryMask::None, LvType::Lv1Only, {1, 4, 5}},
        Case{CategoryMask::Owned, LvType::Invaid, {2, 5}},
        Case{static_cast<CategoryMask>(3 | 16), LvType::Unspecified, {1, 4}},
        Case{CategoryMask::S4, LvType::Invaid, {}}}) {
    EXPECT_THAT(Ids(SelectAll(list, c.mask, c.lvType)), testing::ElementsAreArray(c.ids)) << static_cast<int>(c.mask);
  }
  // With no flag and no level filter there is nothing to select by.
  EXPECT_FALSE(ChangesSelection(CategoryMask::None, LvType::Invaid));
  EXPECT_TRUE(ChangesSelection(CategoryMask::None, LvType::Lv1Only));
  EXPECT_TRUE(ChangesSelection(CategoryMask::NotOwned, LvType::Invaid));
}

TEST(AccessorySaleRulesTest, ASaleBringsEachRaritysPriceWhateverTheLevel) {
  EXPECT_EQ(CalcSellCoin({}), 0);
  // The second is level 9 and still brings 100, like the first. The third has three stars.
  EXPECT_EQ(CalcSellCoin({Make(1, 1, 1), Make(2, 1, 9), Make(3, 5 - 2, 1)}), 100 + 100 + 300);
  CategoryMask mask = CategoryMask::None;
  AddFlag(mask, CategoryMask::S3);
  AddFlag(mask, CategoryMask::Owned);
  // Rarity and Owner each stand for a whole group, and one flag of the group is enough for
  // HasFlag. Taking S3 away clears Rarity and leaves Owner set.
  EXPECT_TRUE(HasFlag(mask, CategoryMask::Rarity));
  RemoveFlag(mask, CategoryMask::S3);
  EXPECT_FALSE(HasFlag(mask, CategoryMask::Rarity));
  EXPECT_TRUE(HasFlag(mask, CategoryMask::Owner));
}

}  // namespace
