// The choices of the battle's opening, ends, continue offer and pause overlays, on cases worked out by hand.
#include "battle/flow/endings/ending_rules.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// The sign is -1 only when the first number is the smaller. The kind of opening is then chosen by
// precedence: training comes before a friends battle, and a nonzero pvpTraining before plain PvP.
TEST(OpeningRules, TheDuelsFirstSideAndTheStartOfEachKindOfBattle) {
  EXPECT_EQ(PvpTrainingSignOf(10, 11), -1);
  EXPECT_EQ(PvpTrainingSignOf(11, 11), 1);  // a tie lets the player act first
  EXPECT_EQ(PvpTrainingSignOf(12, 11), 1);

  // The rows vary the flags and give what both functions must return. Three rows share the versus
  // kind and its 3.9 timer, yet differ in banner or sound, which the kind alone cannot tell.
  const struct {
    bool training;
    int pvpTraining;
    bool pvp;
    bool friends;
    bool friendWild;
    OpeningKind kind;
    SUBSTEP next;
    float timer;
    std::string banner;
    std::string sound;
  } cases[] = {
      {true, 0, false, false, false, OpeningKind::kTraining, SUBSTEP::Term, 0, "", ""},
      {false, 1, true, false, false, OpeningKind::kTacticsDuel, SUBSTEP::Term, 3.4F, "", ""},
      {false, 0, true, false, false, OpeningKind::kVersus, SUBSTEP::Term, 3.9F, "PVP", "prd_se_pvp_battlestart"},
      {false, 0, false, true, true, OpeningKind::kVersus, SUBSTEP::Term, 3.9F, "EventYasei", "prd_se_pvp_battlestart"},
      {false, 0, false, true, false, OpeningKind::kVersus, SUBSTEP::Term, 3.9F, "FRIENDS", "prd_se_battle_start"},
      {false, 0, false, false, false, OpeningKind::kQuest, SUBSTEP::Prepare, 4, "BATTLE", "prd_se_battle_start"},
      // A friends battle in training stays a training start.
      {true, 0, false, true, false, OpeningKind::kTraining, SUBSTEP::Term, 0, "", ""},
  };
  for (const auto& c : cases) {
    // The kind is found without friendWild. That flag only enters in the second call, where it
    // picks between the EventYasei and FRIENDS openings, so a mistake in either stage shows
    // separately.
    const OpeningKind kind = OpeningKindOf(c.training, c.pvpTraining, c.pvp, c.friends);
    EXPECT_EQ(kind, c.kind) << c.banner;
    const StartOpening opening = StartOpeningOf(kind, c.pvp, c.friendWild);
    EXPECT_EQ(opening.next, c.next) << c.banner;
    EXPECT_FLOAT_EQ(opening.timer, c.timer) << c.banner;
    EXPECT_EQ(opening.banner, c.banner);
    EXPECT_EQ(opening.sound, c.sound) << c.banner;
  }
}

TEST(OpeningRules, EachRowOfTheEntryProductionComesOnceItsTimeHasCome) {
  const struct {
    int flag;
    float t;
    std::optional<int> due;
  } cases[] = {
      {0, 1.46F, std::nullopt},
      {0, 1.4666667F, 0},
      {1, 2.47F, 1},
      {2, 3.0F, std::nullopt},
      {4, 4.4F, 4},
      {5, 99, std::nullopt},
      {10, 3.0F, 10},
      {11, 6.1F, std::nullopt},
      {12, 7.0F, 12},
      {13, 99, std::nullopt},
      {7, 99, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DueAuthRow(c.flag, c.t), c.due) << c.flag << " at " << c.t;
}

// The two numbers are split differently. For the current wave, current1 is the ones and current10
// the tens; for the total, number1 is the leading digit and number2 the one after it. Wave 3 of 12
// thus gives current1 = 3, but number1 = 1 and number2 = 2. Values over two digits show as 99, as
// 120 of 150 does.
TEST(OpeningRules, TheWaveBannerShowsOneOrTwoDigitsOfEachNumber) {
  const struct {
    int current;
    int number;
    WaveDigits digits;
  } cases[] = {
      {3, 12, {.current1 = 3, .current10 = 0, .showCurrent10 = false, .number1 = 1, .number2 = 2, .showNumber2 = true}},
      {1, 5, {.current1 = 1, .current10 = 0, .showCurrent10 = false, .number1 = 5, .number2 = 0, .showNumber2 = false}},
      {10, 10, {.current1 = 0, .current10 = 1, .showCurrent10 = true, .number1 = 1, .number2 = 0, .showNumber2 = true}},
      {120,
       150,
       {.current1 = 9, .current10 = 9, .showCurrent10 = true, .number1 = 9, .number2 = 9, .showNumber2 = true}},
  };
  for (const auto& c : cases) {
    const WaveDigits d = WaveDigitsOf(c.current, c.number);
    // Compared as tuples, so that a wrong digit and a wrong visibility flag are caught by one
    // expectation.
    EXPECT_EQ(std::tuple(d.current1, d.current10, d.showCurrent10, d.number1, d.number2, d.showNumber2),
              std::tuple(c.digits.current1, c.digits.current10, c.digits.showCurrent10, c.digits.number1,
                         c.digits.number2, c.digits.showNumber2))
        << c.current << "/" << c.number;
  }
  // The counter of the menu, the continue window and the HUD: none in a training battle or past the last wave, and
  // no count at all in PvP, which fights no waves.
  const struct {
    // A wave counts from 1 up to and including the total: 3 of 3 shows, while 0 of 3 and 4 of 3
    // show nothing. PvP gives its dashes even at wave 0, so it is decided before that range.
    int wav, numberWave;
    bool training, pvp;
    std::optional<std::string> counter;
  } counters[] = {
      {3, 3, false, false, "3/3"},        {2, 12, false, false, "2/12"},      {3, 3, true, false, std::nullopt},
      {4, 3, false, false, std::nullopt}, {0, 3, false, false, std::nullopt}, {1, 1, false, true, "-/-"},
      {0, 1, false, true, "-/-"},
  };
  for (const auto& c : counters)
    EXPECT_EQ(WaveCounterOf(c.wav, c.numberWave, c.training, c.pvp), c.counter) << c.wav << "/" << c.numberWave;
  EXPECT_EQ(WaveWarningOf(1, 2), WaveWarning::kRare);  // the rare enemy's warning hides the boss's
  // An argument of 0 still counts as an enemy and only -1 means none, so a plain test for nonzero
  // would lose this warning.
  EXPECT_EQ(WaveWarningOf(-1, 0), WaveWarning::kBoss);
  EXPECT_EQ(WaveWarningOf(-1, -1), WaveWarning::kNone);
}

// The long wait needs both an INVALID snapshot status and an end by CLEAR or DEAD; everything else
// here waits 0.1. The music's fade is 1250 times the wait: 2.5 gives 3125 and 0.1 gives 125.
TEST(EndRules, AFreshClearOrLossWaitsLongerThanAResumedEndOrARetirement) {
  const struct {
    EndStatus snapshot;
    EndStatus end;
    float wait;
    int fade;
  } cases[] = {
      {EndStatus::INVALID, EndStatus::CLEAR, 2.5F, 3125}, {EndStatus::INVALID, EndStatus::DEAD, 2.5F, 3125},
      {EndStatus::INVALID, EndStatus::RETIRE, 0.1F, 125}, {EndStatus::CLEAR, EndStatus::CLEAR, 0.1F, 125},
      {EndStatus::DEAD, EndStatus::DEAD, 0.1F, 125},
  };
  for (const auto& c : cases) {
    const float wait = ClearWaitOf(c.snapshot, c.end);
    EXPECT_FLOAT_EQ(wait, c.wait) << EnumName(c.snapshot) << " " << EnumName(c.end);
    // Takes the wait just computed, not the one from the table, so the two functions are tested as
    // a chain.
    EXPECT_EQ(MusicFadeOf(wait), c.fade);
  }
}

// The first three battle tracks lead to the track numbered one higher. That is no general rule:
// 0011 does not lead to 0012 but to the common 0020, and so does an empty name.
TEST(EndRules, TheVictoryMusicFollowsTheBattleMusic) {
  EXPECT_EQ(VictoryMusicOf("prd_bgm0053"), "prd_bgm0054");
  EXPECT_EQ(VictoryMusicOf("prd_bgm0033"), "prd_bgm0034");
  EXPECT_EQ(VictoryMusicOf("prd_bgm0997"), "prd_bgm0998");
  EXPECT_EQ(VictoryMusicOf("prd_bgm0011"), "prd_bgm0020");
  EXPECT_EQ(VictoryMusicOf(""), "prd_bgm0020");
}

// The back row, given as 1, stands 1.5 further back than the values 0 and -1, which share a place.
TEST(EndRules, TheResultFieldKeepsTheBackRowBehindAndItsCameraFliesInHalfASecond) {
  EXPECT_FLOAT_EQ(playerBasePos + ResultOffZOf(1), -4.5F);
  EXPECT_FLOAT_EQ(playerBasePos + ResultOffZOf(0), -3.0F);
  EXPECT_FLOAT_EQ(playerBasePos + ResultOffZOf(-1), -3.0F);
  // The argument is the time left, so the flight runs from 0 at 0.5 towards 1 as it shrinks.
  // Halfway it has already reached 0.55, so it is not linear.
  EXPECT_FLOAT_EQ(ResultFlightOf(0.5F), 0);
  EXPECT_FLOAT_EQ(ResultFlightOf(0.25F), 0.55F);
  EXPECT_FLOAT_EQ(ResultFlightOf(0.04F), 1);  // clamped shortly before the end
  EXPECT_EQ(ResultBlurOf(0.65F), std::nullopt);
  // The fallback of -1 turns a missing blur into a failed comparison instead of a read from an
  // empty optional.
  EXPECT_NEAR(ResultBlurOf(0.75F).value_or(-1), 0.3F, 1e-5);
  EXPECT_FLOAT_EQ(ResultBlurOf(1).value_or(-1), 1);
}

// The report is the entrywise OR of both lists, as long as the longer one, with missing entries
// taken as false. For {true, false} and {false, true, false} that gives {true, true, false}.
TEST(EndRules, AMissionOnceClearedStaysClearedInTheReport) {
  const struct {
    std::vector<bool> status;
    std::vector<bool> clearFlag;
    std::vector<bool> reported;
  } cases[] = {
      {{}, {true, false, true}, {true, false, true}},  // a loss judges nothing
      {{true, false}, {false, true, false}, {true, true, false}},
      {{false, true, true, true}, {true}, {true, true, true, true}},  // further entries stay
      {{false, true}, {}, {false, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportedMissionsOf(c.status, c.clearFlag), c.reported);
}

// The first flag outranks the second: with both set, nothing is reported.
TEST(EndRules, WhichReportTheClosingSceneSendsAndWhichOptionItStores) {
  EXPECT_EQ(EndReportOf(true, true, false), EndReport::kNone);  // the authored parties report nothing
  EXPECT_EQ(EndReportOf(false, true, false), EndReport::kTraining);
  EXPECT_EQ(EndReportOf(false, false, true), EndReport::kNone);  // PvP reports from its end step
  EXPECT_EQ(EndReportOf(false, false, false), EndReport::kQuest);

  // An option is stored only if it differs from what is stored, and -1 stands for no choice. The
  // result has three states: an optional holding false means that false is to be stored, whereas
  // an empty one means that nothing is.
  const struct {
    int value;
    bool stored;
    std::optional<bool> store;
  } cases[] = {{1, true, std::nullopt},  {1, false, true},         {0, true, false},
               {0, false, std::nullopt}, {-1, true, std::nullopt}, {-1, false, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(OptionToStore(c.value, c.stored), c.store) << c.value << " " << c.stored;
}

// The snapshot survives in just one of these cases: a report is due, it has not been answered, and
// requests are not disabled. Deleting it then would leave nothing to resume and report from.
TEST(EndRules, TheSnapshotStaysUntilTheEndReportHasBeenAnswered) {
  EXPECT_TRUE(DeletesSnapshot(true, true, false));
  EXPECT_FALSE(DeletesSnapshot(true, false, false));  // a failed report is sent again by the resumed battle
  EXPECT_TRUE(DeletesSnapshot(false, false, false));  // PvP, or the authored parties
  EXPECT_TRUE(DeletesSnapshot(true, false, true));    // a tutorial's report goes into disabled requests
}

TEST(EndRules, OnlyASessionsBattleLeftBeforeItsEndOutsideATutorialIsLeftUnfinished) {
  EXPECT_TRUE(LeftUnfinished(EndStatus::INVALID, false, false));  // a reload in the middle of the battle
  EXPECT_FALSE(LeftUnfinished(EndStatus::INVALID, true, false));  // a tutorial's skip
  EXPECT_FALSE(LeftUnfinished(EndStatus::INVALID, false, true));  // the authored parties, which have no session
  // Any real end counts as finished, inside a tutorial or out of it, so INVALID is the only status
  // that can leave a battle unfinished.
  for (const EndStatus ended : {EndStatus::CLEAR, EndStatus::DEAD, EndStatus::RETIRE}) {
    EXPECT_FALSE(LeftUnfinished(ended, false, false)) << static_cast<int>(ended);
    EXPECT_FALSE(LeftUnfinished(ended, true, false)) << static_cast<int>(ended);
  }
}

// What is left may go negative and is kept so: 9 owned at a price of 10 leaves -1. Being short
// begins below zero, so 10 owned at 10 leaves 0 and suffices.
TEST(ContinueRules, ThePriceShowsWhatIsLeftOrThatStonesAreShort) {
  const struct {
    int owned;
    int price;
    int left;
    bool shortOf;
  } cases[] = {{10, 10, 0, false}, {9, 10, -1, true}, {0, 10, -10, true}, {25, 10, 15, false}};
  for (const auto& c : cases) {
    const ContinuePrice price = ContinuePriceOf(c.owned, c.price);
    EXPECT_EQ(std::tuple(price.owned, price.left, price.shortOfStones), std::tuple(c.owned, c.left, c.shortOf));
  }
}

// Clicks count at steps 1 and 9 but are ignored at -1, 0 and 11. A shortage sends a yes to the
// shop unless debug is set, and makes no difference to a no.
TEST(ContinueRules, TheWindowsButtonsActOnlyWhileTheOfferWaits) {
  const struct {
    int step;
    bool yes;
    bool shortOf;
    bool debug;
    ContinueClick click;
  } cases[] = {
      {1, true, false, false, ContinueClick::kAccept},   {1, true, true, false, ContinueClick::kOpenShop},
      {1, true, true, true, ContinueClick::kAccept},     {1, false, false, false, ContinueClick::kRefuse},
      {1, false, true, false, ContinueClick::kRefuse},   {11, true, false, false, ContinueClick::kIgnored},
      {-1, true, false, false, ContinueClick::kIgnored}, {0, false, false, false, ContinueClick::kIgnored},
      {9, true, false, false, ContinueClick::kAccept},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContinueClickOf(c.step, c.yes, c.shortOf, c.debug), c.click)
        << c.step << " " << c.yes << " " << c.shortOf << " " << c.debug;
  }
}

// The second argument tells whether the request was answered. It matters only after a yes, where a
// missing answer brings the offer back instead of reviving anybody; a refusal loses either way.
TEST(ContinueRules, OnlyAnAnsweredContinueRevivesAndARefusedOneLoses) {
  EXPECT_EQ(ContinueClosedOf(kContinueAccepted, true), ContinueClosed::kRevive);
  EXPECT_EQ(ContinueClosedOf(kContinueAccepted, false), ContinueClosed::kOfferAgain);
  EXPECT_EQ(ContinueClosedOf(kContinueRefused, true), ContinueClosed::kLose);
  EXPECT_EQ(ContinueClosedOf(kContinueRefused, false), ContinueClosed::kLose);
}

// A resend needs a resumed battle, a stored record of the same nonzero battle, and a stored count
// of exactly continueCount + 1. With none answered yet, a stored 1 matches 0 + 1; once one has
// been answered the next is 2, so the stored 1 is stale. Sending a stale one could charge for a
// continue already settled.
TEST(ContinueRules, OnlyAResumedBattleResendsTheContinueThatItSentForItsNextCount) {
  constexpr std::int64_t kBattle = 745781757;
  const SentContinue sent{.battle = kBattle, .count = 1};
  const struct {
    bool resumed;
    std::int64_t battle;
    int continueCount;
    std::optional<SentContinue> stored;
    bool resends;
  } cases[] = {
      {true, kBattle, 0, sent, true},
      {false, kBattle, 0, sent, false},                     // the same battle, not restarted
      {true, kBattle, 1, sent, false},                      // that continue was answered before the snapshot
      {true, kBattle, 0, SentContinue{kBattle, 2}, false},  // another continue of it
      {true, 99, 0, sent, false},                           // another battle's
      {true, 0, 0, SentContinue{0, 1}, false},              // a battle without a session sends none
      {true, kBattle, 0, std::nullopt, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResendsContinueOf(c.resumed, c.battle, c.continueCount, c.stored), c.resends)
        << c.resumed << " " << c.battle << " " << c.continueCount;
  }
}

TEST(ContinueRules, TheSentContinueReadsBackFromItsTextAndNothingFromOtherText) {
  // The magnitude is 2^53 + 1, which a double cannot hold exactly, so a round trip through
  // floating point would change it. The minus sign must survive as well.
  const SentContinue sent{.battle = -9'007'199'254'740'993, .count = 12};
  EXPECT_EQ(SentContinueOf(SentContinueText(sent)), sent);
  // The text must be exactly two integers with one space between them. Missing parts, a leading
  // space, letters, a third number and a value beyond 64 bits must all give nothing rather than a
  // partly read record.
  for (const std::string_view text : {"", "12", "12 ", " 3", "a 1", "1 b", "1 2 3", "99999999999999999999 1"}) {
    EXPECT_FALSE(SentContinueOf(text)) << text;
  }
}

// The state asked in records whether the battle was already paused. A no carries that on into its
// answer, so that only a pause made for the question is lifted; a yes lifts it in both cases.
TEST(OverlayRules, TheTutorialSkipQuestionKeepsAnEarlierPauseOnNo) {
  const struct {
    TutorialSkip pending;
    bool yes;
    TutorialSkip answered;
    bool skip;
    bool unpause;
  } cases[] = {
      {TutorialSkip::Asked, true, TutorialSkip::Yes, true, true},               // paused before, yes
      {TutorialSkip::AskedWhileRunning, true, TutorialSkip::Yes, true, true},   // not paused before, yes
      {TutorialSkip::Asked, false, TutorialSkip::NoWhilePaused, false, false},  // the earlier pause stays
      {TutorialSkip::AskedWhileRunning, false, TutorialSkip::NoWhileRunning, false, true},
  };
  for (const auto& c : cases) {
    const TutorialSkip answered = TutorialSkipAnswerOf(c.pending, c.yes);
    EXPECT_EQ(answered, c.answered);
    const TutorialSkipOutcome outcome = TutorialSkipOutcomeOf(answered);
    EXPECT_EQ(std::pair(outcome.skip, outcome.unpause), std::pair(c.skip, c.unpause))
        << EnumName(c.pending) << " " << c.yes;
  }
  // An answer that comes after the question has gone changes nothing.
  EXPECT_EQ(TutorialSkipAnswerOf(TutorialSkip::None, true), TutorialSkip::None);
  // An answer already given stands: a late yes does not turn the earlier no into a skip.
  EXPECT_EQ(TutorialSkipAnswerOf(TutorialSkip::NoWhileRunning, true), TutorialSkip::NoWhileRunning);
}

// Any one of the three conditions is enough. The first argument counts only as 1, not as any
// nonzero value: -1 alone does not keep the screen awake, and the third line holds only through
// its last argument.
TEST(OverlayRules, TheScreenStaysAwakeUnderAutoWithoutACaptainAndInADuel) {
  EXPECT_TRUE(KeepsAwake(1, false, 0));
  EXPECT_TRUE(KeepsAwake(0, true, 0));
  EXPECT_TRUE(KeepsAwake(-1, false, -1));
  EXPECT_FALSE(KeepsAwake(0, false, 0));
  EXPECT_FALSE(KeepsAwake(-1, false, 0));
}

}  // namespace
}  // namespace battle
