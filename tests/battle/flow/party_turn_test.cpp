// A party's turn stepped frame by frame, without a screen, against the rules played at once: on the same stream both
// end in the same state, turn after turn, and the shown state keeps up with the worked-out one.
#include "battle/flow/turns/party_turn.h"

#include <gtest/gtest.h>

#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/turns/waves.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "core/time/time_manager.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"
#include "tests/support/engine/scene/world_test.h"

namespace battle {
namespace {

constexpr int kTurns = 4;
// Ten minutes at 30 frames a second: a turn that takes longer waits for ever.
constexpr int kMostFrames = 30 * 600;

// What must agree between the two battles after a turn.
struct Shown {
  std::vector<int> hp;
  std::vector<int> newHp;
  std::vector<int> kp;
  std::vector<int> inBack;
  std::vector<std::vector<BuffType>> buffs;
  std::vector<int> counts;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  const auto list = [out](const char* name, const std::vector<int>& values) {
    *out << "\n  " << name << ":";
    for (const int value : values) *out << " " << value;
  };
  list("hp", shown.hp);
  list("newHp", shown.newHp);
  list("kp", shown.kp);
  list("inBack", shown.inBack);
  list("counts", shown.counts);
  *out << "\n  buffs:";
  for (const std::vector<BuffType>& types : shown.buffs) {
    *out << " [";
    for (const BuffType type : types) *out << " " << EnumName(type);
    *out << " ]";
  }
}

Shown ShownOf(Battle& b) {
  Shown shown;
  b.ForEachChara([&shown](const Chara& chr) {
    shown.hp.push_back(chr.nowHp);
    shown.newHp.push_back(chr.newHp);
    shown.kp.push_back(chr.nowKp);
    shown.inBack.push_back(chr.AsFriends() ? chr.AsFriends()->inBack : 0);
    std::vector<BuffType>& types = shown.buffs.emplace_back();
    for (const Shared<Buff>& buff : chr.buff) types.push_back(buff->buffType);
  });
  shown.counts = {b.errPlayer,       b.errEnemy,         b.errVersus,       b.maxChain,  b.chainExec,
                  b.artsCount,       b.addAction,        b.addActionVersus, b.wildPower, b.wildPowerVersus,
                  b.giveupPlayer,    b.giveupVersus,     b.plyCmdCtr,       b.vssCmdCtr, b.lastDamageFriends,
                  Count(b.bleedChr), Count(b.burnedChr), b.turnCount};
  // The next draws tell whether both drew as often.
  shown.counts.push_back(b.random.Range(0, 1 << 30));
  return shown;
}

// When a chained member may start: `nextActionTime` into the last member's action, which walks back for
// `retreatTime`.
struct Timing {
  float nextActionTime = 0;
  float retreatTime = 0;
};
// Each member waits for the last one's end, or starts while the last one walks back, once its hits are in.
constexpr Timing kTimings[] = {{.nextActionTime = 100}, {.nextActionTime = 0.5F, .retreatTime = 1.5F}};

void Time(Battle& b, Timing timing) {
  std::vector<CharaStaticAction*> actions;
  const auto note = [&actions](const Shared<CharaStaticAction>& act) {
    if (act) actions.push_back(act.Get());
  };
  b.ForEachChara([&note](Chara& chr) {
    note(chr.arts);
    note(chr.specialAttack);
    for (const EnemyAttackData::Param& attack : chr.normalAttack) note(attack.param);
  });
  for (Friends* member : b.versus) note(member->arts);
  for (CharaStaticAction* act : actions) {
    act->motionParam.nextActionTime = timing.nextActionTime;
    act->motionParam.retreatTime = timing.retreatTime;
  }
}

// Turns the enemies of a hand-built battle into an opponent's party of three.
void MakeVersus(Battle& b) {
  b.enemy.clear();
  b.pvpBattle = true;
  for (int k = 0; k < 3; ++k) {
    const Friends& model = *b.player[static_cast<std::size_t>(k) + 1];
    Friends& rival = b.NewChara<Friends>();
    rival.idx = k;
    rival.number = k + 1;
    rival.type = CharaDef::Type::INVALID;
    rival.charaName = "對手";
    rival.attribute = model.attribute;
    rival.attributeMask = model.attributeMask;
    rival.maxHp = rival.nowHp = rival.newHp = 3500;
    rival.atkPwr = 850;
    rival.defPwr = 450;
    rival.maxKp = 100;
    rival.artsLevel = 1;
    rival.wildPoint = 3;
    rival.arts = model.arts;
    rival.normalAttack = model.normalAttack;
    rival.specialAttack = model.specialAttack;
    rival.waitAction = model.waitAction;
    rival.isWaitAct = true;
    rival.basPos = rival.pos = {-3.0F + 3 * static_cast<float>(k), 0, enemyBasePos};
    for (int c = 0; c < 5; ++c) {
      b.vdsCard.push_back(Share(CardInfo{.cid = k * 100 + c, .card = {CharaDef::OrderCardType(1 + (k + c) % 3), 15}}));
    }
    b.versus.push_back(&rival);
  }
}

// Every seed with every timing.
std::vector<std::pair<std::uint64_t, Timing>> Cases(std::initializer_list<std::uint64_t> seeds) {
  std::vector<std::pair<std::uint64_t, Timing>> cases;
  for (const Timing& timing : kTimings) {
    for (const std::uint64_t seed : seeds) cases.emplace_back(seed, timing);
  }
  return cases;
}

class PartyTurnTest : public WorldTest {
 protected:
  struct Played {
    Played(std::uint64_t seed, Presenter& view, bool versus, Timing timing)
        : random(seed), battle(std::make_unique<Battle>(random, view)), b(*battle) {
      const HandBuiltBattle built(b);
      if (versus) MakeVersus(b);
      Time(b, timing);
      // Everyone starts with full MP, so that arts are played from the first turn on.
      b.ForEachChara([](Chara& chr) { chr.nowKp = chr.newKp = chr.maxKp; });
      InitWave(b, 1);
      StartGame(b, 0);
      StartWave(b);
    }
    SeededRandom random;
    // The scene's battle goes to the shared state, as the scene's enable puts it there.
    std::unique_ptr<Battle> battle;
    Battle& b;
    BattleDriver driver{b};
  };

  ~PartyTurnTest() override { state.battle.reset(); }

  void Start(std::uint64_t seed, bool versus, Timing timing) {
    state.battle.reset();
    scene.emplace(seed, state.view, versus, timing);
    rules.emplace(seed, silent, versus, timing);
    state.battle = std::move(scene->battle);
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    state.fighters.Reset();
    timeline.OnEnableScene();
  }
  Battle& b() { return scene->b; }

  // The opening of a turn and the choice of its cards, the same on both.
  bool OpenTurns() {
    for (Played* played : {&*scene, &*rules}) {
      ReadyTurn(played->b);
      if (OpenTurn(played->b, {}) != TurnOutcome::kTurnStarts) return false;
      DealCards(played->b);
      StartTurnEffects(played->b);
      ShareWildPower(played->b);
      played->driver.ChooseCards();
    }
    return true;
  }

  // The scene's frames of one step, in the scene's order: the timer, the step, the early victory, the machine's
  // bookkeeping, then the field's upkeep, which shows falls and rises once their motions have played.
  void PlaySteps(STEP step) {
    state.machine.Enter(step);
    for (int frame = 0; frame < kMostFrames && state.machine.step == step; ++frame) {
      RunFrames();
      const StepState before = state.machine;
      state.machine.timer -= TimeManager::DeltaTime();
      turn.RunStep(step);
      if (ChecksEarlyVictory(state.machine, b().trainingBattle) && IsEarlyVictory(b())) {
        state.machine.step = STEP::GameClear;
      }
      FinishStepFrame(before, state.machine);
      SettleFighters(b());
      ASSERT_EQ(state.continueStep, 0) << "the party fell in its own turn";
    }
    ASSERT_NE(state.machine.step, step) << EnumName(state.machine.subStep) << " " << state.machine.stepCtr;
  }

  Presenter silent;
  BattleSceneState state;
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  HitTimeline timeline{state, camera, upkeep};
  TurnDisplay display;
  PartyTurn turn{state, timeline, display};
  std::optional<Played> scene;
  std::optional<Played> rules;
};

TEST_F(PartyTurnTest, ThePlayersTurnEndsWhereTheRulesPlayedAtOnceEnd) {
  for (const auto& [seed, timing] : Cases({1U, 2U, 3U, 4U, 5U})) {
    SCOPED_TRACE(seed);
    SCOPED_TRACE(timing.nextActionTime);
    Start(seed, false, timing);
    for (int t = 0; t < kTurns && OpenTurns(); ++t) {
      SCOPED_TRACE(t);
      ASSERT_NO_FATAL_FAILURE(PlaySteps(STEP::PlayerTurn));
      rules->driver.PlayPlayerTurn();
      EXPECT_EQ(b().errPlayer, 0);
      ASSERT_EQ(ShownOf(b()), ShownOf(rules->b));
      if (state.machine.step == STEP::GameClear) break;
      EXPECT_EQ(state.machine.step, STEP::EnemyTurn);
      scene->driver.PlayEnemyTurn();
      rules->driver.PlayEnemyTurn();
    }
  }
}

// What the end report and the battle missions take of a battle's chains and arts.
std::vector<int> ReportedCounts(const Battle& b) {
  return {b.maxChain, b.maxChainBeat, b.maxChainAction, b.maxChainTry, b.chainExec, b.artsCount};
}

// The opponent's chains and arts leave the counts of the end report and of the battle missions where the party's turn
// left them.
TEST_F(PartyTurnTest, TheOpponentsTurnEndsWhereTheRulesPlayedAtOnceEnd) {
  int opponentsChains = 0;
  int opponentsArts = 0;
  for (const auto& [seed, timing] : Cases({1U, 2U, 3U})) {
    SCOPED_TRACE(seed);
    SCOPED_TRACE(timing.nextActionTime);
    Start(seed, true, timing);
    for (int t = 0; t < kTurns && OpenTurns(); ++t) {
      SCOPED_TRACE(t);
      ASSERT_NO_FATAL_FAILURE(PlaySteps(STEP::PlayerTurn));
      rules->driver.PlayPlayerTurn();
      ASSERT_EQ(ShownOf(b()), ShownOf(rules->b));
      if (state.machine.step == STEP::GameClear) break;
      ASSERT_EQ(state.machine.step, STEP::VersusTurn);
      const std::vector<int> reported = ReportedCounts(b());
      ASSERT_NO_FATAL_FAILURE(PlaySteps(STEP::VersusTurn));
      rules->driver.PlayVersusTurn();
      EXPECT_EQ(b().errPlayer + b().errVersus, 0);
      ASSERT_EQ(ShownOf(b()), ShownOf(rules->b));
      EXPECT_EQ(ReportedCounts(b()), reported);
      // The commands that the opponent chose as its turn opened, and played.
      for (const Shared<FriendsCommand>& cmd : b().vssCmd) {
        opponentsChains += cmd->chain < 0 && !cmd->chainLst.empty() ? 1 : 0;
        opponentsArts += cmd->arts >= 1 ? 1 : 0;
      }
      if (state.machine.step != STEP::CommandSelect) break;
    }
  }
  EXPECT_GT(opponentsChains, 0) << "the opponent played no chain";
  EXPECT_GT(opponentsArts, 0) << "the opponent played no arts";
}

// A display that notes what the turn asked of it, and whose player's lines stay queued for some frames.
class NotingDisplay final : public TurnDisplay {
 public:
  bool PlayerLinesPending() override {
    ++linesAsked;
    return linesPending-- > 0;
  }
  void StartTickle() override { ++tickles; }
  void ShowTickleResult(const TurnSide& /*side*/, bool tickled) override { results.push_back(tickled); }
  void LoadProduction(const TurnSide& /*side*/, const FriendsCommand& /*cmd*/) override { ++productions; }
  void ShowTurnBanner(int /*turn*/, const std::string& caption, const TurnBanner& banner) override {
    captions.push_back(caption);
    banners.push_back(banner);
  }

  int linesPending = 0;
  int linesAsked = 0;
  int tickles = 0;
  int productions = 0;
  std::vector<bool> results;
  std::vector<std::string> captions;
  std::vector<TurnBanner> banners;
};

class PartyTurnSteps : public PartyTurnTest {
 protected:
  PartyTurnSteps() { Start(1, false, kTimings[0]); }

  // Frames of the turn until `done`, at most `most`; how many it took.
  template <class Done>
  int FramesUntil(Done done, int most = kMostFrames) {
    for (int frame = 0; frame < most; ++frame) {
      if (done()) return frame;
      RunFrames();
      const StepState before = state.machine;
      state.machine.timer -= TimeManager::DeltaTime();
      steps.RunStep(state.machine.step);
      FinishStepFrame(before, state.machine);
    }
    return most;
  }

  NotingDisplay noting;
  PartyTurn steps{state, timeline, noting};
};

TEST_F(PartyTurnSteps, ThePlayersTurnWaitsForThePlayersLines) {
  ASSERT_TRUE(OpenTurns());
  noting.linesPending = 5;
  state.machine.Enter(STEP::PlayerTurn);
  const int frames = FramesUntil([this] { return state.machine.subStep != SUBSTEP::Init; });
  // The lines are asked for in every frame of the wait; the turn goes on once they have gone.
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(noting.linesAsked, 6);
  EXPECT_EQ(state.machine.subStep, SUBSTEP::SetUp);
}

TEST_F(PartyTurnSteps, ATickledArtsIsLostAfterTheLaughAndAResistedOnePlaysItsProduction) {
  b().battleParam.enemySideTickling.mpDecreaseRate = 50;
  struct Case {
    int tickle;
    int kpLeft;
    int played;
    SUBSTEP next;
  };
  // A tickled member pays half its gauge and loses the arts; one who resisted pays it all and plays it.
  const Case cases[] = {{1, 50, 0, SUBSTEP::Prepare}, {-1, 0, 1, SUBSTEP::Attack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickle);
    Friends& member = *b().player[0];
    member.nowKp = member.maxKp;
    auto cmd = Share(FriendsCommand{});
    cmd->chara = &member;
    cmd->arts = 1;
    cmd->tickle = c.tickle;
    cmd->actParam = Share(CharaStaticAction{.authParam = {.authName = "AT@AT_ART_CH_0001_"}});
    b().plyCmd = {cmd};
    b().plyCmdCtr = 0;
    noting.results.clear();
    noting.productions = 0;
    state.machine = {.step = STEP::PlayerTurn, .subStep = SUBSTEP::Arts};
    const int frames = FramesUntil([this] { return state.machine.subStep != SUBSTEP::Arts; });
    EXPECT_EQ(state.machine.subStep, c.next);
    EXPECT_EQ(member.nowKp, c.kpLeft);
    EXPECT_EQ(noting.results, std::vector<bool>{c.tickle > 0});
    EXPECT_EQ(noting.productions, c.played);
    EXPECT_EQ(b().plyCmdCtr, c.tickle > 0 ? 1 : 0);
    // The result stays for at least two seconds.
    EXPECT_GE(frames, 60);
    EXPECT_EQ(timeline.StepOf(*cmd), CMDSTEP::None);
  }
}

TEST_F(PartyTurnSteps, TheOpponentOfATacticsDuelOpensEachPairOfTurnsAndEndsTheDuelAtItsLimit) {
  struct Case {
    int turnCount;
    std::int64_t playerScore;
    std::int64_t versusScore;
    STEP step;
  };
  // Below the limit the turn is counted and its banner holds the opponent for 1.5 s; at the limit the duel is
  // judged, a tie being the player's win.
  const Case cases[] = {{1, 0, 0, STEP::VersusTurn}, {3, 5, 5, STEP::GameClear}, {3, 4, 5, STEP::GameLose}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turnCount);
    Start(1, true, kTimings[0]);
    noting.captions.clear();
    noting.banners.clear();
    state.resultArgs->battleArgs.pvpTraining = 3;
    b().pvpTraining = -1;
    b().turnCount = c.turnCount;
    b().pvpTrainingScorePlayer = c.playerScore;
    b().pvpTrainingScoreVersus = c.versusScore;
    state.machine.Enter(STEP::VersusTurn);
    const int frames = FramesUntil(
        [this] { return state.machine.step != STEP::VersusTurn || state.machine.subStep != SUBSTEP::Init; });
    EXPECT_EQ(state.machine.step, c.step);
    if (c.step != STEP::VersusTurn) {
      EXPECT_TRUE(noting.captions.empty());
      EXPECT_EQ(b().turnCount, 3);
      continue;
    }
    EXPECT_EQ(state.machine.subStep, SUBSTEP::SetUp);
    EXPECT_EQ(b().turnCount, 2);
    EXPECT_EQ(noting.captions, std::vector<std::string>{"回合 2/3"});
    EXPECT_EQ(noting.banners, std::vector<TurnBanner>{{.first = 2}});
    EXPECT_GE(frames, 45);
    EXPECT_LE(frames, 47);
  }
}

}  // namespace
}  // namespace battle
