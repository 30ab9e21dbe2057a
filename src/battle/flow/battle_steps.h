// The battle's step machine without its screen: the steps and sub-steps, the one record of where the machine stands,
// which the HUD and the camera compare, and the rules of each frame that decide a step, a time scale or the next scene.
#pragma once

#include "core/scene/scene_name.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/enums.h"

namespace battle {

// The steps, in the game's numbering; each has one method, owned by one of the scene's collaborators.
NAMED_ENUM(STEP, ReStart, GameStart, WaveStart, CommandSelect, PlayerTurn, EnemyTurn, VersusTurn, WaveClear, GameClear,
           GameLose, Retire);
inline constexpr int kStepCount = 11;

// One numbering for the sub-steps of every step; each step uses its own subset.
NAMED_ENUM(SUBSTEP, Init, TurnStart, Distribute, Prepare, Select, Confirm, Skill, SetUp, Scheduled, TopBuf, Chain, Arts,
           Attack, EndScheduled, EndBuf, Poison, Bleed, Burned, TurnEnd, Term);

// The battle tutorial's driver takes the frame from the step methods whenever this is not NONE.
NAMED_ENUM(Tutorial, NONE, INIT, INFO_PANEL, INFO_MASK, NEXT, TERM);

// The counter's first two phases, which most sub-steps share: the frame that sets the sub-step up, and the frames that
// follow it. A sub-step of more phases names the rest itself.
inline constexpr int kSetUpFrame = 0;
inline constexpr int kAfterSetUp = 1;
// The ailments' ticks of either side: the set-up sends the camera to the ticking side, the tick lands once the camera
// has arrived, and its timer then runs out.
inline constexpr int kTickLands = kAfterSetUp;
inline constexpr int kTickShown = 2;

// Where the machine stands. A step method may write every field; the frame's bookkeeping (FinishStepFrame) then
// resets what a change of step or sub-step resets.
struct StepState {
  STEP step = STEP::GameStart;
  SUBSTEP subStep = SUBSTEP::Init;
  // A free counter of the current sub-step, for a method's own phases.
  int stepCtr = 0;
  // Seconds of battle time; it runs down by the scaled frame time, so it stands still while paused.
  float timer = 0;

  // A step change made outside the step methods sets the sub-step and its counter itself.
  void Enter(STEP next) {
    step = next;
    subStep = SUBSTEP::Init;
    stepCtr = 0;
  }
  void SetTimer(float tim) { timer = tim; }
  bool IsTimeOut() const { return timer <= 0; }
  bool IsFinal() const { return step == STEP::GameClear || step == STEP::GameLose || step == STEP::Retire; }
  // The steps in which the HUD's buttons and toggles are heard.
  bool IsPlaying() const { return step >= STEP::GameStart && step <= STEP::WaveClear; }
};

// After the frame's step method: a changed step starts at Init with a zero counter, which its method therefore runs in
// the next frame; a changed sub-step only zeroes the counter.
void FinishStepFrame(const StepState& before, StepState& now);

// Whether the early victory is looked for at this position of the machine, after the frame's step method.
bool ChecksEarlyVictory(const StepState& state, bool trainingBattle);

// The time scale that the speed rule gives: the developer's super speed, else double speed while fast mode is on.
int SpeedOf(int timeScale, bool superSpeed);

// The step that ReStart resumes: a battle whose end was decided but not reported runs that end again.
STEP StepAfterRestart(DataManagerQuest::BattleEndStatus battleEndStatus);

// Where an ended battle leads, in the order of its tests; the scene fills in the records that each row hands on.
enum class Leave {
  kResult,         // the result scene, with the result arguments
  kSameBattle,     // a battle of the authored parties starts again with the same start record
  kHome,           // a resumed battle goes home
  kStartersScene,  // the start record's own next scene, with its arguments
  kTraining,       // the training screen, at its defaults
  kQuest,          // the quest screen at the quest just played, with its end status
  kRequested,      // the requested scene without arguments
};
struct LeaveFacts {
  SceneName requestNextScene = SceneName::None;
  bool debug = false;
  bool restart = false;
  SceneName resultNextSceneName = SceneName::None;
  bool trainingBattle = false;
};
Leave LeaveOf(const LeaveFacts& facts);

}  // namespace battle
