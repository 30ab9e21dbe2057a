// The choices of the battle's opening, its ends, its continue offer and its pause overlays, as plain functions of what
// they depend on: the owners of those steps (OpeningSteps, Endings, ContinueOffer, PauseOverlays) act on the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/flow/overlay_steps.h"
#include "battle/rules/result/scene_battle_result_args.h"
#include "battle/rules/state/battle.h"
#include "data/quest/data_manager_quest.h"

namespace battle {

using EndStatus = DataManagerQuest::BattleEndStatus;

// The quest that the battle plays: its master record's, else the start record's.
int QuestIdOf(const SceneBattleResultArgs& result);

// ---- The opening and the waves ----

// The tactics duel's first side by the plasm totals: 1 the player (also on a tie), -1 the opponent.
int PvpTrainingSignOf(int plyPlasm, int vssPlasm);

// How GameStart opens, by kind of battle.
enum class OpeningKind { kTraining, kTacticsDuel, kVersus, kQuest };
OpeningKind OpeningKindOf(bool trainingBattle, int pvpTraining, bool pvpBattle, bool friendsBattle);

struct StartOpening {
  SUBSTEP next = SUBSTEP::Term;
  float timer = 0;
  // The start banner's label, empty for none, and the sound that comes with it.
  std::string banner;
  std::string sound;
};
StartOpening StartOpeningOf(OpeningKind kind, bool pvpBattle, bool friendWild);

// The rows of the versus entry production: the flag whose row has come at play time `t`, or none.
std::optional<int> DueAuthRow(int pvpAuthFlg, float t);
// Whether `pvpAuthFlg` names a row that is still to come.
bool HasAuthRow(int pvpAuthFlg);
// The flag that finishes the production's rows: a training start waits for the production's end after it.
inline constexpr int kAuthEndVersus = 5;
inline constexpr int kAuthEndTraining = 13;

// The wave banner's digits: the current wave's ones and tens, the wave count's first and second digit.
struct WaveDigits {
  int current1 = 0;
  int current10 = 0;
  bool showCurrent10 = false;
  int number1 = 0;
  int number2 = 0;
  bool showNumber2 = false;
};
WaveDigits WaveDigitsOf(int currentWave, int numberWave);

// The wave counter of the menu and the continue window ("2/3"; the HUD's reads "WAVE " before it): "-/-" in a PvP
// battle, which fights no waves; none in a training battle, which counts its defeated instead, nor for a wave outside
// the battle's waves.
std::optional<std::string> WaveCounterOf(int wav, int numberWave, bool trainingBattle, bool pvpBattle);

// The warning of a wave: the rare enemy's wins over the boss's.
enum class WaveWarning { kNone, kRare, kBoss };
WaveWarning WaveWarningOf(int rare, int boss);

// ---- The ends ----

// The back row's extra depth behind the party's line.
inline constexpr float playerWaitPos = -1.5F;

// The clear's first wait: a fresh clear or loss waits 2.5 s, a battle resumed at its end and every retirement 0.1 s.
float ClearWaitOf(EndStatus snapshotStatus, EndStatus endStat);
// The fade of the battle music over that wait, in milliseconds.
int MusicFadeOf(float wait);
// The victory music that follows the battle music of a quest.
std::string_view VictoryMusicOf(std::string_view battleMusic);
// A member's extra depth on the result field by its place: the back row stays behind.
float ResultOffZOf(int inBack);
// The result camera's progress while the flight's timer runs down from 0.5 s, and the blur that it brings.
float ResultFlightOf(float timer);
std::optional<float> ResultBlurOf(float flight);
// The result field's texture.
inline constexpr int kResultTextureWidth = 1654;
inline constexpr int kResultTextureHeight = 764;

// The missions reported at the end: this battle's, with every mission that was cleared before kept cleared.
std::vector<bool> ReportedMissionsOf(std::vector<bool> battleMissionStatus, const std::vector<bool>& clearFlag);

// A battle of a session that is left before it has ended, other than a tutorial's (which its skip leaves so), is being
// entered anew by a reload: it reports no end, for it has none, and keeps its snapshot, from which the scene entered
// anew resumes. A battle without a session (`debug`) has nothing to resume and keeps to its usual leave.
bool LeftUnfinished(EndStatus endStatus, bool tutorialBattle, bool debug);

// Which end report the scene sends while it closes; a PvP battle reports from its end step.
enum class EndReport { kNone, kTraining, kQuest };
EndReport EndReportOf(bool debug, bool trainingBattle, bool pvpBattle);

// The option to store for a switch that the battle ended with: none when it was not offered (below 0) or the stored
// option already agrees.
std::optional<bool> OptionToStore(int value, bool stored);

// The stored snapshot stays until the end report has been answered, so that a failed report can be sent again by the
// resumed battle. A tutorial's battle stores none and reports into disabled requests.
bool DeletesSnapshot(bool reportSent, bool reportAnswered, bool tutorialBattle);

// ---- The continue ----

inline constexpr int kContinueOffered = 1;
inline constexpr int kContinueShop = 11;
inline constexpr int kContinueAccepted = -1;
inline constexpr int kContinueRefused = -11;

// The stone total before and after paying; short when the stones do not suffice.
struct ContinuePrice {
  int owned = 0;
  int left = 0;
  bool shortOfStones = false;
};
ContinuePrice ContinuePriceOf(int owned, int price);

// What a button of the continue window does.
enum class ContinueClick { kIgnored, kOpenShop, kAccept, kRefuse };
ContinueClick ContinueClickOf(int continueStep, bool yes, bool shortOfStones, bool debug);

// What follows once the closing window has finished and no request runs: a refused offer loses; an accepted one
// revives only when its continue was answered (or needs no answer), else the offer stands again.
enum class ContinueClosed { kRevive, kOfferAgain, kLose };
ContinueClosed ContinueClosedOf(int continueStep, bool answered);

// A continue that the player accepted, kept on the device from its sending to its answer: the battle's server id and
// the count that it was sent with.
struct SentContinue {
  std::int64_t battle = 0;
  int count = 0;
  bool operator==(const SentContinue&) const = default;
};
// Its stored text, "battle count"; none for text that is not that.
std::string SentContinueText(const SentContinue& sent);
std::optional<SentContinue> SentContinueOf(std::string_view text);
// Whether a battle meets its offer again with that continue still unanswered: resumed from its snapshot, which was
// stored before the continue, after a restart. It then sends the same continue again, which the server counts once,
// and stands the party up, in place of offering a continue that the account may have paid for already.
bool ResendsContinueOf(bool resumed, std::int64_t battle, int continueCount, const std::optional<SentContinue>& sent);

// ---- The pause overlays ----

// The tutorial-skip question's state after a button: Yes, else the no that answers the question as it was asked.
TutorialSkip TutorialSkipAnswerOf(TutorialSkip tutorialSkip, bool yes);
// What the answered question does once its window has closed.
struct TutorialSkipOutcome {
  bool skip = false;
  bool unpause = false;
};
TutorialSkipOutcome TutorialSkipOutcomeOf(TutorialSkip tutorialSkip);

// The screen never sleeps under auto play, without a captain and in a tactics duel.
bool KeepsAwake(int autoOrder, bool noCaptain, int pvpTraining);

}  // namespace battle
