/*
 * Pins the rules that turn a gacha's fixed data and a player's play counts into what the top
 * screen shows: the pack in focus, banner marks, end date, plays and resets left, and cost items.
 * Small builders make packs, pull types and discounts in memory, and each test hands them to one
 * or two rule functions and compares the plain results. Time is passed in as a fixed noon, so no
 * result hangs on the day of the run. The tests share only that constant and the builders, so they
 * can run in any order.
 */
#include "gacha/gacha_top_rules.h"

#include <gmock/gmock.h>

namespace {

using namespace gacha;
using testing::ElementsAre;

// Noon leaves room on both sides within one date: two hours earlier is still the same day, which
// the once-a-day cases need.
const DateTime kNoon = DateTime::Of(2026, 6, 10, 12);

// The id goes into both the pack and its static data, so a lookup through either one agrees.
Shared<GachaPackData> Pack(int id, int group = 0, int replaceGroup = 0) {
  auto pack = MakeShared<GachaPackData>();
  pack->gachaId = id;
  pack->staticData->gachaId = id;
  pack->staticData->gachaGroupId = group;
  pack->staticData->ReplaceGroupId = replaceGroup;
  return pack;
}

TEST(GachaTopRules, AGachaNoLongerListedIsFoundByItsReplaceGroupThenItsGroup) {
  const GachaPackList packs = {Pack(1, 1), Pack(12, 10, 7), Pack(21, 20)};
  // The returned pointer shares ownership of the static data, which therefore outlives the
  // temporary pack.
  const auto static_ = [](int id, int group, int replaceGroup) { return Pack(id, group, replaceGroup)->staticData; };
  EXPECT_EQ(FocusIndexOf(packs, 0, nullptr), 0);
  EXPECT_EQ(FocusIndexOf(packs, 21, static_(21, 20, 0)), 2);
  // Id 13 is not listed. Replace group 7 picks index 1 although index 2 shares its group 20, so
  // the replace group wins.
  EXPECT_EQ(FocusIndexOf(packs, 13, static_(13, 20, 7)), 1);
  // Replace group 0 means none: matched as a value, it would stop at index 0, whose replace group
  // is also 0.
  EXPECT_EQ(FocusIndexOf(packs, 23, static_(23, 20, 0)), 2);
  EXPECT_EQ(FocusIndexOf(packs, 14, static_(14, 20, 8)), 2);
  EXPECT_EQ(FocusIndexOf(packs, 99, static_(99, 0, 0)), 0);
  EXPECT_EQ(FocusIndexOf(packs, 99, MakeShared<GachaStaticData>()), 0);
}

GachaStaticTypeData Type(int gachaType, int cost, Shared<const DiscountData> discount = nullptr) {
  return {.gachaType = gachaType, .discountData = std::move(discount), .useItemNumber = cost};
}

// The period runs a day to each side of kNoon, so the discount is in force in every case here. An
// available count of 0 sets no limit on its uses.
Shared<const DiscountData> Discount(GachaDiscountType type, int off, int available = 0) {
  return MakeShared<const DiscountData>(DiscountData{.discountType = type,
                                                     .discountNum = off,
                                                     .startDatetime = kNoon.AddDays(-1),
                                                     .endDatetime = kNoon.AddDays(1),
                                                     .availableCount = available});
}

TEST(GachaTopRules, ABannerMarksFreeAndSalePullsAndBonusesThatAreLeft) {
  struct Case {
    const char* what;
    GachaStaticTypeData type;
    DynamicGachaTypeData user;
    BannerMarks marks;
  };
  GachaStaticTypeData bonus = Type(1, 25);
  bonus.bonusItemOneId = 100003;
  bonus.bonusItemLimit = 3;
  GachaStaticTypeData endlessBonus = bonus;
  endlessBonus.bonusItemLimit = 0;
  // At a cost of 25, 5 off leaves 20 and marks a sale, while 25 off leaves 0 and marks free
  // without sale. A once-a-day pull last taken at noon the day before is free again; one taken at
  // 10:00 the same day is not. With a bonus limit of 3, two pulls leave the mark and three remove
  // it, but a limit of 0 never runs out.
  const Case cases[] = {
      {"nothing", Type(1, 25), {.gachaType = 1}, {}},
      {"a cut", Type(1, 25, Discount(GachaDiscountType::NoneReset, 5)), {.gachaType = 1}, {.sale = true}},
      {"a cut to nothing", Type(1, 25, Discount(GachaDiscountType::NoneReset, 25)), {.gachaType = 1}, {.free = true}},
      {"a cut used up",
       Type(1, 25, Discount(GachaDiscountType::NoneReset, 5, 1)),
       {.gachaType = 1, .discountPlayNum = 1},
       {}},
      {"the day's free pull",
       Type(1, 25, Discount(GachaDiscountType::OnceADay, 25)),
       {.gachaType = 1, .lastPlayDateTime = kNoon.AddDays(-1)},
       {.free = true}},
      {"the day's free pull taken",
       Type(1, 25, Discount(GachaDiscountType::OnceADay, 25)),
       {.gachaType = 1, .lastPlayDateTime = kNoon.AddHours(-2)},
       {}},
      {"a bonus left", bonus, {.gachaType = 1, .totalSubPlayNum = 2}, {.omake = true}},
      {"a bonus used up", bonus, {.gachaType = 1, .totalSubPlayNum = 3}, {}},
      {"an endless bonus", endlessBonus, {.gachaType = 1, .totalSubPlayNum = 30}, {.omake = true}},
  };
  for (const Case& test : cases) {
    GachaPackData pack;
    pack.staticData->typeDataList = {test.type};
    pack.dynamicData.gachaTypeData = {test.user};
    // The marks are compared as a whole, so an extra mark fails a case just as a missing one does.
    EXPECT_EQ(BannerMarksOf(pack, kNoon), test.marks) << test.what;
  }
}

TEST(GachaTopRules, TheEndShowsWithinAHundredDaysOrForAGachaOfSomeWeekdays) {
  GachaStaticData soon;
  soon.endDatetime = kNoon.AddDays(99);
  GachaStaticData far;
  far.endDatetime = kNoon.AddDays(100);
  EXPECT_EQ(ShownEndOf(soon, kNoon, kNoon, 100), soon.endDatetime);
  // The limit is exclusive: an end exactly 100 days away stays hidden.
  EXPECT_EQ(ShownEndOf(far, kNoon, kNoon, 100), std::nullopt);
  far.dayOfWeekFlg = true;
  far.dayOfWeek = {false, false, false, true, true, false, false};
  // The end is still 100 days off, so the weekday flags alone make a date show; which date is left
  // open here.
  EXPECT_TRUE(ShownEndOf(far, kNoon, kNoon, 100).has_value());
}

TEST(GachaTopRules, PlaysAndResetsAreCountedAgainstTheirLimits) {
  GachaStaticData limited;
  limited.availableCount = 3;
  EXPECT_EQ(PlaysLeftOf(limited, {.totalSubPlayNum = 1}).left, 2);
  EXPECT_TRUE(PlaysLeftOf(limited, {.totalSubPlayNum = 1}).shown);
  const PlaysLeft usedUp = PlaysLeftOf(limited, {.totalSubPlayNum = 3});
  EXPECT_FALSE(usedUp.shown);
  EXPECT_FALSE(usedUp.enabled);
  // Not shown does not mean not playable: without a limit there is no number to show, yet play
  // stays enabled.
  const PlaysLeft endless = PlaysLeftOf(GachaStaticData(), {.totalSubPlayNum = 300});
  EXPECT_FALSE(endless.shown);
  EXPECT_TRUE(endless.enabled);

  GachaStaticData boxGacha;
  boxGacha.gachaCategory = GachaCategory::Box;
  boxGacha.availableCount = 2;
  const PlaysLeft boxPlays = PlaysLeftOf(boxGacha, {.totalSubPlayNum = 5});
  EXPECT_FALSE(boxPlays.shown) << "a box's limit counts its refills, not its pulls";
  EXPECT_TRUE(boxPlays.enabled);

  GachaPackData box;
  box.staticData->gachaCategory = GachaCategory::Box;
  box.staticData->availableCount = 2;
  box.dynamicData.gachaTypeData = {{.gachaType = 1, .resetNum = 1}, {.gachaType = 2, .resetNum = 5}};
  // One reset against a limit of 2 leaves 1. The second type's five resets do not lower that.
  EXPECT_TRUE(BoxResetsOf(box).limited);
  EXPECT_EQ(BoxResetsOf(box).remaining, 1);
}

TEST(GachaTopRules, TheBoardsShowEachCostItemOnceAndASubstituteThatMayPay) {
  GachaStaticData twoTypes;
  twoTypes.typeDataList = {{.useItemId = 30100, .substituteItemId = 100001}, {.useItemId = 30100}};
  const auto always = [](const GachaStaticTypeData&) { return true; };
  const auto never = [](const GachaStaticTypeData&) { return false; };
  // The shared item is listed once, and the substitute stays out although the predicate allows it.
  // With the single type below, the predicate decides.
  EXPECT_THAT(CostItemsOf(twoTypes, always), ElementsAre(30100));
  GachaStaticData oneType;
  oneType.typeDataList = {{.useItemId = 30100, .substituteItemId = 100001}};
  EXPECT_THAT(CostItemsOf(oneType, always), ElementsAre(30100, 100001));
  EXPECT_THAT(CostItemsOf(oneType, never), ElementsAre(30100));
}

}  // namespace
