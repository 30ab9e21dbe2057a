/*
 * Checks the rules of what a pull costs as plain functions: the time, the passes and the counts
 * held are handed in, so no screen or server takes part. Some rules build on others: a monthly
 * pass decides whether a substitute item is allowed, the count held decides whether it can pay,
 * and the end of a pass decides whether the screen must be refreshed. ChkSwitchEnableSubstitute
 * also changes the passes it is given, so its checks work on copies. Discounts, step chains, texts
 * and the repeated pull are checked independently on small tables.
 */
#include "gacha/gacha_cost_rules.h"

#include <map>

#include <gmock/gmock.h>

namespace {

using namespace gacha;

const DateTime kNoon = DateTime::Of(2026, 6, 10, 12);

Shared<const PurchaseMonthlypackData> Pass(int packType) {
  return MakeShared<const PurchaseMonthlypackData>(PurchaseMonthlypackData{.PackId = packType, .PackType = packType});
}

// A pull that costs 25 stones or, where the condition allows it, substituteNumber pieces of item
// 100001.
GachaStaticTypeData Substituted(int condition, int substituteNumber = 1) {
  return {.gachaType = 1,
          .useItemId = ITEM_ID_STONE_UNION,
          .useItemNumber = 25,
          .substituteItemId = 100001,
          .substituteItemNumber = substituteNumber,
          .subItemUseCondition = condition};
}

TEST(GachaCostRules, ASubstituteConditionWantsAPassOfATypeUpToIt) {
  struct Case {
    // Conditions 0 and 5 are met without a pass. From 1 to 4 a pass is needed whose type is no
    // higher than the condition: condition 2 takes types 1 and 2 and refuses 3.
    int condition;
    std::optional<int> packType;
    bool matches;
  };
  const Case cases[] = {
      {0, std::nullopt, true},
      {0, 4, true},
      {5, std::nullopt, true},
      {1, 1, true},
      {1, 2, false},
      {2, 1, true},
      {2, 2, true},
      {2, 3, false},
      {4, 4, true},
      {3, std::nullopt, false},
  };
  for (const Case& test : cases) {
    MonthlyPassPair passes;
    // Without a type nowPackData stays null, which is how the absence of a pass is told.
    if (test.packType) passes.nowPackData = Pass(*test.packType);
    EXPECT_EQ(IsMatchingSubItemUseCondition(Substituted(test.condition), passes, true), test.matches)
        << "condition " << test.condition << ", pass " << test.packType.value_or(0);
  }
  // The next pass is looked at only when asked for.
  MonthlyPassPair passes{.nextPackData = Pass(1)};
  // The last argument picks the pass: true asks the current one, which is null here, and false
  // asks the next one, whose type 1 meets condition 1.
  EXPECT_FALSE(IsMatchingSubItemUseCondition(Substituted(1), passes, true));
  EXPECT_TRUE(IsMatchingSubItemUseCondition(Substituted(1), passes, false));
}

TEST(GachaCostRules, ASubstitutePaysOnlyWhenHeldInFull) {
  const MonthlyPassPair passes{.nowPackData = Pass(1)};
  // The pull takes two substitutes: two held are enough, one is not, and without the pass even
  // five do not pay.
  EXPECT_TRUE(IsSubstituteEnable(Substituted(1, 2), passes, 2));
  EXPECT_FALSE(IsSubstituteEnable(Substituted(1, 2), passes, 1));
  EXPECT_FALSE(IsSubstituteEnable(Substituted(1, 2), MonthlyPassPair(), 5));
  GachaStaticTypeData without = Substituted(0);
  without.substituteItemId = 0;
  // A substitute id of 0 means there is none, so it is refused although condition 0 wants no pass
  // and five are held.
  EXPECT_FALSE(IsSubstituteEnable(without, passes, 5));
}

TEST(GachaCostRules, TheMonthlyPassInForceIsTheCurrentOneUntilItsLastDayIsOver) {
  const auto gold = Pass(1);
  const auto silver = Pass(2);
  // 23:00 on 10 June, still ahead of kNoon; the next value is 23:00 on 9 June, the day before.
  const DateTime endsTonight = kNoon.Date().AddHours(23);
  const DateTime endedYesterday = kNoon.Date().AddHours(-1);
  const DateTime nextMonth = kNoon.AddDays(30);

  MonthlyPassPair passes = RefreshEnableMonthlyPackData({gold, endsTonight}, {silver, nextMonth}, kNoon);
  EXPECT_EQ(passes.nowPackData, gold);
  EXPECT_EQ(passes.nextPackData, silver);
  EXPECT_EQ(passes.nextPackDataEndDateTime, nextMonth);

  // The next pass moves up together with its own end, and the slot it leaves is emptied, with
  // NoEnd() as its end.
  passes = RefreshEnableMonthlyPackData({gold, endedYesterday}, {silver, nextMonth}, kNoon);
  EXPECT_EQ(passes.nowPackData, silver);
  EXPECT_EQ(passes.nowPackDataEndDateTime, nextMonth);
  EXPECT_FALSE(passes.nextPackData);
  EXPECT_EQ(passes.nextPackDataEndDateTime, MonthlyPassPair::NoEnd());

  passes = RefreshEnableMonthlyPackData({gold, endedYesterday}, {}, kNoon);
  EXPECT_FALSE(passes.nowPackData);
  // A next pass counts only behind a current one: with no current pack handed in it is dropped,
  // and both slots stay empty.
  passes = RefreshEnableMonthlyPackData({}, {silver, nextMonth}, kNoon);
  EXPECT_FALSE(passes.nowPackData);
  EXPECT_FALSE(passes.nextPackData);
}

TEST(GachaCostRules, AnEndedPassRefreshesTheScreenUnlessTheNextOneKeepsTheSubstituteAsItWas) {
  const DateTime endedYesterday = kNoon.Date().AddHours(-1);
  // The base of the cases: the current pass ended on 9 June, and a next one of the same type runs
  // for thirty days more. The variants below each change one field of it.
  const MonthlyPassPair ended{.nowPackData = Pass(1),
                              .nowPackDataEndDateTime = endedYesterday,
                              .nextPackData = Pass(1),
                              .nextPackDataEndDateTime = kNoon.AddDays(30)};
  struct Case {
    const char* what;
    MonthlyPassPair passes;
    bool nowUsable;
    int owned;
    // True asks for a refresh, because the substitute cannot go on paying as before.
    bool refresh;
  };
  MonthlyPassPair endsToday = ended;
  endsToday.nowPackDataEndDateTime = kNoon.Date().AddHours(20);
  MonthlyPassPair withoutNext = ended;
  withoutNext.nextPackData = nullptr;
  MonthlyPassPair nextEnded = ended;
  nextEnded.nextPackDataEndDateTime = endedYesterday.AddDays(-1);
  MonthlyPassPair nextOfAnotherType = ended;
  nextOfAnotherType.nextPackData = Pass(3);
  const Case cases[] = {
      {"no pass", MonthlyPassPair(), true, 1, false},
      {"a pass that ends today", endsToday, true, 1, false},
      {"no next pass", withoutNext, true, 1, true},
      {"a next pass that has ended too", nextEnded, true, 1, true},
      {"a next pass that keeps the substitute", ended, true, 1, false},
      {"a next pass of a type the condition refuses", nextOfAnotherType, true, 1, true},
      {"too few substitutes under the next pass", ended, true, 0, true},
  };
  for (const Case& test : cases) {
    // Copied from the constant row, since the call may move the next pass into the current slot.
    MonthlyPassPair passes = test.passes;
    EXPECT_EQ(ChkSwitchEnableSubstitute(Substituted(1), test.nowUsable, passes, test.owned, kNoon), test.refresh)
        << test.what;
  }
  // The pull goes on under the next pass, which takes the current one's place.
  MonthlyPassPair passes = ended;
  // A result of false here has to come with the passes already switched, which the checks below
  // depend on.
  ASSERT_FALSE(ChkSwitchEnableSubstitute(Substituted(1), true, passes, 1, kNoon));
  EXPECT_EQ(passes.nowPackData, ended.nextPackData);
  EXPECT_EQ(passes.nowPackDataEndDateTime, ended.nextPackDataEndDateTime);
  EXPECT_FALSE(passes.nextPackData);
  EXPECT_EQ(passes.nextPackDataEndDateTime, MonthlyPassPair::NoEnd());
}

// The discount runs from a day before kNoon to a day after it. An available count of 0 sets no
// limit: the running cut below takes off its 3 with it.
GachaStaticTypeData Discounted(GachaDiscountType type, int discount, int available = 0) {
  GachaStaticTypeData typeData{.gachaType = 1, .useItemId = ITEM_ID_STONE_UNION, .useItemNumber = 10};
  typeData.discountData = MakeShared<const DiscountData>(DiscountData{.discountType = type,
                                                                      .discountNum = discount,
                                                                      .startDatetime = kNoon.AddDays(-1),
                                                                      .endDatetime = kNoon.AddDays(1),
                                                                      .availableCount = available});
  return typeData;
}

TEST(GachaCostRules, ADiscountTakesOffWhileItRunsAndHasUsesLeft) {
  struct Case {
    const char* what;
    GachaStaticTypeData type;
    DynamicGachaTypeData user;
    DateTime now;
    // Being enabled and taking something off are separate answers: once the day's free pull is
    // taken, the discount is still enabled but takes off 0.
    bool enabled;
    int off;
  };
  const DynamicGachaTypeData fresh{.gachaType = 1};
  const DynamicGachaTypeData playedToday{.gachaType = 1, .lastPlayDateTime = kNoon.AddHours(-1)};
  const DynamicGachaTypeData playedYesterday{.gachaType = 1, .lastPlayDateTime = kNoon.AddDays(-1)};
  const DynamicGachaTypeData twoUsed{.gachaType = 1, .discountPlayNum = 2};
  // The end lies outside the run, so at kNoon.AddDays(1) the cut is gone. After two uses, a limit
  // of three still leaves one and a limit of two leaves none. The last row is 11:00 on 11 June: a
  // new day since the play on the 10th, and one hour before the discount ends.
  const Case cases[] = {
      {"no discount", {.gachaType = 1, .useItemNumber = 10}, fresh, kNoon, false, 0},
      {"a running cut", Discounted(GachaDiscountType::NoneReset, 3), fresh, kNoon, true, 3},
      {"a cut before its start", Discounted(GachaDiscountType::NoneReset, 3), fresh, kNoon.AddDays(-2), false, 0},
      {"a cut at its end", Discounted(GachaDiscountType::NoneReset, 3), fresh, kNoon.AddDays(1), false, 0},
      {"a cut with a use left", Discounted(GachaDiscountType::NoneReset, 3, 3), twoUsed, kNoon, true, 3},
      {"a cut used up", Discounted(GachaDiscountType::NoneReset, 3, 2), twoUsed, kNoon, false, 0},
      {"the day's free pull", Discounted(GachaDiscountType::OnceADay, 10), playedYesterday, kNoon, true, 10},
      {"the day's free pull taken", Discounted(GachaDiscountType::OnceADay, 10), playedToday, kNoon, true, 0},
      {"the next day", Discounted(GachaDiscountType::OnceADay, 10), playedToday, kNoon.AddDays(1).AddHours(-1), true,
       10},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsDiscountEnable(test.type, &test.user, test.now), test.enabled) << test.what;
    EXPECT_EQ(DiscountOff(test.type, &test.user, test.now), test.off) << test.what;
  }
}

TEST(GachaCostRules, ADailyStepResetCountsFromTheListsCopy) {
  // Only the time of day counts here; the date in 2000 plays no part against copies made in 2026.
  const DateTime fiveInTheMorning = DateTime::Of(2000, 1, 1, 5);
  const DateTime copiedAtTen = DateTime::Of(2026, 6, 10, 10);
  const DateTime copiedAtFour = DateTime::Of(2026, 6, 10, 4);
  struct Case {
    DateTime copied;
    DateTime now;
    bool over;
  };
  // The reset is over once a 5:00 has passed since the copy. A copy from 10:00 lasts until the
  // next morning, so 4:59 on the 11th is too early and 5:01 is not; a copy from 4:00 is out of
  // date at 5:01 the same day.
  const Case cases[] = {
      {copiedAtTen, copiedAtTen.AddHours(2), false},         {copiedAtTen, DateTime::Of(2026, 6, 11, 4, 59), false},
      {copiedAtTen, DateTime::Of(2026, 6, 11, 5, 1), true},  {copiedAtFour, DateTime::Of(2026, 6, 10, 4, 30), false},
      {copiedAtFour, DateTime::Of(2026, 6, 10, 5, 1), true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ChkStepResetTimeIsOver(fiveInTheMorning, test.copied, test.now), test.over)
        << test.copied.Hour() << " to " << test.now.Hour() << ":" << test.now.Minute();
  }
  GachaStaticData never;
  // This date stands for a gacha without a daily reset.
  never.StepResetTime = DateTime::Of(1900, 1, 1);
  GachaStaticData daily;
  daily.StepResetTime = fiveInTheMorning;
  EXPECT_FALSE(HasDailyStepReset(never));
  EXPECT_TRUE(HasDailyStepReset(daily));
}

TEST(GachaCostRules, StepsAreNumberedFromTheFirstAndTheLastLeadsBackWhileTheFirstHasPlaysLeft) {
  std::map<int, Shared<GachaStaticData>> chain;
  for (const int id : {11, 12, 13}) {
    auto step = MakeShared<GachaStaticData>();
    step->gachaId = id;
    // A link of 0 closes the chain at either end: 11 has no previous step and 13 no next one.
    step->stepPreviousGachaId = id == 11 ? 0 : id - 1;
    step->stepNextGachaId = id == 13 ? 0 : id + 1;
    chain[id] = step;
  }
  // An unknown id gives an empty gacha and not null, so looking up a link of 0 yields an object
  // that can be read.
  const auto find = [&chain](int id) { return chain.contains(id) ? chain.at(id) : MakeShared<GachaStaticData>(); };
  EXPECT_EQ(NextStepOf(*chain[11], 0, find), (StepUpNext{12, 2}));
  EXPECT_EQ(NextStepOf(*chain[12], 0, find), (StepUpNext{13, 3}));
  // 13 has no next step, so it leads back to 11 as step 1; no limit of plays has been set on 11
  // yet.
  EXPECT_EQ(NextStepOf(*chain[13], 0, find), (StepUpNext{11, 1}));
  chain[11]->availableCount = 3;
  EXPECT_EQ(NextStepOf(*chain[13], 1, find), (StepUpNext{11, 1}));
  // With three plays allowed, a count of 1 still leads back to 11, while a count of 2 gives gacha
  // 0. The step number is 1 in both.
  EXPECT_EQ(NextStepOf(*chain[13], 2, find), (StepUpNext{0, 1}));
}

TEST(GachaCostRules, TheConfirmationAndTheSaleSayWhatThePullCosts) {
  EXPECT_EQ(ConfirmText("閃亮亮", 250, 10), "將消耗閃亮亮\n250個進行10次招待\n確定進行嗎？");
  // A cost of 0 leaves out the line about what is consumed and keeps the question.
  EXPECT_EQ(ConfirmText("閃亮亮", 0, 1), "將進行1次招待\n確定進行嗎？");
  // The arguments are the amount taken off and the full price: 3 of 10 is 30 percent, 1 of 3 is
  // 33.3 and shows as 33, and 25 of 25 is announced as free.
  EXPECT_EQ(SaleText(3, 10), "30% OFF！");
  EXPECT_EQ(SaleText(1, 3), "33% OFF！");
  EXPECT_EQ(SaleText(25, 25), "免費！");
}

TEST(GachaCostRules, OneMoreLeadsOnForStonesAndFreePullsButNotForShortTickets) {
  struct Case {
    const char* what;
    OneMoreCase pull;
    bool enabled;
  };
  // Either kind of stone leads on even with none held, unless no plays are left. Other items must
  // cover the cost, except for the day's free pull. A blocked substitute is refused however many
  // are held, and a box must still hold a full press: 10 left for 10 lots will do, 5 will not.
  const Case cases[] = {
      {"enough stones", {.itemId = ITEM_ID_STONE_UNION, .owned = 250, .cost = 250, .lotTime = 10}, true},
      {"no stones", {.itemId = ITEM_ID_STONE_UNION, .owned = 0, .cost = 250, .lotTime = 10}, true},
      {"no paid stones", {.itemId = ITEM_ID_STONE_CHARGE, .owned = 0, .cost = 25, .lotTime = 1}, true},
      {"no stones and no plays", {.itemId = ITEM_ID_STONE_UNION, .cost = 25, .playsLeft = false, .lotTime = 1}, false},
      {"too few tickets", {.itemId = 100003, .owned = 0, .cost = 1, .lotTime = 1}, false},
      {"a free pull", {.itemId = 100003, .owned = 0, .cost = 1, .onceADayFree = true, .lotTime = 1}, true},
      {"a substitute that no longer pays", {.blocked = true, .itemId = 100001, .owned = 5, .cost = 1}, false},
      {"a box with enough",
       {.itemId = 100003, .owned = 9, .cost = 1, .isBox = true, .boxRemainNum = 10, .lotTime = 10},
       true},
      {"a box short of one press",
       {.itemId = 100003, .owned = 9, .cost = 1, .isBox = true, .boxRemainNum = 5, .lotTime = 10},
       false},
  };
  for (const Case& test : cases) EXPECT_EQ(OneMoreEnabled(test.pull), test.enabled) << test.what;
}

TEST(GachaCostRules, ThePullButtonsPairTypesByTypeAndTheConfirmationByPosition) {
  GachaPackData pack;
  pack.staticData->typeDataList = {{.gachaType = 1}, {.gachaType = 2}};
  // Only type 2 has a record, and it sits at position 0, so looking up by type and by position
  // give different answers below.
  pack.dynamicData.gachaTypeData = {{.gachaType = 2, .totalSubPlayNum = 7}};
  EXPECT_EQ(CostTypeIndex(pack, true), 0);
  EXPECT_EQ(CostTypeIndex(pack, false), 1);
  EXPECT_EQ(DynamicTypeOf(pack, 2)->totalSubPlayNum, 7);
  EXPECT_EQ(DynamicTypeOf(pack, 1), nullptr);
  // Position 0 returns type 2's record although the static list has type 1 there; position 1 lies
  // past the end and gives null.
  EXPECT_EQ(DynamicTypeAt(pack, 0)->totalSubPlayNum, 7);
  EXPECT_EQ(DynamicTypeAt(pack, 1), nullptr);
  pack.staticData->typeDataList.pop_back();
  // With one type left, asking for the other falls back to index 0 and does not point past the
  // list.
  EXPECT_EQ(CostTypeIndex(pack, false), 0);
}

}  // namespace
