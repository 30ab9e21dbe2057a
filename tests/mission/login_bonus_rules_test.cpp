/*
 * Tests the rules that choose the login bonus sheets, their texts and the roulette's spins, by
 * calling them directly on small tables and server answers built in memory. The sheet tests share
 * the reward rows and presets of one fixture struct, which also builds the matching home check
 * answer; a test that needs other data changes a copy of its own. The random draws come from
 * seeded generators and are repeated until every allowed result should have turned up, so the
 * tests compare whole sets of results instead of single draws.
 */
#include "mission/login_bonus/login_bonus_rules.h"

#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "mission/login_bonus/sheet_flags.h"
#include "mission/roulette/roulette_rules.h"

namespace {

using namespace login_bonus;
using testing::ElementsAre;

MstRow<MstBonusPresetData> Preset(int bonusId) { return Share(MstBonusPresetData{.bonusId = bonusId}); }
// The item count is the day itself, so Reward(1, 3) grants three of item 1.
MstRow<MstBonusData> Reward(int bonusId, int days, int itemId = 1) {
  return Share(MstBonusData{.bonusId = bonusId, .days = days, .itemId = itemId, .itemNum = days});
}

// The three standing presets, a week of daily rewards, goals every five and every thirty days, and a campaign.
struct Tables {
  Presets presets = {Preset(1), Preset(2), Preset(3), Preset(4)};
  // The rows are out of order on purpose: the week runs from 7 down to 1 and the total goals are
  // 10, 5, 15. The plan must therefore put them in order of days itself.
  Rewards rewards = [] {
    Rewards rows;
    for (int day = 7; day >= 1; --day) rows.push_back(Reward(1, day));
    for (const int days : {10, 5, 15}) rows.push_back(Reward(2, days));
    for (const int days : {30, 60}) rows.push_back(Reward(3, days));
    return rows;
  }();

  // Builds the three standing entries as id, day and whether this check granted it. Only the daily
  // one is granted, and it comes first and the special one last, which the tests that edit the
  // list rely on.
  static HomeCheckResult Check(int today, int total, int special) {
    HomeCheckResult check;
    check.loginBonusList = {{1, today, true}, {2, total, false}, {3, special, false}};
    return check;
  }
};

TEST(LoginBonusRules, TheWeeksSheetShowsTheGoalReachedTodayOrTheNextOne) {
  const Tables tables;
  const std::optional<DailyPlan> plan = PlanDailySheet(Tables::Check(3, 5, 12), tables.presets, tables.rewards);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->today.day, 3);
  EXPECT_THAT(Select(plan->daily, [](const auto& row) { return row->days; }), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The total counter stands at 5, itself a goal, so that goal comes first and 10 follows.
  EXPECT_EQ(plan->total.first->days, 5);
  EXPECT_EQ(plan->total.second->days, 10);
  EXPECT_TRUE(plan->total.IsReachedToday());
  // A goal still ahead is shown until it is reached; only then does the one after it follow.
  EXPECT_EQ(plan->special.first->days, 30);
  // At 12 the special counter is short of 30, so both places hold 30 and 60 does not appear yet.
  EXPECT_EQ(plan->special.second->days, 30);
  EXPECT_FALSE(plan->special.IsReachedToday());
  EXPECT_TRUE(plan->HasNextEffect());
  EXPECT_FALSE(plan->IsLastDay());
}

// With total goals at 5, 10 and 15, a counter of 10 still has 15 to show next, while a counter of
// 15 has nothing after it and the whole sheet is dropped.
TEST(LoginBonusRules, TheWeeksSheetNeedsEveryEntryAndTwoGoalsAheadOfEachCounter) {
  const Tables tables;
  struct Case {
    const char* what;
    HomeCheckResult check;
    bool shown;
  };
  HomeCheckResult noSpecial = Tables::Check(1, 1, 1);
  noSpecial.loginBonusList.pop_back();
  HomeCheckResult notReceived = Tables::Check(2, 2, 2);
  notReceived.loginBonusList.front().isReceive = false;
  const std::vector<Case> cases = {
      {"a day's entry that the server did not grant now", notReceived, true},
      {"no special entry", noSpecial, false},
      {"no total goal after the last", Tables::Check(1, 15, 1), false},
      {"no special goal after the last", Tables::Check(1, 1, 60), false},
      {"the last total goal reached today", Tables::Check(1, 10, 1), true},
  };
  for (const Case& test : cases)
    EXPECT_EQ(PlanDailySheet(test.check, tables.presets, tables.rewards).has_value(), test.shown) << test.what;

  // Without the row for day 7 there is no plan at all, rather than a sheet of six days.
  Rewards shortWeek = tables.rewards;
  std::erase_if(shortWeek, [](const auto& row) { return row->bonusId == 1 && row->days == 7; });
  EXPECT_FALSE(PlanDailySheet(Tables::Check(1, 1, 1), tables.presets, shortWeek)) << "a week of six rewards";
}

TEST(LoginBonusRules, TomorrowsHintFollowsTheDayOfTheWeek) {
  const Tables tables;
  // The dereference needs a plan for every day passed in, including 0 and 8: a day outside the
  // week loses its hint, not its sheet.
  const auto plan = [&](int today) {
    return *PlanDailySheet(Tables::Check(today, 1, 1), tables.presets, tables.rewards);
  };
  EXPECT_TRUE(plan(1).HasNextEffect());
  EXPECT_TRUE(plan(7).HasNextEffect());
  EXPECT_TRUE(plan(7).IsLastDay());
  EXPECT_FALSE(plan(0).HasNextEffect());
  EXPECT_FALSE(plan(8).HasNextEffect());
}

TEST(LoginBonusRules, OnlyCampaignsThatThisCheckGrantedGetASheetInTheServersOrder) {
  const Tables tables;
  Presets presets = tables.presets;
  presets.push_back(Preset(9));
  HomeCheckResult check = Tables::Check(1, 1, 1);
  // Campaign 4 comes twice: here with day 5 and not granted, and at the end with day 3 and
  // granted. The day checked below shows that the granted entry is the one kept.
  check.loginBonusList.insert(check.loginBonusList.begin(), {{9, 2, true}, {4, 5, false}, {12, 1, true}});
  check.loginBonusList.push_back({4, 3, true});
  const std::vector<Entry> campaigns = ReceivedCampaigns(check, presets);
  EXPECT_THAT(Select(campaigns, &Entry::id), ElementsAre(9, 4)) << "12 has no preset, and the first 4 was not granted";
  EXPECT_EQ(campaigns.back().day, 3);
  EXPECT_TRUE(ReceivedCampaigns(Tables::Check(1, 1, 1), presets).empty()) << "the standing bonuses are no campaigns";
}

// Up to seven plates keep their index as key. With ten, each odd index gets 100 added, so sorting
// puts 0, 2, 4, 6, 8 in the first row and 1, 3, 5, 7, 9 in the second.
TEST(LoginBonusRules, LongCampaignsFillTheFirstRowBeforeTheSecond) {
  EXPECT_THAT(PlateSortKeys(7), ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(PlateSortKeys(10), ElementsAre(0, 101, 2, 103, 4, 105, 6, 107, 8, 109));

  struct Case {
    int count;
    std::vector<float> shifts;
  };
  // Only a full row of seven moves its end popups inwards, by 40 each. Ten plates make two rows of
  // five and stay put; fourteen make two full rows, so indexes 0, 6, 7 and 13 shift.
  const std::vector<Case> cases = {
      {5, {0, 0, 0, 0, 0}},
      {7, {40, 0, 0, 0, 0, 0, -40}},
      {10, std::vector<float>(10, 0)},
      {14, {40, 0, 0, 0, 0, 0, -40, 40, 0, 0, 0, 0, 0, -40}},
  };
  for (const Case& test : cases) {
    std::vector<float> shifts;
    for (int index = 0; index < test.count; ++index) shifts.push_back(PopupShift(test.count, index));
    EXPECT_EQ(shifts, test.shifts) << test.count << " plates";
  }
}

TEST(LoginBonusRules, ACampaignTellsItsPeriodUnlessItsKindOrItsEndSaysOtherwise) {
  const DateTime now = DateTime::Of(2026, 6, 10);
  const auto preset = [](int bonusType, DateTime end) {
    return MstBonusPresetData{.startDatetime = PrjUtil::ConvertTicksToTime(DateTime::Of(2026, 6, 1).ticks),
                              .endDatetime = PrjUtil::ConvertTicksToTime(end.ticks),
                              .bonusType = bonusType};
  };
  // The limit counts from now to the end: 3649 days ahead still shows the period, 3650 does not.
  // Types 4 and 5 hide it even when the end is three days away.
  EXPECT_TRUE(ShowsPeriod(preset(0, now.AddDays(3649)), now));
  EXPECT_FALSE(ShowsPeriod(preset(0, now.AddDays(3650)), now));
  EXPECT_FALSE(ShowsPeriod(preset(4, now.AddDays(3)), now));
  EXPECT_FALSE(ShowsPeriod(preset(5, now.AddDays(3)), now));
  EXPECT_EQ(PeriodText(preset(0, DateTime::Of(2026, 7, 31, 23, 59))), "2026年6月1日～2026年7月31日");
}

TEST(LoginBonusRules, Texts) {
  EXPECT_EQ(DaysText(12), "12天");
  // The goal comes first and the current count second: 15 - 12 leaves 3 days.
  EXPECT_EQ(RemainingText(15, 12), "<size=18>還有</size>3天");
  EXPECT_EQ(CountText(5000), "×5,000");
  EXPECT_EQ(DayLabel(3), "第3天");
  EXPECT_EQ(DayLabel(3, false), "3天");
}

TEST(LoginBonusRules, TheGreetingComesFromAnyOwnFriendOnlyWithTheOption) {
  SeededRandom random(7);
  EXPECT_EQ(GreetingCharaId(4, false, {1, 2, 3}, random), 4);
  // With the option on but no friends to draw from, the greeting falls back to the given id.
  EXPECT_EQ(GreetingCharaId(4, true, {}, random), 4);
  std::set<int> drawn;
  // Forty draws from three ids make a missed one very unlikely, and the fixed seed keeps the
  // outcome the same. The given id 4 is not in the list, so it must not be drawn.
  for (int draw = 0; draw < 40; ++draw) drawn.insert(GreetingCharaId(4, true, {1, 2, 3}, random));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// An animation that a tap has cut short reports its end later, during another step: that must not end the other.
TEST(SheetFlags, AnAnimationsEndReportsOnlyToTheStepThatStartedIt) {
  SheetFlags flags;
  const Callback<> skipped = flags.AnimeEnd();
  flags.isRequestSkip = true;  // The tap that ends the first step.
  flags.isRequestSkip = false;
  const Callback<> current = flags.AnimeEnd();
  // The older callback runs after the newer one has been handed out, and must leave the flag
  // alone; only the newer one sets it.
  skipped();
  EXPECT_FALSE(flags.isAnimeEnd);
  current();
  EXPECT_TRUE(flags.isAnimeEnd);
}

TEST(RouletteRules, EachResultSpinsOneOfItsOwnPatterns) {
  struct Case {
    const char* actionId;
    const char* performance;
    std::set<std::string> keys;
    std::string restartKeys;
    const char* sound;
  };
  // A restart performance replaces the action's own patterns: action 4 goes from J to B or C. The
  // sound still follows the action, with or without a restart.
  const std::vector<Case> cases = {
      {"1", "", {"A", "B", "C", "D"}, "", "prd_se_roulette_result_01"},
      {"2", "", {"E", "F", "G"}, "", "prd_se_roulette_result_01"},
      {"3", "", {"H", "I"}, "", "prd_se_roulette_result_01"},
      {"4", "", {"J"}, "", "prd_se_roulette_result_02"},
      {"4", "LUCKY_RESTART", {"B", "C"}, "KL", "prd_se_roulette_result_02"},
      {"1", "RESTART", {"B", "C"}, "KL", "prd_se_roulette_result_01"},
  };
  SeededRandom random(3);
  for (const Case& test : cases) {
    const HomeCheckResult::RouletteData data{.actionId = test.actionId, .performanceId = test.performance};
    std::set<std::string> keys;
    for (int spin = 0; spin < 60; ++spin) {
      const std::optional<roulette::Spin> drawn = roulette::ChooseSpin(data, random);
      ASSERT_TRUE(drawn);
      keys.insert(drawn->key);
      if (test.restartKeys.empty()) {
        EXPECT_EQ(drawn->restartKey, "");
      } else {
        // The second spin is tied to the first, not drawn separately: B restarts with K, and C
        // with L.
        EXPECT_EQ(drawn->restartKey, drawn->key == "B" ? "K" : "L");
      }
    }
    EXPECT_EQ(keys, test.keys) << test.actionId << " " << test.performance;
    EXPECT_EQ(roulette::ResultSound(data), test.sound);
  }
  EXPECT_FALSE(roulette::ChooseSpin({.actionId = "5"}, random)) << "a result without spins";
  EXPECT_EQ(roulette::MotionName("K"), "RLT_CH_40401_PTN_K");
}

TEST(RouletteRules, TheDefaultModelStandsInForNone) {
  // Zero and negative ids both give the default model; a positive id passes through unchanged.
  EXPECT_EQ(roulette::RouletteModelId({.rouletteModelId = 0}), 40401);
  EXPECT_EQ(roulette::RouletteModelId({.rouletteModelId = -3}), 40401);
  EXPECT_EQ(roulette::RouletteModelId({.rouletteModelId = 40402}), 40402);
}

TEST(RouletteRules, ThePresentationLoadsOnlyTheServersNamesThatExist) {
  // Just one path exists here, and "fallback" is not it, so the fallback is returned without being
  // checked itself.
  const auto exists = [](const std::string& path) { return path == "Texture2D/Roulette/cutin_bg_gold"; };
  EXPECT_EQ(roulette::TextureOr("Texture2D/Roulette/cutin_bg_gold", "fallback", exists),
            "Texture2D/Roulette/cutin_bg_gold");
  EXPECT_EQ(roulette::TextureOr("../../../etc/passwd", "fallback", exists), "fallback");
  EXPECT_EQ(roulette::TextureOr("", "fallback", exists), "fallback");
}

}  // namespace
