/*
 * Checks the partner-raising rules as plain functions: their inputs are a growth record, a period
 * start, a friend count or a phase value, with no panel or server. The first and third tests run
 * tables of cases, and print the index of a failing row. The period, the clear date and the phase
 * bits are passed in, so no result hangs on the clock.
 */
#include "event/chara_grow/chara_grow_rules.h"

#include <gtest/gtest.h>

#include "data/quest/quest_util.h"

namespace {

using CharaGrowRules::TutorialType;

// A clear date equal to this default stands for a quest that is not cleared yet.
const DateTime kUnset = QuestUtil::QuestClearDefaultDateTime;
const DateTime kPeriodStart = DateTime::Of(2026, 6, 23);

// Only the two dates matter to the rules tested here; the ids and counts are fillers.
EventData::GrowthCharaData Partner(DateTime picked, DateTime cleared) {
  EventData::GrowthCharaData partner({7, 0}, 0, 0);
  partner.charaSelectDatetime = picked;
  partner.questClearDatetime = cleared;
  return partner;
}

TEST(CharaGrowRulesTest, ThePartnerChangesInANewPeriodOrWhileHerQuestIsUncleared) {
  const DateTime before = kPeriodStart.AddDays(-1);
  const DateTime after = kPeriodStart.AddHours(5);
  struct Case {
    DateTime picked, cleared;
    std::optional<DateTime> period;
    bool resettable, changeable;
  };
  // With a period, one date before its start is enough to make the partner resettable. Without one
  // nothing can be reset, and only an uncleared quest leaves the choice open.
  const std::vector<Case> cases = {
      {before, kUnset, kPeriodStart, true, true},              // never cleared
      {before, after, kPeriodStart, true, true},               // picked before the period
      {after, before, kPeriodStart, true, true},               // cleared before the period
      {after, after.AddHours(1), kPeriodStart, false, false},  // picked and cleared in the period
      {after, kUnset, std::nullopt, false, true},              // no period yet: only while uncleared
      {after, after.AddHours(1), std::nullopt, false, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(CharaGrowRules::IsResettable(Partner(c.picked, c.cleared), c.period), c.resettable) << i;
    EXPECT_EQ(CharaGrowRules::CanChangeChara(Partner(c.picked, c.cleared), c.period), c.changeable) << i;
  }
}

TEST(CharaGrowRulesTest, TheGridTakesARowMoreThanItsFriendsFill) {
  // The three results fit n / 2 + 1 in whole numbers: 7 gives 3 + 1, 8 gives 4 + 1, 0 gives 1.
  EXPECT_EQ(CharaGrowRules::RowCount(7), 4) << "the last row half empty";
  EXPECT_EQ(CharaGrowRules::RowCount(8), 5) << "the last row empty";
  EXPECT_EQ(CharaGrowRules::RowCount(0), 1);
}

TEST(CharaGrowRulesTest, ThePartnerChoiceOpensTheHowToPlayFirstThenTheResetNoticeOnce) {
  using enum CharaGrowRules::TutorialFlags;
  struct Case {
    int phase;
    bool resettable, rearm;
    TutorialType window;
    int after;
  };
  // The window's own bit is added to the phase and the other bits stay, as the Attention row
  // shows.
  const std::vector<Case> cases = {
      {0, true, true, TutorialType::HowToPlay, HowToPlay},  // the first visit: the notice's bit was cleared too
      {HowToPlay, true, true, TutorialType::Notice, HowToPlay | Notice},
      {HowToPlay | Notice, true, true, TutorialType::Notice, HowToPlay | Notice},  // re-armed once a panel's life
      {HowToPlay | Notice, true, false, TutorialType::kNone, HowToPlay | Notice},
      {HowToPlay, false, true, TutorialType::kNone, HowToPlay},  // nothing to reset
      {HowToPlay | Attention, true, false, TutorialType::Notice, HowToPlay | Attention | Notice},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const CharaGrowRules::TutorialStep step = CharaGrowRules::PartnerChoiceWindow(c.phase, c.resettable, c.rearm);
    EXPECT_EQ(step.window, c.window) << i;
    EXPECT_EQ(step.phase, c.after) << i;
  }
}

}  // namespace
