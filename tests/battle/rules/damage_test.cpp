/*
 * Checks the arithmetic behind damage and its neighbours: how buffs of one kind combine, the power
 * formula, avoidance, guts and the growth and bonuses of the training boss. Most tests call a rule
 * directly on a hero and an enemy with values set by hand, without playing an action. Expected
 * numbers are exact, so the direction of rounding counts as much as the factors. Where a rule
 * draws a random number, the roll is queued first.
 */
#include "battle/rules/damage/damage.h"

#include "battle/rules/damage/folds.h"
#include "battle/rules/damage/guts.h"
#include "battle/rules/state/training.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Attribute = CharaDef::AttributeMask;
using Targets = CharaDef::ActionTargetType;

class DamageTest : public BattleTest {
 protected:
  Friends& hero = AddFriend();
  Enemy& foe = AddEnemy();
};

TEST_F(DamageTest, BuffsFoldByTheirKind) {
  struct Case {
    std::vector<Buff> buffs;
    BuffType asked;
    bool found;
    float prmf;
    int prmi;
  };
  const Buff up{.buffType = ADD_DAMAGE, .coefficient = 1.5};
  const Buff down{.buffType = ADD_DAMAGE, .coefficient = 0.5};
  // With no buff the result is neutral for its kind: 1 where coefficients multiply, 0 where they
  // add, as for ABSORB. A rate scales the coefficient before it is multiplied, so 1.5 x (1.2 x
  // 0.5) = 0.9. Increments round away from zero: 0.3 and 7 give 8, and -0.3 gives -1. BUFF_INVALID
  // drops the good factor and keeps 0.5, and DEBUFF_INVALID does the reverse. A held buff does not
  // count, and an SP_ buff needs a condition, with all its conditions met.
  const Case cases[] = {
      {{}, ADD_DAMAGE, false, 1, 0},
      {{}, ABSORB, false, 0, 0},
      {{up, {.buffType = ADD_DAMAGE, .coefficient = 1.2, .rate = 0.5}}, ADD_DAMAGE, true, 0.9F, 0},
      {{{.buffType = ABSORB, .coefficient = 0.25}, {.buffType = ABSORB, .coefficient = 0.5}}, ABSORB, true, 0.75F, 0},
      {{{.buffType = COVER_LOWER, .coefficient = 0.8, .rate = 1.5}}, COVER_LOWER, true, 0.4F, 0},
      {{{.buffType = AVOID, .increment = 1, .rate = 0.3}, {.buffType = AVOID, .increment = 10, .rate = 0.7}},
       AVOID,
       true,
       0,
       8},
      {{{.buffType = AVOID, .increment = -1, .rate = 0.3}}, AVOID, true, 0, -1},
      {{up, down, {.buffType = BUFF_INVALID}}, ADD_DAMAGE, true, 0.5F, 0},
      {{up, down, {.buffType = DEBUFF_INVALID}}, ADD_DAMAGE, true, 1.5F, 0},
      {{{.buffType = RCV_DAMAGE, .coefficient = 0.5}, {.buffType = BUFF_INVALID}}, RCV_DAMAGE, false, 1, 0},
      {{{.buffType = ADD_DAMAGE, .coefficient = 2, .giveupNum = 1}}, ADD_DAMAGE, false, 1, 0},
      {{{.buffType = REFLECT, .coefficient = 1, .increment = 2}}, REFLECT, false, 0, 0},
      {{{.buffType = SP_ADD_DAMAGE, .coefficient = 2}}, SP_ADD_DAMAGE, false, 1, 0},
      {{{.buffType = SP_ADD_DAMAGE, .spEnemyMask = CharaDef::EnemyMask::MOB, .coefficient = 2}},
       SP_ADD_DAMAGE,
       true,
       2,
       0},
      {{{.buffType = SP_ADD_DAMAGE, .spAttributeMask = Attribute::BLUE, .spEnemyMask = CharaDef::EnemyMask::MOB}},
       SP_ADD_DAMAGE,
       false,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Clearing newBuff alone separates the cases, because the fold reads the rules' list here.
    hero.newBuff.clear();
    for (const Buff& buff : c.buffs) Give(hero, buff);
    // The opponent is passed along for the SP_ kinds, whose conditions are tested against it.
    const Fold fold = GetBuffParam(b, c.asked, hero, Opponent::Of(foe));
    EXPECT_EQ(fold.found, c.found);
    EXPECT_FLOAT_EQ(fold.prmf, c.prmf);
    EXPECT_EQ(fold.prmi, c.prmi);
  }
}

TEST_F(DamageTest, EachFactorOfTheFormulaCounts) {
  b.battleParam.attributeGood = 1.5F;
  b.battleParam.sleepEnemy = 0.25F;
  b.battleParam.iceRcvEnemy = 0.5F;
  CharaDamageParam entry = Damage(2);
  Action action;
  action.chara = &hero;
  DamageFactors factors;
  // The hit points at entry, so later changes to entry reach the formula. The foe is listed three
  // times to give the hit three targets to share among.
  Act hit{.dmg = &entry, .tag = {TagOf(foe), TagOf(foe), TagOf(foe)}};
  float cover = 1;

  // Each step builds on those before it.
  const std::pair<std::function<void()>, int> steps[] = {
      {[] {}, 200},
      {[&] { foe.attributeMask = Attribute::PINK; }, 200},
      {[&] { foe.attributeMask = Attribute::GREEN; }, 300},
      {[&] { action.arts = 5, entry.isGrow = true, entry.growthRate = 0.25F; }, 600},
      {[&] { foe.defPwr = 500; }, 400},
      {[&] { factors = {.skldmg = 2, .scd = 1.1F, .cbd = 1.25F, .wpd = 1.5F}; }, 1650},
      {[&] { Give(hero, {.buffType = ADD_DAMAGE, .coefficient = 2}); }, 3300},
      {[&] { hero.beatDamageRatio = 500; }, 3300},
      {[&] { action.card = Share(CardInfo{.card = {.type = CharaDef::OrderCardType::BEAT}}); }, 4950},
      {[&] { Give(foe, {.buffType = RCV_ALLDAMAGE, .coefficient = 0.8}); }, 4950},
      {[&] { entry.targetType = Targets::ENEMY_SIDE_ALL; }, 3960},
      {[&] { Give(foe, {.buffType = SLEEP}); }, 4950},
      {[&] { Give(foe, {.buffType = ICE}); }, 2475},
      {[&] { cover = 0.5F; }, 1237},
      {[&] { entry.targetType = Targets::ENEMY_SIDE_CAPITATION; }, 413},
      {[&] { foe.defPwr = b.battleParam.defenseBase = 0; }, 1},
  };
  // Growth at arts 5 is 1 + 4 x 0.25 = 2, and the four factors multiply to 4.125, taking 400 to
  // 1650. Two steps change nothing until a later one makes them count: the beat ratio waits for a
  // BEAT card, and RCV_ALLDAMAGE for an attack on the whole side. Sleep's 0.25 is added to 1,
  // while ice's 0.5 multiplies directly. Half of 2475 is cut to 1237, and a third of that rounds
  // up to 413. The last step would divide zero by zero and must still give 1.
  for (const auto& step : steps) {
    step.first();
    EXPECT_EQ(CalcPower(b, action, factors, hit, foe, cover).damage, step.second) << "step " << &step - steps;
  }
  EXPECT_FLOAT_EQ(CalcPower(b, action, factors, hit, foe, cover).dup, 3);
}

// Rolls run in tenths of a percent, and the top of the range avoids: a ratio of 50 starts at 950.
// Buff increments weigh ten each, so 50 + (30 - 10) x 10 = 250 moves the start to 750.
TEST_F(DamageTest, AnAttackIsAvoidedFromItsThresholdUp) {
  foe.avoidRatio = 50;
  random.queued = {949, 950, 749, 750};
  EXPECT_FALSE(Avoids(b, hero, foe));
  EXPECT_TRUE(Avoids(b, hero, foe));
  Give(foe, {.buffType = AVOID, .increment = 30});
  Give(hero, {.buffType = HIT_RATE, .increment = 10});
  EXPECT_FALSE(Avoids(b, hero, foe));
  EXPECT_TRUE(Avoids(b, hero, foe));
}

TEST_F(DamageTest, GutsAreGrantedByTargetTypeAndTerrain) {
  Friends& second = AddFriend();
  Friends& blue = AddFriend();
  blue.attributeMask = Attribute::BLUE;
  // WITHOUT_SELF goes to one of the other members, and this roll picks the second of them, the
  // blue one.
  random.queued = {1};
  SetGuts(b, b.Side(true),
          {{&hero,
            {{.targetType = Targets::SELF, .numOfTimes = 2},
             {.attributeMask = Attribute::RED, .targetType = Targets::MY_SIDE_ALL, .numOfTimes = 1},
             {.targetType = Targets::WITHOUT_SELF, .numOfTimes = 5},
             {.traitsTerrain = CharaDef::AbilityTraits::cave, .targetType = Targets::SELF, .numOfTimes = 9}}}});
  // The hero has 2 for itself and 1 from the RED grant, which also reaches the second member but
  // not the blue one. The cave entry adds nothing, otherwise the hero would have 12.
  EXPECT_THAT((std::array{hero.guts, second.guts, blue.guts}), testing::ElementsAre(3, 1, 5));
}

// The first revival uses trainingHp as it stands, and the second grows it by half, from 1500 to
// 2250. With trainingMissionNum at 2 the first revival leaves the bonus Idle and the second makes
// it Due.
TEST_F(DamageTest, TheTrainingBossCompoundsAndEarnsABonusEverySecondRevival) {
  b.trainingHp = 1500;
  b.trainingMissionNum = 2;
  b.trainingMissionList.resize(1);
  for (const auto& [hp, bonus] :
       {std::pair(1500, TrainingMissionStep::Idle), std::pair(2250, TrainingMissionStep::Due)}) {
    ReviveTrainingBoss(b, foe);
    ReviveTraining(b);
    EXPECT_EQ(foe.maxHp, hp);
    EXPECT_EQ(b.trainingMissionStep, bonus);
  }
}

// The percentage of maximum HP is cut to whole points before the factor applies, and the factor's result rounds up.
TEST_F(DamageTest, AMissionBonusCountsItsShareInWholePoints) {
  struct Case {
    int maxHp;
    int val;
    double factor;
    int heal;
    int mp;
  };
  // For 999 HP, 33% is 329.67 and is cut to 329; times 1.5 that is 493.5, which rounds up to 494.
  // MP skips the percentage step, so 33 x 1.5 = 49.5 becomes 50. One percent of 50 HP is cut to 0,
  // though the same bonus still gives 1 MP.
  const Case cases[] = {
      {1000, 20, 1, 200, 20},
      {999, 33, 1, 329, 33},
      {999, 33, 1.5, 494, 50},
      {50, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    hero.maxHp = c.maxHp;
    // Both lists are emptied, since a factor left from the case before would multiply with the new
    // one.
    hero.buff.clear();
    hero.newBuff.clear();
    // A factor of 1 adds no buff at all, so these cases cover the path on which nothing is folded.
    if (c.factor != 1) {
      Give(hero, {.buffType = HEAL_AMOUNT, .coefficient = c.factor});
      Give(hero, {.buffType = MP_AMOUNT, .coefficient = c.factor});
    }
    EXPECT_EQ(TrainingHeal(b, hero, c.val), c.heal);
    EXPECT_EQ(TrainingMpGain(b, hero, c.val), c.mp);
  }
}

}  // namespace
}  // namespace battle
