/*
 * Table-driven checks of the dojo's rules: plain inputs go into the training functions and the
 * results are compared, with no scene, server or shared state behind them. The weekday rules tie a
 * day to its tab, party id, name and voice lines. The count rules pick the play button and its
 * label, and two text rules build the recovery count and the mission notice. The last two tests
 * feed the same pocket facts to two displays, the own record and a ranked party, which code their
 * results differently.
 */
#include "pvp/training/training_rules.h"

#include <gmock/gmock.h>

#include "ui/training/training_enemy_info.h"

namespace {

using training::PlayButtons;

// Tabs start at 0 on Monday and end at 6 on Sunday, and the party id is 201 plus the tab: Friday
// is tab 4, so party 205. The tab is checked in both directions, so a change to one mapping must
// be made in the other too.
TEST(TrainingRules, WeekdaysGiveTheirTabPartyNameAndLines) {
  const struct {
    DayOfWeek day;
    int tab;
    int party;
    std::string_view name;
    std::string_view first;
    std::string_view second;
  } cases[] = {
      {DayOfWeek::Monday, 0, 201, "星期一", "prd_cv_dojo_tamberlo_right_monday_1",
       "prd_cv_dojo_tamberlo_lefty_monday_2"},
      {DayOfWeek::Friday, 4, 205, "星期五", "prd_cv_dojo_tamberlo_lefty_friday_2",
       "prd_cv_dojo_tamberlo_right_friday_1"},
      {DayOfWeek::Saturday, 5, 206, "星期六", "prd_cv_dojo_tamberlo_right_saturday_2",
       "prd_cv_dojo_tamberlo_lefty_saturday_1"},
      {DayOfWeek::Sunday, 6, 207, "星期日", "prd_cv_dojo_tamberlo_lefty_sunday_1",
       "prd_cv_dojo_tamberlo_right_sunday_1"},
  };
  for (const auto& [day, tab, party, name, first, second] : cases) {
    EXPECT_EQ(training::TabOfWeekday(day), tab) << name;
    EXPECT_EQ(training::WeekdayOfTab(tab), day) << name;
    EXPECT_EQ(training::TrainingPartyOf(day), party) << name;
    EXPECT_EQ(TrainingEnemyInfo::WeekName(day), name);
    // The order of the two cues counts. Friday's first line is its number 2, and both of Sunday's
    // end in 1, so the pairs cannot be worked out from a pattern.
    EXPECT_EQ(training::VoiceCues(day)[0], first) << name;
    EXPECT_EQ(training::VoiceCues(day)[1], second) << name;
  }
}

// A missing entry outweighs the counts: the last row has both a play and a recovery enabled and
// still gives kNoTraining. Rows two and three differ just in enableRecovery, which turns kPlayed
// into kRecover.
TEST(TrainingRules, TheCountsDecideThePlayButtons) {
  // Plays and recoveries of today against the season's ceiling, as the dojo's pack judges them.
  const struct {
    bool hasEntry;
    bool enablePlay;
    bool enableRecovery;
    PlayButtons buttons;
    std::string_view label;
  } cases[] = {
      {true, true, false, PlayButtons::kPlay, "戰鬥\n開始"},      // 0 plays, 0 recoveries.
      {true, false, false, PlayButtons::kPlayed, "已挑戰"},       // 1/0 with no recoveries in the season.
      {true, false, true, PlayButtons::kRecover, ""},             // 1/0 with recoveries left.
      {false, true, true, PlayButtons::kNoTraining, "無法挑戰"},  // No boss today.
  };
  for (const auto& [hasEntry, enablePlay, enableRecovery, buttons, label] : cases) {
    EXPECT_EQ(training::PlayButtonsOf(hasEntry, enablePlay, enableRecovery), buttons) << label;
    EXPECT_EQ(training::PlayLabel(buttons), label);
  }
}

TEST(TrainingRules, AShortRecoveryCountShowsInTheWarningColour) {
  // Only the held number is coloured, and only when it is below the need. Exactly 5 of 5 is enough
  // and stays plain, and 12 of 5 is shown uncapped.
  EXPECT_EQ(training::RecoveryCountText(3, 5), "<color=#FF0000FF>3</color>/5");
  EXPECT_EQ(training::RecoveryCountText(5, 5), "5/5");
  EXPECT_EQ(training::RecoveryCountText(12, 5), "12/5");
}

}  // namespace

namespace {

// The first argument is the number of enemies to beat; the pairs hold a bonus kind and its amount,
// so {4, 30} becomes the line with 30％.
TEST(TrainingRules, TheMissionNoticeListsTheBonusesInRed) {
  EXPECT_EQ(training::MissionMessage(1, {{4, 30}, {5, 20}}),
            "\n打敗1個強敵即可發動以下的附加效果！\n<color=#ff0000>\n我方全體體力30％回復\n我方全體ＭＰ＋20</color>");
  // Kinds 0 and 7 have no text and add no line, so their amount 9 appears nowhere. The closing
  // colour tag still follows the last line that was written.
  EXPECT_EQ(training::MissionMessage(2, {{1, 1}, {2, 2}, {3, 3}, {0, 9}, {7, 9}}),
            "\n打敗2個強敵即可發動以下的附加效果！\n<color=#ff0000>\n隊長技能使用次數1回復"
            "\n我方全體待機技能使用次數2回復\n再來一碗次數＋3</color>");
}

}  // namespace

namespace {

using training::PocketFacts;
using PhotoType = PhotoDef::Type;

TEST(TrainingRules, TheOwnRecordShowsEachPocketByItsStateAndPhoto) {
  const struct {
    const char* what;
    PocketFacts facts;
    // In these rows blank is 3 for an open empty pocket, 2 for an open one with a photo, and 1
    // when there is no member or the pocket is not open.
    int blank;
    // The level shows exactly when the pocket is open. A photo in a pocket that is closed or
    // missing is both greyed and marked as not yet released; another's bond photo in an open
    // pocket is greyed alone.
    bool greyed, notYetReleased, showsLevel;
  } cases[] = {
      {"no member", {}, 1, false, false, false},
      {"open, empty", {.hasChara = true, .pocketExists = true, .pocketOpen = true}, 3, false, false, true},
      {"open, a photo",
       {.hasChara = true, .pocketExists = true, .pocketOpen = true, .hasPhoto = true},
       2,
       false,
       false,
       true},
      {"closed, a photo", {.hasChara = true, .pocketExists = true, .hasPhoto = true}, 1, true, true, false},
      {"beyond her pockets, a photo", {.hasChara = true, .hasPhoto = true}, 1, true, true, false},
      {"open, another's bond photo",
       {.hasChara = true, .pocketExists = true, .pocketOpen = true, .hasPhoto = true, .otherBond = true},
       2,
       true,
       false,
       true},
  };
  for (const auto& c : cases) {
    const training::RecordPocket look = training::RecordPocketOf(c.facts);
    EXPECT_EQ(look.blank, c.blank) << c.what;
    EXPECT_EQ(look.greyed, c.greyed) << c.what;
    EXPECT_EQ(look.notYetReleased, c.notYetReleased) << c.what;
    EXPECT_EQ(look.showsLevel, c.showsLevel) << c.what;
  }
}

TEST(TrainingRules, ARankedPartyShowsEachPocketsKindAndState) {
  const struct {
    const char* what;
    PocketFacts facts;
    // kind follows the photo's type: 1 for ability, 2 for parameter, -1 for no photo or another
    // type. status is 0 for a usable photo, 1 for closed and empty, 2 for open and empty or
    // another's bond photo, and 3 for a photo in a pocket that is not open.
    int kind, status;
    bool showsLevel;
  } cases[] = {
      {"an ability photo, open",
       {.hasChara = true, .pocketExists = true, .pocketOpen = true, .hasPhoto = true, .photoType = PhotoType::ABILITY},
       1,
       0,
       true},
      {"a parameter photo, closed",
       {.hasChara = true, .pocketExists = true, .hasPhoto = true, .photoType = PhotoType::PARAMETER},
       2,
       3,
       false},
      {"empty, open", {.hasChara = true, .pocketExists = true, .pocketOpen = true}, -1, 2, true},
      {"empty, closed", {.hasChara = true, .pocketExists = true}, -1, 1, false},
      {"another's bond photo, open",
       {.hasChara = true,
        .pocketExists = true,
        .pocketOpen = true,
        .hasPhoto = true,
        .otherBond = true,
        .photoType = PhotoType::PARAMETER},
       2,
       2,
       true},
      {"a photo of another kind", {.hasChara = true, .hasPhoto = true, .photoType = PhotoType::OTHER}, -1, 3, false},
  };
  for (const auto& c : cases) {
    const training::PartyPocket look = training::PartyPocketOf(c.facts);
    EXPECT_EQ(look.kind, c.kind) << c.what;
    EXPECT_EQ(look.status, c.status) << c.what;
    EXPECT_EQ(look.showsLevel, c.showsLevel) << c.what;
  }
}

}  // namespace
