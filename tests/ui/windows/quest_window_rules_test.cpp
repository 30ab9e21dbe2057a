// The counts that the stamina recovery and quest skip windows allow, worked out by hand.
#include <gmock/gmock.h>

#include "ui/windows/quest/quest_skip_rules.h"
#include "ui/windows/quest/stamina_recovery_rules.h"

namespace {

using stamina_recovery::Limit;
using stamina_recovery::RecoveryItemData;
using stamina_recovery::StaminaRoom;
using stamina_recovery::UseCount;

constexpr int kMostItems = 99;
constexpr int kCeiling = 999;

TEST(StaminaRecoveryRules, TheStonesComeFirstAndAnItemThatGivesNothingIsLeftOut) {
  const std::vector<DataManagerItem::StaminaRecoveryItemData> items{
      {.id = 31001, .recoveryValue = 20}, {.id = 31003, .recoveryValue = 0}, {.id = 31002, .recoveryValue = 60}};
  EXPECT_THAT(stamina_recovery::RecoveryChoices(30100, 7, 42, items),
              testing::ElementsAre(RecoveryItemData{30100, 7, 42}, RecoveryItemData{31001, 1, 20},
                                   RecoveryItemData{31002, 1, 60}));
}

TEST(StaminaRecoveryRules, TheCountStaysWithinTheLimitsTheItemsAndTheCeiling) {
  const struct {
    int asked;
    int stamina;
    int ceiling;
    int point;
    int owned;
    UseCount expected;
  } cases[] = {
      {150, 0, kCeiling, 20, 200, {50, Limit::Over}},  // Cut to 99, then to the ceiling: 50 × 20 stays below 1019.
      {0, 10, kCeiling, 20, 5, {1, Limit::Under}},     // At least one.
      {5, 50, kCeiling, 60, 10, {5, Limit::Invalid}},  // Free to move either way.
      {3, 0, kCeiling, 20, 3, {3, Limit::Over}},       // All that are owned.
      {1, 0, kCeiling, 20, 1, {1, Limit::OverAndUnder}},
      {4, 0, 60, 20, 9, {3, Limit::Over}},            // Three fill the bar exactly: a fourth would be wasted whole.
      {17, 50, kCeiling, 60, 99, {16, Limit::Over}},  // The sixteenth overshoots; a seventeenth could not be added.
      {5, kCeiling, kCeiling, 20, 9, {1, Limit::OverAndUnder}},  // Full already.
      {99, 0, 99999, 1, 150, {99, Limit::Over}},                 // The most in one go.
  };
  for (const auto& [asked, stamina, ceiling, point, owned, expected] : cases) {
    EXPECT_EQ(stamina_recovery::ClampUseCount(asked, kMostItems, StaminaRoom{stamina, ceiling}, point, owned), expected)
        << asked << " of " << owned << " at " << stamina << "/" << ceiling << " by " << point;
  }
}

TEST(StaminaRecoveryRules, TheSliderReachesWhatIsOwnedOrWhatFillsTheBar) {
  const struct {
    int stamina;
    int ceiling;
    int point;
    int owned;
    int expected;
  } cases[] = {
      {0, 60, 20, 2, 2},            // Fewer owned than fit, without a remainder: all of them.
      {0, 60, 20, 9, 3},            // Exactly full.
      {50, kCeiling, 60, 100, 16},  // The last one overshoots.
      {50, kCeiling, 60, 10, 10},  {0, 99999, 20, 500, kMostItems}, {kCeiling, kCeiling, 20, 9, 1},  // Nothing to fill.
  };
  for (const auto& [stamina, ceiling, point, owned, expected] : cases) {
    EXPECT_EQ(stamina_recovery::MostUses(kMostItems, {stamina, ceiling}, point, owned), expected)
        << owned << " at " << stamina << "/" << ceiling << " by " << point;
  }
}

TEST(QuestSkipRules, TheMostSkipsAreBoundByTicketsAndTodaysPlays) {
  const struct {
    int tickets;
    int restQuest;
    int restGroup;
    int expected;
  } cases[] = {
      {120, -1, -1, 50}, {7, 3, 5, 3}, {7, -1, 2, 2}, {7, 9, -1, 7}, {0, -1, -1, 0}, {7, 0, -1, 0}, {7, -1, 0, 0},
  };
  for (const auto& [tickets, restQuest, restGroup, expected] : cases) {
    EXPECT_EQ(quest_skip::SkipMaxNum(tickets, 50, restQuest, restGroup), expected)
        << tickets << " " << restQuest << " " << restGroup;
  }
}

TEST(QuestSkipRules, TheButtonsFollowTheCountAndTheTickets) {
  using quest_skip::Buttons;
  EXPECT_EQ(quest_skip::SkipButtons(1, 3, 7), (Buttons{.plus = true, .minus = false, .ok = true}));
  EXPECT_EQ(quest_skip::SkipButtons(3, 3, 7), (Buttons{.plus = false, .minus = true, .ok = true}));
  EXPECT_EQ(quest_skip::SkipButtons(0, 0, 0), (Buttons{}));
  // No plays left today: the server decides.
  EXPECT_EQ(quest_skip::SkipButtons(1, 0, 7), (Buttons{.ok = true}));
}

TEST(QuestSkipRules, TheDrawnSlotPosesUnlessItIsEmpty) {
  const struct {
    std::vector<int> party;
    int drawn;
    int expected;
  } cases[] = {
      {{5, 0, 0, 0, 0}, 2, 0},  // One friend in the first slot.
      {{5, 6, 7, 8, 9}, 3, 3},
      {{0, 0, 0, 0, 9}, 1, 4},   // The only friend stands in the last slot, which is never drawn.
      {{-1, 7, 0, 0, 0}, 0, 1},  // The helper's slot is no friend of the player's.
      {{0, 0, 0, 0, 0}, 0, -1},
  };
  for (const auto& [party, drawn, expected] : cases) {
    EXPECT_EQ(quest_skip::PosedSlot(party, drawn), expected) << testing::PrintToString(party) << " " << drawn;
  }
}

}  // namespace
