/*
 * Checks the gacha rules as plain functions over small tables, at one fixed instant and without a
 * server. The last test needs the fixture: it takes the lots from the server's master data, draws
 * from them with a seeded generator and holds the counts against the rates that the same server
 * publishes. Costs, discounts and counters are bare numbers here, so a case can be worked out by
 * hand.
 */
#include "sandbox/rules/gacha_rules.h"

#include <cmath>
#include <map>

#include "engine/base/random.h"
#include "sandbox/rules/gacha_draws.h"
#include "sandbox/state/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// Noon of Wednesday, 10 June 2026, on the game's wall clock.
constexpr std::int64_t kWednesdayNoon = 1'781'064'000'000;
// In milliseconds, like the other times here.
constexpr std::int64_t kHour = 3'600'000;

// The counts stand in chain order and the result is an index. In {0, 1, 0} the second member is
// the first with more plays than its successor, so index 2 is next. Equal counts mean a finished
// round, and a lone member has no successor: both give 0.
TEST(GachaRulesTest, AChainIsPlayedAfterItsFirstMemberPlayedMoreThanItsSuccessor) {
  const struct {
    std::vector<int> counts;
    std::size_t expected;
  } cases[] = {
      {{1, 1, 0}, 2}, {{1, 0, 0}, 1}, {{0, 0, 0}, 0}, {{1, 1, 1}, 0},
      {{2, 1}, 1},    {{2, 2, 1}, 2}, {{0, 1, 0}, 2}, {{4}, 0},
  };
  for (const auto& [counts, expected] : cases)
    EXPECT_EQ(CurrentOfChain(counts), expected) << testing::PrintToString(counts);
}

// Conditions 0 and 5 hold without a pass. Conditions 1, 3 and 4 take pass types from 1 up to their
// own number: 3 accepts 2 and 3, while 4 refuses 5 and 1 refuses 0.
TEST(GachaRulesTest, ASubstituteWithAConditionNeedsAPassUpToItsType) {
  const struct {
    int condition;
    int packType;
    bool expected;
  } cases[] = {{0, 0, true}, {5, 0, true}, {1, 0, false}, {1, 1, true}, {1, 2, false},
               {3, 2, true}, {3, 3, true}, {4, 4, true},  {4, 5, false}};
  for (const auto& [condition, packType, expected] : cases) {
    EXPECT_EQ(MatchesPassCondition(condition, packType), expected) << condition << " " << packType;
  }
}

// The result is the amount taken off the cost of 25, not the price left.
TEST(GachaRulesTest, ADiscountCutsTheCostWithinItsRules) {
  const MstGachaTypeData type{.useItemNum = 25};
  const std::int64_t today = StartOfDay(kWednesdayNoon);
  // Gives a discount that is running at noon, so a case differs only by type, amount and limit.
  const auto Discount = [](int discountType, int num, int availableCount) {
    return MstGachaDiscData{.discountType = discountType,
                            .discountNum = num,
                            .startDatetime = 0,
                            .endDatetime = kWednesdayNoon + kHour,
                            .availableCount = availableCount};
  };
  // A discount of 40 on a cost of 25 takes off 25. The end time is exclusive: one that ends at
  // this very noon no longer counts.
  const struct {
    MstGachaDiscData discount;
    Gacha counters;
    int expected;
  } cases[] = {
      {Discount(2, 25, 0), {.last_play_time = today - 1}, 25},                         // The day's first pull is free.
      {Discount(2, 25, 0), {.last_play_time = today}, 0},                              // Not the second.
      {Discount(1, 10, 3), {.disc_play_num = 2}, 10},                                  // Within its pulls.
      {Discount(1, 10, 3), {.disc_play_num = 3}, 0},                                   // Used up.
      {Discount(1, 10, 0), {.disc_play_num = 30}, 10},                                 // Without a limit.
      {Discount(1, 40, 0), {}, 25},                                                    // Never below nothing.
      {Discount(0, 10, 0), {}, 0},                                                     // Of no known type.
      {{.discountType = 1, .discountNum = 10, .endDatetime = kWednesdayNoon}, {}, 0},  // Just ended.
  };
  for (const auto& [discount, counters, expected] : cases) {
    EXPECT_EQ(DiscountOf(type, &discount, counters, kWednesdayNoon), expected)
        << discount.discountType << " " << discount.discountNum << " " << counters.disc_play_num;
  }
  EXPECT_EQ(DiscountOf(type, nullptr, {}, kWednesdayNoon), 0);
}

TEST(GachaRulesTest, AStepChainRestartsAtItsTimeOfDay) {
  const std::int64_t today = StartOfDay(kWednesdayNoon);
  EXPECT_EQ(LastStepReset("04:00:00", kWednesdayNoon), today + 4 * kHour);
  // At 03:00 today's 04:00 is still ahead, so the last reset was yesterday's: 4 - 24 = -20 hours
  // from midnight. At 04:00 sharp the new one already counts.
  EXPECT_EQ(LastStepReset("04:00:00", today + 3 * kHour), today - 20 * kHour);
  EXPECT_EQ(LastStepReset("04:00:00", today + 4 * kHour), today + 4 * kHour);
  EXPECT_EQ(LastStepReset("00:30:15", kWednesdayNoon), today + kHour / 2 + 15'000);
  // Only three numbers between colons make a time; other texts mean no reset.
  for (const char* none : {"", "04:00", "04:00:00:00", "a:b:c", "4::0"}) {
    EXPECT_EQ(LastStepReset(none, kWednesdayNoon), std::nullopt) << none;
  }
}

TEST(GachaRulesTest, AGachaOfSomeWeekdaysIsClosedOnTheOthers) {
  const MstGachaData mondayToWednesday{.mondayFlg = 1, .tuesdayFlg = 1, .wednesdayFlg = 1};
  EXPECT_TRUE(IsOpenOnWeekday(mondayToWednesday, kWednesdayNoon));
  EXPECT_FALSE(IsOpenOnWeekday(mondayToWednesday, kWednesdayNoon + 12 * kHour));  // Thursday's midnight.
  // With no weekday flag set, a gacha has no closed days.
  EXPECT_TRUE(IsOpenOnWeekday(MstGachaData{}, kWednesdayNoon + 12 * kHour));
}

// Guarantees fill the pull from its end and the remaining places are normal. With one draw and
// both a friend and a three-star guarantee, the friend takes the only place.
TEST(GachaRulesTest, GuaranteedDrawsComeLast) {
  using enum DrawPool;
  const struct {
    MstGachaTypeData type;
    std::vector<DrawPool> expected;
  } cases[] = {
      {{.lotTime = 3}, {kNormal, kNormal, kNormal}},
      {{.lotTime = 3, .lastTimeBenefitFriends = 1}, {kNormal, kNormal, kFriend}},
      {{.lotTime = 3, .lastTimeBenefitRarity4 = 1}, {kNormal, kNormal, kRarity4}},
      // Four stars are asked for only without three.
      {{.lotTime = 3, .lastTimeBenefitRarity = 1, .lastTimeBenefitRarity4 = 1}, {kNormal, kNormal, kRarity3}},
      {{.lotTime = 3, .lastTimeBenefitFriends = 1, .lastTimeBenefitRarity4 = 1}, {kNormal, kFriend, kRarity4}},
      {{.lotTime = 1, .lastTimeBenefitFriends = 1, .lastTimeBenefitRarity = 1}, {kFriend}},
  };
  for (const auto& [type, expected] : cases) EXPECT_EQ(PoolsOfPull(type), expected) << type.lotTime;
}

// The count is of draws already made, so 99 makes the next one the hundredth. A high limit of 0
// means no ceiling, however many draws went before.
TEST(GachaRulesTest, TheCeilingIsTheHighLimitsDrawInARow) {
  const MstGachaData gacha{.highLimit = 100};
  EXPECT_FALSE(IsCeilingDraw(gacha, 0));
  EXPECT_FALSE(IsCeilingDraw(gacha, 98));
  EXPECT_TRUE(IsCeilingDraw(gacha, 99));
  EXPECT_FALSE(IsCeilingDraw(MstGachaData{}, 500));
}

class GachaLotteryTest : public SandboxTest {
 protected:
  GachaLotteryTest() { Register(); }
};

// Every pool of the meteor gacha, 200,000 seeded draws each, against the rates that the rates window publishes: each
// prize within four standard deviations of its expected count.
TEST_F(GachaLotteryTest, SeededDrawsFollowThePublishedRates) {
  constexpr int kDraws = 200'000;
  constexpr double kDeviations = 4.0;
  const GachaRateViewResponse published = Send<GachaRateViewDescriptor>({.gacha_id = 1});
  std::vector<GachaRateItem> rates;
  for (const auto* group : {&published.gacha_charas_result.pickup, &published.gacha_charas_result.other,
                            &published.gacha_photos_result.pickup, &published.gacha_photos_result.other}) {
    rates.insert(rates.end(), group->begin(), group->end());
  }
  // The checks below run over this list only, so a prize missing from it would go unnoticed there.
  ASSERT_EQ(rates.size(), 33U);
  const std::vector<GachaLot> lots = GachaLots(server->master, server->master.At(&MstGachaData::gachaId, 1));
  // In the order of kDrawPools: the index of a pool also picks its column, so the two must change
  // together.
  double GachaRateItem::* const columns[] = {&GachaRateItem::normal, &GachaRateItem::decided, &GachaRateItem::decided_3,
                                             &GachaRateItem::decided_4, &GachaRateItem::decided_ceiling};
  // The fixed seed makes a run repeatable. The pools share one generator, so a change in the
  // number of draws moves the results of the later pools.
  SeededRandom random(20260610);
  for (std::size_t pool = 0; pool < std::size(kDrawPools); ++pool) {
    std::map<int, int> counts;
    // DrawLot gives an index into lots. Counting by item id adds up lots that hold the same item.
    for (int draw = 0; draw < kDraws; ++draw) ++counts[lots.at(DrawLot(random, lots, kDrawPools[pool])).prize.itemId];
    double total = 0;
    for (const GachaRateItem& rate : rates) {
      const double p = rate.*columns[pool] / 100.0;
      total += p;
      const double expected = kDraws * p;
      // The binomial deviation: a rate of 1% expects 2,000 draws with a deviation of about 44.5,
      // so up to 178 either way pass.
      const double deviation = std::sqrt(kDraws * p * (1 - p));
      // A rate of 0 leaves no margin, so a single draw of a prize outside the pool fails. The tiny
      // addition only absorbs rounding.
      EXPECT_LE(std::abs(counts[rate.item_id] - expected), kDeviations * deviation + (p == 0 ? 0 : 1e-9))
          << "pool " << pool << ", prize " << rate.item_id << ": " << counts[rate.item_id] << " of " << expected;
    }
    EXPECT_NEAR(total, 1.0, 1e-12) << "pool " << pool;
  }
}

}  // namespace
}  // namespace sandbox
