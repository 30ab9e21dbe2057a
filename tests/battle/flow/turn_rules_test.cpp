// The rules of a party's turn on the screen, on cases worked out by hand.
#include "battle/flow/turns/turn_rules.h"

#include <gtest/gtest.h>

#include "battle/rules/buffs/buffs.h"
#include "tests/support/battle/rules/hand_built_battle.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;
using ActKey = CharaMotionDefine::ActKey;

// These tests pin the small decisions that steer a turn on the screen: camera, row steps,
// counters, the next sub-step, chain texts and where a turn ends. The rules under test take plain
// facts, or a battle built in the test, and return a value, so no turn has to be played to check
// them. Most tests walk a table and print the row's inputs on failure. Where the two sides differ,
// the same rule is called with kPlayerSide and kVersusSide.
TEST(TurnRules, TheBattleCameraFollowsTheFirstCardUnlessAHugeEnemyStands) {
  Enemy huge;
  huge.huge = 1;
  huge.height = 4;
  struct Case {
    CardType card;
    const Enemy* huge;
    BattleCameraSetting expected;
  };
  // A missing first card, INVALID, gets the same camera as BEAT. Rows without a huge enemy name
  // neither fov nor pos, so they also require that the result leaves both at the struct's
  // defaults.
  const Case cases[] = {
      {CardType::BEAT, nullptr, {.cameraBattle = 0, .angle = 60, .speed = 6}},
      {CardType::INVALID, nullptr, {.cameraBattle = 0, .angle = 60, .speed = 6}},
      {CardType::ACTION, nullptr, {.cameraBattle = 1, .angle = 135, .speed = -6}},
      {CardType::TRY, nullptr, {.cameraBattle = 2, .angle = 45, .speed = 6}},
      // A huge boss overrides the card: angle 90, speed -9, a field of view of 45 and a camera at its height.
      {CardType::ACTION, &huge, {.cameraBattle = 3, .angle = 90, .speed = -9, .fov = 45, .pos = {0, 4, -4}}},
  };
  for (const Case& c : cases) {
    const BattleCameraSetting got = BattleCameraOf(c.card, c.huge);
    EXPECT_EQ(got.cameraBattle, c.expected.cameraBattle) << EnumName(c.card);
    EXPECT_FLOAT_EQ(got.angle, c.expected.angle) << EnumName(c.card);
    EXPECT_FLOAT_EQ(got.speed, c.expected.speed) << EnumName(c.card);
    EXPECT_FLOAT_EQ(got.fov, c.expected.fov) << EnumName(c.card);
    EXPECT_EQ(got.pos, c.expected.pos) << EnumName(c.card);
  }
}

TEST(TurnRules, TheHugeEnemyIsTheBossWhenItIsHugeElseTheFirstHugeOne) {
  SeededRandom random(1);
  Presenter silent;
  Battle b(random, silent);
  Enemy& first = b.NewChara<Enemy>();
  Enemy& boss = b.NewChara<Enemy>();
  Enemy& last = b.NewChara<Enemy>();
  // The order matters: the search for a huge enemy follows this list, and b.boss is a place in it
  // counted from 0, so 1 means the middle enemy.
  b.emyWave = {&first, &boss, &last};
  // With nobody huge the result is null, which is also what BattleCameraOf takes to mean that the
  // card decides.
  EXPECT_EQ(HugeEnemyOf(b), nullptr);
  last.huge = 1;
  EXPECT_EQ(HugeEnemyOf(b), &last);
  b.boss = 1;
  EXPECT_EQ(HugeEnemyOf(b), &last) << "a boss that is not huge is passed over";
  boss.huge = 1;
  EXPECT_EQ(HugeEnemyOf(b), &boss);
}

TEST(TurnRules, AFighterStepsToItsWantedRowAndStandsAtItsDepth) {
  struct Case {
    int nowBack;
    int inBack;
    ActKey step;
  };
  // A fighter not yet in a row, -1, plays FRONT_STEP whichever row it wants. A wanted row of -1
  // acts like the front one: from row 1 it steps forward, from row 0 it stays.
  const Case cases[] = {
      {-1, 0, ActKey::FRONT_STEP}, {-1, 1, ActKey::FRONT_STEP}, {0, 1, ActKey::BACK_STEP}, {1, 0, ActKey::FRONT_STEP},
      {1, -1, ActKey::FRONT_STEP}, {0, 0, ActKey::INVALID},     {1, 1, ActKey::INVALID},   {0, -1, ActKey::INVALID},
  };
  for (const Case& c : cases) EXPECT_EQ(RowStepOf(c.nowBack, c.inBack), c.step) << c.nowBack << " " << c.inBack;

  // The two sides mirror each other around 0: the front row stands 3 away and the back row 1.5
  // further out.
  EXPECT_FLOAT_EQ(RowDepth(kPlayerSide, 0), -3);
  EXPECT_FLOAT_EQ(RowDepth(kPlayerSide, 1), -4.5F);
  EXPECT_FLOAT_EQ(RowDepth(kVersusSide, 0), 3);
  EXPECT_FLOAT_EQ(RowDepth(kVersusSide, 1), 4.5F);
  // The step lasts 0.3 s: from where it stood at its start to its row at its end, and no further.
  EXPECT_FLOAT_EQ(SteppingDepth(3, 4.5F, 0.3F), 3);
  // The last argument is the time left, not the time passed. With 0.15 of 0.3 s left half the way
  // is done: 3 + 0.5 * 1.5 = 3.75. Times outside the step, -0.1 and 0.5, are held to its end and
  // its start.
  EXPECT_FLOAT_EQ(SteppingDepth(3, 4.5F, 0.15F), 3.75F);
  EXPECT_FLOAT_EQ(SteppingDepth(3, 4.5F, -0.1F), 4.5F);
  EXPECT_FLOAT_EQ(SteppingDepth(3, 4.5F, 0.5F), 3);
}

TEST(TurnRules, TheWildPowerCountsUpInAboutASecondAndAtLeastOneAFrame) {
  struct Case {
    int shown;
    int wildPower;
    int wildPowerBF;
    float delta;
    bool turnRuns;
    int next;
  };
  // Ten of wildPower make one shown unit, so 3000 counts up to 300, by 10 a frame at 30 frames a
  // second. From 295 that would give 305, which is held at 300. When the turn does not run there
  // is no counting: 5 jumps straight to 300.
  const Case cases[] = {
      {0, 300, 0, 1 / 30.0F, true, 1},    // 30 in a second: one a frame
      {0, 3000, 0, 1 / 30.0F, true, 10},  // 300 in a second
      {295, 3000, 0, 1 / 30.0F, true, 300},
      {20, 300, 20, 1 / 30.0F, true, 21},  // less than one a frame is still one
      {5, 3000, 0, 1 / 30.0F, false, 300},
      {0, 9, 0, 1 / 30.0F, true, 0},  // below one shown unit there is nothing to count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildPowerShown(c.shown, c.wildPower, c.wildPowerBF, c.delta, c.turnRuns), c.next)
        << c.shown << " of " << c.wildPower;
  }
}

TEST(TurnRules, ACommandIsPlayedByItsChainItsArtsOrItsAttack) {
  auto head = Share(FriendsCommand{});
  head->chain = -2;
  // The filled list is what makes this command a head. A chain of -2 is not enough: unlisted has
  // the same value with an empty list and is played as a plain attack.
  head->chainLst.push_back(head.Pointer());
  FriendsCommand unlisted;
  unlisted.chain = -2;
  FriendsCommand arts;
  arts.arts = 1;
  // A chain of 1 brings no banner, so this command goes to its arts; any of the arts values tried
  // here, 1 or 2, counts as having one.
  FriendsCommand member;
  member.chain = 1;
  member.arts = 2;
  EXPECT_EQ(PlaySubStepOf(*head), SUBSTEP::Chain);
  head->arts = 1;
  EXPECT_EQ(PlaySubStepOf(*head), SUBSTEP::Chain) << "a chain's head plays its banner before its arts";
  EXPECT_EQ(PlaySubStepOf(unlisted), SUBSTEP::Attack);
  EXPECT_EQ(PlaySubStepOf(arts), SUBSTEP::Arts);
  EXPECT_EQ(PlaySubStepOf(member), SUBSTEP::Arts);
  EXPECT_EQ(PlaySubStepOf(FriendsCommand{}), SUBSTEP::Attack);
}

TEST(TurnRules, PrepareStartsTheNextCommandOrEndsOnceEveryActionIsOver) {
  struct Case {
    PrepareFacts facts;
    PrepareChoice choice;
  };
  // A fallen party comes first, even with a command and a target left. A command with a target
  // then starts whether or not the earlier actions are over. If either is missing, actionsOver
  // decides between ending and waiting, so the turn does not end in the middle of an action.
  const Case cases[] = {
      {{.partyDown = true, .commandLeft = true, .target = true}, PrepareChoice::kContinueOffer},
      {{.commandLeft = true, .target = true}, PrepareChoice::kStart},
      {{.commandLeft = true, .target = true, .actionsOver = true}, PrepareChoice::kStart},
      {{.commandLeft = true, .target = false, .actionsOver = true}, PrepareChoice::kEnd},
      {{.commandLeft = true, .target = false, .actionsOver = false}, PrepareChoice::kWait},
      {{.commandLeft = false, .target = true, .actionsOver = true}, PrepareChoice::kEnd},
      {{.commandLeft = false, .target = true, .actionsOver = false}, PrepareChoice::kWait},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrepareChoiceOf(c.facts), c.choice)
        << c.facts.partyDown << c.facts.commandLeft << c.facts.target << c.facts.actionsOver;
  }
}

TEST(TurnRules, TheChainBannerTellsWhatTheChainAdds) {
  SeededRandom random(1);
  Presenter silent;
  Battle b(random, silent);
  b.battleParam = HandBuiltBattle::Tuning();
  // chainBeat 0, 20, 35, 50, 70; chainAction 0, 8, 14, 20, 28; chainTry 0, 100, 200, 300, 450.
  struct Case {
    // The side is part of the case because the labels differ: for ACTION the party's text writes
    // MP in half-width letters and the opponent's in full-width ones.
    const TurnSide* side;
    CardType card;
    int n;
    ChainOption option;
  };
  // The chain length n picks the nth tuning entry, counted from 1. BEAT at 3 reads 35 and shows a
  // factor of 1 + 35 / 100 = 1.35; ACTION at 3 reads 14 and shows it as it is; TRY at 5 reads 450
  // and shows a tenth of it, 45.
  const Case cases[] = {
      {&kPlayerSide, CardType::BEAT, 2, {3, "傷害", "<size=32>1.2</size>倍"}},
      {&kPlayerSide, CardType::BEAT, 3, {3, "傷害", "<size=32>1.35</size>倍"}},
      {&kVersusSide, CardType::BEAT, 5, {3, "傷害", "<size=32>1.7</size>倍"}},
      {&kPlayerSide, CardType::ACTION, 3, {1, "獲得MP", "<size=32>+14</size>"}},
      {&kVersusSide, CardType::ACTION, 3, {1, "獲得ＭＰ", "<size=32>+14</size>"}},
      {&kPlayerSide, CardType::TRY, 5, {2, "氣力值蓄力", "<size=32>+45</size>"}},
      {&kVersusSide, CardType::INVALID, 2, {1, "傷害", "<size=32>3.3</size>倍"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChainOptionOf(*c.side, c.card, c.n, b), c.option) << EnumName(c.card) << " " << c.n;
  }
  // The percentage is added to 1 and closing zeros are dropped, so 30 reads 1.3 rather than 1.30,
  // while the inner zero of 1.05 has to stay.
  EXPECT_EQ(DamageFactorText(25), "1.25");
  EXPECT_EQ(DamageFactorText(30), "1.3");
  EXPECT_EQ(DamageFactorText(5), "1.05");
  EXPECT_EQ(ChainClipName(3), "CHAIN_03");
  EXPECT_EQ(ChainClipName(5), "CHAIN_05");
  // The special sound belongs to a chain of five; four still has the common one.
  EXPECT_EQ(ChainStartSound(4), "prd_se_chain_start");
  EXPECT_EQ(ChainStartSound(5), "prd_se_five_chain_start");
  // The first argument is the place counted from 0, the second the number of views sharing the
  // width. Place 2 of 4 starts at 2 / 4 = 0.5 and is 1 / 4 = 0.25 wide; the vertical values do not
  // depend on either.
  EXPECT_EQ(ChainViewRect(0, 2), (ViewRect{0, -0.1F, 0.5F, 1.1F}));
  EXPECT_EQ(ChainViewRect(2, 4), (ViewRect{0.5F, -0.1F, 0.25F, 1.1F}));
}

TEST(TurnRules, AnArtsWithoutAProductionGoesStraightToItsAttackEvenWhenTickled) {
  struct Case {
    bool production;
    bool superSpeed;
    int tickle;
    ArtsPhase phase;
  };
  // A missing production or super speed decides before the tickle is looked at. After that any
  // nonzero tickle, 1 or -1, goes to TickleStart, and only 0 goes straight to loading.
  const Case cases[] = {
      {false, false, 1, ArtsPhase::Start},       {true, true, -1, ArtsPhase::Start},
      {true, false, 0, ArtsPhase::Load},         {true, false, 1, ArtsPhase::TickleStart},
      {true, false, -1, ArtsPhase::TickleStart},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArtsStartOf(c.production, c.superSpeed, c.tickle), c.phase) << c.production << c.superSpeed << c.tickle;
  }
  EXPECT_EQ(LaughOf(0), ActKey::LAUGH);
  EXPECT_EQ(LaughOf(1), ActKey::LAUGH_SHORT);
  // The voice time belongs to the laugh that LaughOf chose, so the two have to be changed
  // together: 5 s for the long one, 3 s for the short.
  EXPECT_FLOAT_EQ(LaughVoiceTime(ActKey::LAUGH), 5);
  EXPECT_FLOAT_EQ(LaughVoiceTime(ActKey::LAUGH_SHORT), 3);
  // A time of 0 still leaves the result on screen for 2 s; the longer 3.2 s is taken as given.
  EXPECT_FLOAT_EQ(TickleResultTime(0), 2);
  EXPECT_FLOAT_EQ(TickleResultTime(3.2F), 3.2F);
  // The result sounds are swapped between the sides: the party hears its own failure.
  EXPECT_EQ(kPlayerSide.tickledSound, "prd_se_tickle_fail");
  EXPECT_EQ(kVersusSide.tickledSound, "prd_se_tickle_success");
}

TEST(TurnRules, ACommandEndsAtItsEndOrOnceAChainedNextCanStart) {
  struct Case {
    CommandEndFacts facts;
    bool player;
    bool versus;
  };
  // These rows lean on the defaults: hitsLanded and reflectEmpty have to start true, or the third
  // row, which names neither, would not finish. Reaching nextActionTime exactly is enough, so 1.2
  // passes and 1.1 does not, and without a chained next command even 3 s do not end it.
  const Case cases[] = {
      {{.ended = true}, true, true},
      {{.ended = false}, false, false},
      // A chained next command starts once the motion has come to its next-action time...
      {{.nextChained = true, .actTim = 1.2F, .nextActionTime = 1.2F}, true, true},
      {{.nextChained = true, .actTim = 1.1F, .nextActionTime = 1.2F}, false, false},
      {{.nextChained = false, .actTim = 3, .nextActionTime = 1.2F}, false, false},
      // ...and every hit of its own is in, since the next asks whether anyone is left from what has landed...
      {{.nextChained = true, .actTim = 3, .nextActionTime = 1.2F, .hitsLanded = false}, false, false},
      // ...unless reflections are pending before the retreat.
      {{.reflectEmpty = false, .nextChained = true, .actTim = 3, .nextActionTime = 1}, false, false},
      {{.retreated = true, .reflectEmpty = false, .nextChained = true, .actTim = 3, .nextActionTime = 1}, true, true},
      // Only the party waits for a huge enemy's fall.
      {{.ended = true, .hugeFalling = true}, false, true},
  };
  for (const Case& c : cases) {
    // Every row is put to both sides, though only the last one expects them to differ; the others
    // guard against a rule meant for one side reaching the other.
    EXPECT_EQ(CommandFinished(kPlayerSide, c.facts), c.player) << c.facts.actTim;
    EXPECT_EQ(CommandFinished(kVersusSide, c.facts), c.versus) << c.facts.actTim;
  }
}

TEST(TurnRules, ATickMovesTheCameraOnceAndIsSkippedWhenNobodyTakesIt) {
  // When nobody takes the tick, skipTo holds the sub-step passed in, so the caller can move on
  // without a camera move or a wait.
  const TickEntry none = TickEntryOf(false, false, SUBSTEP::Bleed);
  EXPECT_EQ(none.skipTo, SUBSTEP::Bleed);
  const TickEntry first = TickEntryOf(true, false, SUBSTEP::Burned);
  // An empty skipTo means that the tick is played, and only then do the camera and the timer
  // count.
  EXPECT_FALSE(first.skipTo);
  EXPECT_TRUE(first.moveCamera);
  // The tick that moves the camera lasts 2.5 s, half a second longer than one played with the
  // camera already in place.
  EXPECT_FLOAT_EQ(first.timer, 2.5F);
  const TickEntry inPlace = TickEntryOf(true, true, SUBSTEP::Burned);
  EXPECT_FALSE(inPlace.moveCamera);
  EXPECT_FLOAT_EQ(inPlace.timer, 2);
}

TEST(TurnRules, TheTurnEndsInTheOpponentsTurnOrTheNextChoiceOrTheWavesClear) {
  EXPECT_EQ(PlayerTurnEndOf(false, false), TurnEndChoice{.step = STEP::EnemyTurn});
  // Either flag alone hands the turn to VersusTurn; EnemyTurn needs both to be false.
  EXPECT_EQ(PlayerTurnEndOf(true, false), TurnEndChoice{.step = STEP::VersusTurn});
  EXPECT_EQ(PlayerTurnEndOf(false, true), TurnEndChoice{.step = STEP::VersusTurn});
  struct Case {
    bool enemyTarget;
    bool playerTarget;
    bool training;
    TurnEndChoice choice;
  };
  // enemyTarget says that the enemies still have someone to hit, playerTarget that the party has.
  // The first is checked before the second: without it the continue offer comes, in training too.
  // With nobody left for the party to hit the wave is cleared, except in training, which goes back
  // to CommandSelect.
  const Case cases[] = {
      {true, true, false, {.step = STEP::CommandSelect}}, {true, false, false, {.step = STEP::WaveClear}},
      {true, false, true, {.step = STEP::CommandSelect}}, {false, true, false, {.continueOffer = true}},
      {false, false, true, {.continueOffer = true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersusTurnEndOf(c.enemyTarget, c.playerTarget, c.training), c.choice)
        << c.enemyTarget << c.playerTarget << c.training;
  }
}

}  // namespace
}  // namespace battle
