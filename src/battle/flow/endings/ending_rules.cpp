/*
 * Answers the choices of a battle's opening, waves, ends, continue and tutorial-skip question from
 * the arguments alone; nothing is kept between calls, so the callers hold the state and act on the
 * answers. Some answers are the input of others: the opening's kind selects its start values, the
 * clear's wait sets the music fade, the flight's progress sets the blur, and the stone shortage
 * steers the continue click. Where a function tests several conditions in turn, the order of the
 * tests is the priority.
 */
#include "battle/flow/endings/ending_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "battle/rules/state/battle.h"
#include "data/quest/quest_static_quest_one.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

constexpr int kDigitsCap = 100;
constexpr float kFreshWait = 2.5F;
constexpr float kQuickWait = 0.1F;
// Milliseconds of fade per second of wait, so the fade outlasts the wait by a quarter: 2.5 s gives
// 3125 ms.
constexpr float kFadePerSecond = 1250;
constexpr float kFlightTime = 0.5F;
constexpr float kFlightStretch = 1.1F;
constexpr float kBlurFrom = 0.65F;
constexpr float kBlurRate = 3;

// The rows of the versus entry production: each runs once, when the production's play time has reached it.
constexpr std::array<std::pair<int, float>, 8> kAuthRows{{
    {0, 1.4666667F},
    {1, 2.4666667F},
    {2, 3.1333334F},
    {3, 3.9333334F},
    {4, 4.3333335F},
    {10, 3.0F},
    {11, 6.133333F},
    {12, 7.0F},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kVictoryMusic{{
    {"prd_bgm0033", "prd_bgm0034"},
    {"prd_bgm0035", "prd_bgm0036"},
    {"prd_bgm0053", "prd_bgm0054"},
    {"prd_bgm0064", "prd_bgm0065"},
    {"prd_bgm0085", "prd_bgm0086"},
    {"prd_bgm0991", "prd_bgm0992"},
    {"prd_bgm0993", "prd_bgm0994"},
    {"prd_bgm0995", "prd_bgm0996"},
    {"prd_bgm0997", "prd_bgm0998"},
}};
constexpr std::string_view kOtherVictoryMusic = "prd_bgm0020";

}  // namespace

int QuestIdOf(const SceneBattleResultArgs& result) {
  const auto& quest = result.quest.staticOneData;
  return quest && quest->questOne ? quest->questOne->questId : result.battleArgs.questOneId;
}

int PvpTrainingSignOf(int plyPlasm, int vssPlasm) { return plyPlasm < vssPlasm ? -1 : 1; }

// Training wins over everything, and a nonzero `pvpTraining` makes a tactics duel even when the
// PvP flag is set too.
OpeningKind OpeningKindOf(bool trainingBattle, int pvpTraining, bool pvpBattle, bool friendsBattle) {
  if (trainingBattle) return OpeningKind::kTraining;
  if (pvpTraining != 0) return OpeningKind::kTacticsDuel;
  if (pvpBattle || friendsBattle) return OpeningKind::kVersus;
  return OpeningKind::kQuest;
}

// Only a quest goes on to Prepare; the other kinds keep the default Term. `friendWild` counts only
// when the battle is not PvP.
StartOpening StartOpeningOf(OpeningKind kind, bool pvpBattle, bool friendWild) {
  switch (kind) {
    case OpeningKind::kTraining:
      return {};
    case OpeningKind::kTacticsDuel:
      return {.timer = 3.4F};
    case OpeningKind::kVersus:
      return {.timer = 3.9F,
              .banner = pvpBattle    ? "PVP"
                        : friendWild ? "EventYasei"
                                     : "FRIENDS",
              .sound = pvpBattle || friendWild ? "prd_se_pvp_battlestart" : "prd_se_battle_start"};
    case OpeningKind::kQuest:
      break;
  }
  return {.next = SUBSTEP::Prepare, .timer = 4, .banner = "BATTLE", .sound = "prd_se_battle_start"};
}

// Rows are found by flag, not by position, since the flags jump from 4 to 10 and flag 10 is due at
// 3.0 s, before flag 2. None means either not due yet or no such row; HasAuthRow tells the two
// apart.
std::optional<int> DueAuthRow(int pvpAuthFlg, float t) {
  for (const auto& [flag, at] : kAuthRows) {
    if (flag == pvpAuthFlg) return t >= at ? std::optional<int>(flag) : std::nullopt;
  }
  return std::nullopt;
}

bool HasAuthRow(int pvpAuthFlg) {
  return std::ranges::any_of(kAuthRows, [pvpAuthFlg](const auto& row) { return row.first == pvpAuthFlg; });
}

std::optional<std::string> WaveCounterOf(int wav, int numberWave, bool trainingBattle, bool pvpBattle) {
  if (pvpBattle) return "-/-";
  if (trainingBattle || wav <= 0 || numberWave < wav) return std::nullopt;
  return std::to_string(wav) + "/" + std::to_string(numberWave);
}

// The count's leading digit is always in `number1`: wave 3 of 12 gives current1 3 with the tens
// hidden, number1 1 and number2 2; a count of 5 gives number1 5 alone. Values from 100 up show as
// 99.
WaveDigits WaveDigitsOf(int currentWave, int numberWave) {
  const int n = currentWave >= kDigitsCap ? kDigitsCap - 1 : currentWave;
  const int m = numberWave >= kDigitsCap ? kDigitsCap - 1 : numberWave;
  WaveDigits digits{.current1 = n % 10, .current10 = n / 10, .showCurrent10 = n / 10 >= 1};
  if (m / 10 >= 1) {
    digits.number1 = m / 10;
    digits.number2 = m % 10;
    digits.showNumber2 = true;
  } else {
    digits.number1 = m % 10;
  }
  return digits;
}

// Index 0 counts as present; only a negative value means none.
WaveWarning WaveWarningOf(int rare, int boss) {
  if (rare >= 0) return WaveWarning::kRare;
  if (boss >= 0) return WaveWarning::kBoss;
  return WaveWarning::kNone;
}

float ClearWaitOf(EndStatus snapshotStatus, EndStatus endStat) {
  const bool fresh = snapshotStatus == EndStatus::INVALID;
  return fresh && (endStat == EndStatus::CLEAR || endStat == EndStatus::DEAD) ? kFreshWait : kQuickWait;
}

int MusicFadeOf(float wait) { return static_cast<int>(wait * kFadePerSecond); }

std::string_view VictoryMusicOf(std::string_view battleMusic) {
  for (const auto& [battle, victory] : kVictoryMusic) {
    if (battle == battleMusic) return victory;
  }
  return kOtherVictoryMusic;
}

float ResultOffZOf(int inBack) { return inBack == -1 || inBack == 0 ? 0 : playerWaitPos; }

// The stretch completes the flight early: a timer of 0.25 gives 0.55, and from about 0.045 s down
// the clamp holds it at 1.
float ResultFlightOf(float timer) { return std::clamp((1 - timer / kFlightTime) * kFlightStretch, 0.0F, 1.0F); }

// No blur up to 0.65; a flight of 0.8 gives 0.45, and 1 gives 1.05, clamped to 1.
std::optional<float> ResultBlurOf(float flight) {
  if (flight - kBlurFrom <= 0) return std::nullopt;
  return std::clamp(kBlurRate * (flight - kBlurFrom), 0.0F, 1.0F);
}

// Works on its own copy and returns the longer length of the two lists: {1,0} with earlier clears
// {0,1,1} becomes {1,1,1}.
std::vector<bool> ReportedMissionsOf(std::vector<bool> battleMissionStatus, const std::vector<bool>& clearFlag) {
  for (std::size_t i = 0; i < clearFlag.size(); ++i) {
    if (i < battleMissionStatus.size()) {
      battleMissionStatus[i] = battleMissionStatus[i] || clearFlag[i];
    } else {
      battleMissionStatus.push_back(clearFlag[i]);
    }
  }
  return battleMissionStatus;
}

bool LeftUnfinished(EndStatus endStatus, bool tutorialBattle, bool debug) {
  return endStatus == EndStatus::INVALID && !tutorialBattle && !debug;
}

EndReport EndReportOf(bool debug, bool trainingBattle, bool pvpBattle) {
  if (debug) return EndReport::kNone;
  if (trainingBattle) return EndReport::kTraining;
  return pvpBattle ? EndReport::kNone : EndReport::kQuest;
}

std::optional<bool> OptionToStore(int value, bool stored) {
  if (value < 0 || (value > 0) == stored) return std::nullopt;
  return value > 0;
}

// With no report sent there is no answer to wait for, so this says delete. A battle left
// unfinished sends none either, so LeftUnfinished must be checked first to keep its snapshot.
bool DeletesSnapshot(bool reportSent, bool reportAnswered, bool tutorialBattle) {
  return tutorialBattle || !reportSent || reportAnswered;
}

ContinuePrice ContinuePriceOf(int owned, int price) {
  return {.owned = owned, .left = owned - price, .shortOfStones = owned - price < 0};
}

// Only steps 1 to 9 take a click, so a second press after an accept (-1), a refusal (-11) or
// during the shop step (11) does nothing.
ContinueClick ContinueClickOf(int continueStep, bool yes, bool shortOfStones, bool debug) {
  if (continueStep < 1 || continueStep > 9) return ContinueClick::kIgnored;
  if (!yes) return ContinueClick::kRefuse;
  return shortOfStones && !debug ? ContinueClick::kOpenShop : ContinueClick::kAccept;
}

ContinueClosed ContinueClosedOf(int continueStep, bool answered) {
  if (continueStep <= kContinueRefused) return ContinueClosed::kLose;
  return answered ? ContinueClosed::kRevive : ContinueClosed::kOfferAgain;
}

std::string SentContinueText(const SentContinue& sent) { return fmt::format("{} {}", sent.battle, sent.count); }

// Empty text has no space and so yields none, as does a half that fails to parse.
std::optional<SentContinue> SentContinueOf(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<std::int64_t> battle = ParseLong(text.substr(0, space));
  const std::optional<int> count = ParseInt(text.substr(space + 1));
  if (!battle || !count) return std::nullopt;
  return SentContinue{*battle, *count};
}

// The continue was sent with a count one above the snapshot's: a snapshot at 0 matches a sent 1,
// while a snapshot already at 1 does not, and the offer is made anew. A battle id of 0 never
// matches.
bool ResendsContinueOf(bool resumed, std::int64_t battle, int continueCount, const std::optional<SentContinue>& sent) {
  return resumed && battle != 0 && sent && sent->battle == battle && sent->count == continueCount + 1;
}

// A state that is not an open question comes back unchanged, so a repeated button press cannot
// alter an answer already given.
TutorialSkip TutorialSkipAnswerOf(TutorialSkip tutorialSkip, bool yes) {
  switch (tutorialSkip) {
    case TutorialSkip::Asked:
      return yes ? TutorialSkip::Yes : TutorialSkip::NoWhilePaused;
    case TutorialSkip::AskedWhileRunning:
      return yes ? TutorialSkip::Yes : TutorialSkip::NoWhileRunning;
    default:
      return tutorialSkip;
  }
}

TutorialSkipOutcome TutorialSkipOutcomeOf(TutorialSkip tutorialSkip) {
  // A no leaves in force the pause that the battle was in before the question.
  return {.skip = tutorialSkip == TutorialSkip::Yes,
          .unpause = tutorialSkip == TutorialSkip::Yes || tutorialSkip == TutorialSkip::NoWhileRunning};
}

bool KeepsAwake(int autoOrder, bool noCaptain, int pvpTraining) {
  return autoOrder > 0 || noCaptain || pvpTraining != 0;
}

}  // namespace battle
