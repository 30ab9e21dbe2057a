// The enemies' turn, stepped a frame at a time, ends where the rules' own turn ends on the same stream, and hands
// over as the turn's end says.
#include "battle/flow/hits/enemy_turn.h"

#include <gmock/gmock.h>

#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/state/status.h"
#include "battle/rules/turns/turn_opening.h"
#include "battle/rules/turns/waves.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "core/time/time_manager.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

// Two minutes at 30 frames a second, 3600 frames; a step that never hands over fails its test
// instead of hanging it.
constexpr int kMostFrames = 30 * 120;

// A battle with its first wave started, and what is needed to step the enemies' turn on it.
// Members are built in the order they are declared, so the stream and the state must stay above
// those that take them.
struct Field {
  explicit Field(std::uint64_t seed) : random(seed) {
    state.battle = std::make_unique<Battle>(random, state.view);
    const HandBuiltBattle built(b());
    InitWave(b(), 1);
    StartGame(b(), 0);
    StartWave(b());
  }
  Battle& b() const { return state.b(); }

  // The opening of a turn without the party's commands; false when it does not start.
  bool OpenEnemyOnlyTurn() const {
    ReadyTurn(b());
    // Leaves before the cards are dealt, so a turn that does not start goes no further than its
    // opening.
    if (OpenTurn(b(), {}) != TurnOutcome::kTurnStarts) return false;
    DealCards(b());
    StartTurnEffects(b());
    ShareWildPower(b());
    return true;
  }

  SeededRandom random;
  BattleSceneState state;
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  HitTimeline timeline{state, camera, upkeep};
  EnemyTurn turn{state, timeline, camera};
};

// What two battles are compared by: HP, MP and the number of buffs of each fighter, not which
// buffs they are. The lists are filled in the order of ForEachChara, so equal places mean the same
// fighter.
struct Shown {
  std::vector<int> hp;
  std::vector<int> kp;
  std::vector<std::size_t> buffs;
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const Battle& b) {
  Shown shown;
  b.ForEachChara([&shown](const Chara& chr) {
    shown.hp.push_back(chr.nowHp);
    shown.kp.push_back(chr.nowKp);
    shown.buffs.push_back(chr.buff.size());
  });
  return shown;
}

// GoogleTest finds this by the type's namespace when a comparison fails, so it has to stay beside
// Shown.
void PrintTo(const Shown& shown, std::ostream* os) {
  *os << "hp " << testing::PrintToString(shown.hp) << " kp " << testing::PrintToString(shown.kp);
}

class EnemyTurnTest : public WorldTest {
 protected:
  // Runs the step as the scene does, until it hands over or asks for the continue offer; false when it does not.
  bool Play(Field& field) {
    StepState& machine = field.state.machine;
    machine.Enter(STEP::EnemyTurn);
    for (int frame = 0; frame < kMostFrames; ++frame) {
      RunFrames();
      const StepState before = machine;
      machine.timer -= TimeManager::DeltaTime();
      field.turn.RunStep(machine.step);
      FinishStepFrame(before, machine);
      // The field's upkeep, which shows the fallen fall.
      SettleFighters(field.b());
      // The continue offer leaves the step at EnemyTurn, so the step alone would not show that the
      // turn is over.
      if (machine.step != STEP::EnemyTurn || field.state.continueStep != 0) return true;
    }
    return false;
  }
};

TEST_F(EnemyTurnTest, EndsEachTurnWhereTheRulesEndItAndHandsOverAsTheTurnsEndSays) {
  for (const std::uint64_t seed : {4U, 9U, 21U}) {
    SCOPED_TRACE(seed);
    // Two battles from the same seed: one is played by the rules at once, the other frame by
    // frame. Both must go through the same openings, or their streams part.
    Field atOnce(seed);
    Field stepped(seed);
    BattleDriver driver(atOnce.b());
    int turns = 0;
    for (; turns < 30; ++turns) {
      SCOPED_TRACE(turns);
      const bool opens = atOnce.OpenEnemyOnlyTurn();
      ASSERT_EQ(stepped.OpenEnemyOnlyTurn(), opens);
      if (!opens) break;
      driver.PlayEnemyTurn();
      // Every later check reads a finished turn, so one that does not end stops the test here.
      ASSERT_TRUE(Play(stepped));
      EXPECT_EQ(ShownOf(stepped.b()), ShownOf(atOnce.b()));
      EXPECT_EQ(stepped.b().errEnemy, 0);
      EXPECT_EQ(atOnce.b().errEnemy, 0);

      const bool partyStands =
          std::ranges::any_of(stepped.b().player, [](const Friends* member) { return member->Stands(false); });
      const bool waveStands =
          std::ranges::any_of(stepped.b().emyWave, [](const Enemy* enemy) { return enemy->Stands(false); });
      // The party is looked at first: once it is down, the continue offer is expected whether or
      // not the wave still stands.
      if (!partyStands) {
        EXPECT_EQ(stepped.state.continueStep, 1);
        break;
      }
      EXPECT_EQ(stepped.state.machine.step, waveStands ? STEP::CommandSelect : STEP::WaveClear);
      if (!waveStands) break;
    }
    // A break leaves the count as it is, so a battle that ends in its third turn gives 2. This
    // keeps a seed from passing after hardly any play.
    EXPECT_GE(turns, 2);
  }
}

TEST_F(EnemyTurnTest, HandsOverByWhoIsLeftStanding) {
  struct Case {
    const char* name;
    bool partyDown;
    bool waveDown;
    bool training;
    STEP step;
    int continueStep;
  };
  const Case cases[] = {
      {"both stand", false, false, false, STEP::CommandSelect, 0},
      {"the wave is down", false, true, false, STEP::WaveClear, 0},
      {"the wave is down in training", false, true, true, STEP::CommandSelect, 0},
      {"the party is down", true, false, false, STEP::EnemyTurn, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field field(4);
    Battle& b = field.b();
    // The turn opens while everyone still stands; the falls come after, so only the hand-over can
    // answer to them.
    ASSERT_TRUE(field.OpenEnemyOnlyTurn());
    b.trainingBattle = c.training;
    // One below escapeHp is down, and both HP values are set so that the shown and the planned
    // state agree.
    auto fell = [](Chara* chr) { chr->nowHp = chr->newHp = chr->escapeHp - 1; };
    if (c.partyDown) std::ranges::for_each(b.player, fell);
    if (c.waveDown) std::ranges::for_each(b.emyWave, fell);
    // The falls are settled before the first frame, so the turn starts with them already in
    // effect.
    SettleFighters(b);
    ASSERT_TRUE(Play(field));
    EXPECT_EQ(field.state.machine.step, c.step);
    EXPECT_EQ(field.state.continueStep, c.continueStep);
    EXPECT_EQ(b.errEnemy, 0);
  }
}

TEST_F(EnemyTurnTest, APoisonTickWaitsForTheCameraAndHidesTheParty) {
  Field field(4);
  Battle& b = field.b();
  ASSERT_TRUE(field.OpenEnemyOnlyTurn());
  // Every enemy is poisoned, in both generations, and no command is left to play.
  for (Enemy* enemy : b.emyWave) {
    // Each generation gets a buff object of its own, so a change to one does not reach the other.
    for (const bool nb : {false, true}) {
      enemy->Buffs(nb).push_back(Share(
          Buff{.buffType = BuffType::POISON, .rate = 1, .turn = 6, .chrTyp = CharaDef::Type::FRIENDS, .chrIdx = 0}));
    }
  }
  StepState& machine = field.state.machine;
  machine.Enter(STEP::EnemyTurn);
  auto frame = [&] {
    RunFrames();
    const StepState before = machine;
    machine.timer -= TimeManager::DeltaTime();
    field.turn.RunStep(machine.step);
    FinishStepFrame(before, machine);
    SettleFighters(b);
  };
  for (int i = 0; i < kMostFrames && machine.subStep != SUBSTEP::Poison; ++i) frame();
  ASSERT_EQ(machine.subStep, SUBSTEP::Poison);
  // Read only now, since HP may have changed earlier in the turn; the checks below are about the
  // tick alone.
  const int hp = b.emyWave[0]->nowHp;
  // The camera is on its way to the poisoned: the tick waits for it.
  field.state.cameraRatio = 0;
  frame();
  EXPECT_EQ(field.state.reqCamera, CameraType::EnemyPoison);
  // With the ratio held at 0, eleven frames in all pass without the tick.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(b.emyWave[0]->nowHp, hp);
  field.state.cameraRatio = 1;
  // A single frame with the ratio at 1 is enough for the tick to land.
  frame();
  EXPECT_LT(b.emyWave[0]->nowHp, hp);
  // The rest of the turn plays out, and as both sides still stand it has to end in the choice of
  // commands.
  for (int i = 0; i < kMostFrames && machine.step == STEP::EnemyTurn && field.state.continueStep == 0; ++i) frame();
  EXPECT_EQ(machine.step, STEP::CommandSelect);
  EXPECT_EQ(b.errEnemy, 0);
}

}  // namespace
}  // namespace battle
