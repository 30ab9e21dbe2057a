// The enemies' turn on the battle's HUD and pop-ups: it waits for an enemy's line before it starts, and an enemy's
// arts is announced among the pop-ups with its text for its time.
#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/hits/enemy_turn.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/state/status.h"
#include "battle/rules/turns/turn_opening.h"
#include "battle/rules/turns/waves.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "core/time/time_manager.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/ui/shell_test.h"

namespace battle {
namespace {

using DispType = PopUps::DispType;

// Puts a whole battle scene in front of one enemies' turn. The constructor opens the wave and the
// turn and enters the step, so each test begins at its first substep.
class EnemyTurnOnScreen : public ShellTest {
 protected:
  EnemyTurnOnScreen() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, hudCamera);
    hud->OnEnableScene();
    turn.ShowOn(*hud, popUps);
    const HandBuiltBattle built(b());
    InitWave(b(), 1);
    StartGame(b(), 0);
    StartWave(b());
    ReadyTurn(b());
    // The turn is opened with no commands from the party; the tests mean nothing unless it starts.
    EXPECT_EQ(OpenTurn(b(), {}), TurnOutcome::kTurnStarts);
    state.machine.Enter(STEP::EnemyTurn);
  }

  Battle& b() { return state.b(); }
  void Frame() {
    RunFrames();
    StepState& machine = state.machine;
    // A copy, taken before the timer and the step change the machine, so that FinishStepFrame can
    // compare the frame's start with its end.
    const StepState before = machine;
    machine.timer -= TimeManager::DeltaTime();
    turn.RunStep(machine.step);
    FinishStepFrame(before, machine);
    SettleFighters(b());
  }

  SeededRandom random{4};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera hudCamera{state};
  std::optional<BattleHud> hud;
  CommandDeck deck{state};
  PopUps popUps{state, deck, hudCamera};
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  HitTimeline timeline{state, camera, upkeep};
  EnemyTurn turn{state, timeline, camera};
};

TEST_F(EnemyTurnOnScreen, WaitsForAnEnemysLineBeforeItStarts) {
  popUps.Queue({DispType::ENEMY, "敵人正在蓄力", 200});
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Init);
  // An empty queue is not enough: while the type last shown is still ENEMY, the turn stays in
  // Init.
  popUps.popupData.clear();
  popUps.popupType = DispType::ENEMY;
  Frame();
  EXPECT_EQ(state.machine.subStep, SUBSTEP::Init);
  popUps.popupType = DispType::SKILL;
  Frame();
  Frame();
  EXPECT_NE(state.machine.subStep, SUBSTEP::Init);
}

TEST_F(EnemyTurnOnScreen, AnEnemysArtsIsAnnouncedWithItsTextForItsTime) {
  // Every enemy's gauge of MP is full, so each plays its arts, whose record says how long its name shows.
  for (Enemy* enemy : b().emyWave) {
    // Both the shown and the planned value are filled, so the two agree when the turn begins.
    enemy->nowKp = enemy->newKp = enemy->maxKp;
    // The changes go into a copy that then replaces the enemy's arts, so the record it came from
    // stays as it was.
    auto arts = Share(*enemy->arts);
    arts->actionEffect = "全體傷害[DAMAGE0]%";
    arts->actionInfoTime = 150;
    enemy->arts = arts;
  }
  std::vector<PopUpData> announced;
  // At most 1200 frames, which is 40 s at 30 frames a second; it ends sooner when the turn hands
  // over or asks for the continue offer.
  for (int i = 0; i < 30 * 40 && state.machine.step == STEP::EnemyTurn && state.continueStep == 0; ++i) {
    Frame();
    for (const PopUpData& line : popUps.popupData) {
      if (line.typ == DispType::SKILL && !std::ranges::count(announced, line)) announced.push_back(line);
    }
    // Emptied each frame once its lines are noted, so no line left in the queue can hold the turn
    // up.
    popUps.popupData.clear();
  }
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.front().msg, "全體傷害140%");
  EXPECT_EQ(announced.front().tim, 150);
  EXPECT_EQ(b().errEnemy, 0);
}

}  // namespace
}  // namespace battle
