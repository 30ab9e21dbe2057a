// The step machine's frame rules, on cases worked out by hand.
#include "battle/flow/battle_steps.h"

#include <gtest/gtest.h>

#include "battle/flow/restart_step.h"
#include "core/time/time_manager.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

using Status = DataManagerQuest::BattleEndStatus;

// FinishStepFrame compares the state before the step method ran with the state it left, then
// corrects the latter in place. A new step overrides both the sub-step and the counter, a new
// sub-step only the counter, and with neither changed the counter stays as the method wrote it.
TEST(StepFrame, AChangedStepStartsAtInitAndAChangedSubStepZeroesItsCounter) {
  struct Case {
    StepState before;
    StepState after;  // as the step method left it
    // The sub-step and counter expected once FinishStepFrame has run; the step is expected to stay
    // as in `after`.
    SUBSTEP subStep;
    int stepCtr;
  };
  // The counter starts at 4 so that the last row can tell its outcomes apart: 5 is kept, neither
  // zeroed nor put back to 4.
  const StepState select{.step = STEP::CommandSelect, .subStep = SUBSTEP::Select, .stepCtr = 4};
  const Case cases[] = {
      // Whatever the method wrote, a new step runs its Init in the next frame.
      {select, {.step = STEP::PlayerTurn, .subStep = SUBSTEP::Chain, .stepCtr = 9}, SUBSTEP::Init, 0},
      {select, {.step = STEP::CommandSelect, .subStep = SUBSTEP::Confirm, .stepCtr = 7}, SUBSTEP::Confirm, 0},
      {select, {.step = STEP::CommandSelect, .subStep = SUBSTEP::Select, .stepCtr = 5}, SUBSTEP::Select, 5},
  };
  for (const Case& c : cases) {
    // A copy, because FinishStepFrame writes to its second argument and the row is still needed
    // for the expectations.
    StepState now = c.after;
    FinishStepFrame(c.before, now);
    EXPECT_EQ(now.step, c.after.step);
    EXPECT_EQ(now.subStep, c.subStep) << EnumName(c.after.subStep);
    EXPECT_EQ(now.stepCtr, c.stepCtr) << EnumName(c.after.subStep);
  }
}

TEST(StepFrame, LooksForTheEarlyVictoryOnlyWhereTheTurnAllowsIt) {
  struct Case {
    STEP step;
    SUBSTEP subStep;
    bool training;
    bool checks;
  };
  // Within a turn the sub-step decides: PlayerTurn says no at Attack but yes at EndBuf and Term.
  // The last two rows repeat pairs that say yes above, with training on, which turns the check
  // off.
  const Case cases[] = {
      {STEP::WaveStart, SUBSTEP::Init, false, true},    {STEP::CommandSelect, SUBSTEP::Select, false, true},
      {STEP::WaveClear, SUBSTEP::Term, false, true},    {STEP::PlayerTurn, SUBSTEP::Attack, false, false},
      {STEP::PlayerTurn, SUBSTEP::EndBuf, false, true}, {STEP::PlayerTurn, SUBSTEP::Term, false, true},
      {STEP::EnemyTurn, SUBSTEP::Burned, false, false}, {STEP::EnemyTurn, SUBSTEP::TurnEnd, false, true},
      {STEP::VersusTurn, SUBSTEP::Term, false, true},   {STEP::ReStart, SUBSTEP::Term, false, false},
      {STEP::GameStart, SUBSTEP::Init, false, false},   {STEP::GameClear, SUBSTEP::Init, false, false},
      {STEP::Retire, SUBSTEP::Init, false, false},      {STEP::CommandSelect, SUBSTEP::Select, true, false},
      {STEP::PlayerTurn, SUBSTEP::Term, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChecksEarlyVictory({.step = c.step, .subStep = c.subStep}, c.training), c.checks)
        << EnumName(c.step) << " " << EnumName(c.subStep) << " " << c.training;
  }
}

// Zero itself counts as run out. 0.5 is exact in binary, so the subtraction leaves exactly 0 and
// the test needs no tolerance.
TEST(StepFrame, TheTimerRunsOutAtZero) {
  StepState state;
  state.SetTimer(0.5F);
  EXPECT_FALSE(state.IsTimeOut());
  state.timer -= 0.5F;
  EXPECT_TRUE(state.IsTimeOut());
}

// INVALID stands for a snapshot in which no end was recorded, so play resumes at CommandSelect;
// the other three statuses lead back to the step that handles that end.
TEST(Restart, RunsAnUnreportedEndAgainAndOtherwiseGoesToTheCommands) {
  EXPECT_EQ(StepAfterRestart(Status::RETIRE), STEP::Retire);
  EXPECT_EQ(StepAfterRestart(Status::DEAD), STEP::GameLose);
  EXPECT_EQ(StepAfterRestart(Status::CLEAR), STEP::GameClear);
  EXPECT_EQ(StepAfterRestart(Status::INVALID), STEP::CommandSelect);
}

// The first argument is a setting, not a factor: 0 and -1 both give speed 1, and 1 gives 2. With
// the flag set, a setting of 0 gives 10 instead of 1.
TEST(Speed, SuperSpeedBeatsFastMode) {
  EXPECT_EQ(SpeedOf(0, false), 1);
  EXPECT_EQ(SpeedOf(-1, false), 1);
  EXPECT_EQ(SpeedOf(1, false), 2);
  EXPECT_EQ(SpeedOf(0, true), 10);
}

TEST(Leave, TakesTheFirstRowThatHolds) {
  using enum SceneName;
  struct Case {
    LeaveFacts facts;
    Leave leave;
  };
  // The order of the checks matters, since several facts can hold at once. SceneQuest leads to
  // kQuest only when no other fact is set, whereas SceneBattleResult wins even with debug and
  // restart both set.
  const Case cases[] = {
      // A win shows the result, also for the authored parties and a resumed battle.
      {{.requestNextScene = SceneBattleResult, .debug = true, .restart = true}, Leave::kResult},
      // A loss of the authored parties plays them again; a resumed battle goes home whatever the record names.
      {{.requestNextScene = SceneQuest, .debug = true}, Leave::kSameBattle},
      {{.requestNextScene = SceneQuest, .restart = true, .resultNextSceneName = ScenePvp}, Leave::kHome},
      {{.requestNextScene = SceneQuest, .resultNextSceneName = ScenePvp}, Leave::kStartersScene},
      {{.requestNextScene = SceneQuest, .trainingBattle = true}, Leave::kTraining},
      {{.requestNextScene = SceneQuest}, Leave::kQuest},
      {{.requestNextScene = SceneHome}, Leave::kRequested},
  };
  for (const Case& c : cases) EXPECT_EQ(LeaveOf(c.facts), c.leave) << EnumName(c.facts.requestNextScene);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class RestartStepTest : public WorldTest {
 protected:
  // The members are already constructed when this body runs, so RestartStep's constructor cannot
  // rely on the battle being there.
  RestartStepTest() { state.battle = std::make_unique<Battle>(random, state.view); }

  // Runs the step as the scene's frame does, with its bookkeeping.
  void Frame() {
    // This has to be a copy: RunStep changes state.machine itself, and with a reference
    // FinishStepFrame would compare the state with itself and never see a change.
    const StepState before = state.machine;
    step.RunStep(STEP::ReStart);
    FinishStepFrame(before, state.machine);
  }

  // Declaration order matters here: the battle held by `state` is built on `random`, and `step` is
  // built on `state` and `snapshot`, so each is destroyed before what it uses.
  SeededRandom random{1};
  BattleSceneState state;
  SceneBattleRestartArgs snapshot;
  RestartStep step{state, snapshot};
};

// Each case takes three frames: the first moves from Init to Term, the second stays in ReStart
// because the camera ratio is 0.5, and the third leaves once the ratio is 1.
TEST_F(RestartStepTest, WaitsForTheCameraThenGoesOnAsTheSnapshotSays) {
  const std::pair<Status, STEP> cases[] = {{Status::INVALID, STEP::CommandSelect},
                                           {Status::CLEAR, STEP::GameClear},
                                           {Status::DEAD, STEP::GameLose},
                                           {Status::RETIRE, STEP::Retire}};
  for (const auto& [status, next] : cases) {
    // The step was built before this assignment and still acts on the new status, so it must read
    // the snapshot when it runs, not keep a copy from construction.
    snapshot.battleEndStatus = status;
    // Assigning a whole new state also returns the sub-step, counter and timer to their defaults,
    // so nothing carries over from the previous case.
    state.machine = {.step = STEP::ReStart};
    state.cameraRatio = 0.5F;
    Frame();
    EXPECT_EQ(state.machine.subStep, SUBSTEP::Term);
    Frame();
    EXPECT_EQ(state.machine.step, STEP::ReStart) << "before the camera has settled";
    state.cameraRatio = 1;
    Frame();
    EXPECT_EQ(state.machine.step, next) << EnumName(status);
    // FinishStepFrame sets this Init because the step changed, which is why Frame has to call it
    // after RunStep.
    EXPECT_EQ(state.machine.subStep, SUBSTEP::Init);
  }
}

// Starting at Term skips the Init frame, so one Frame is enough. The results match SpeedOf:
// setting 1 gives scale 2, and setting 0 gives 1.
TEST_F(RestartStepTest, ResumesTheCommandsAtTheChosenSpeed) {
  state.b().timeScale = 1;
  state.machine = {.step = STEP::ReStart, .subStep = SUBSTEP::Term};
  Frame();
  EXPECT_EQ(TimeManager::TimeScale(), 2);
  // The scale is still 2 from the first half, so reading 1 below shows that the step also writes
  // the normal speed.
  state.b().timeScale = 0;
  state.machine = {.step = STEP::ReStart, .subStep = SUBSTEP::Term};
  Frame();
  EXPECT_EQ(TimeManager::TimeScale(), 1);
}

}  // namespace
}  // namespace battle
