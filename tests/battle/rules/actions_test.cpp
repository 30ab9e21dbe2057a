/*
 * Tests how one action is worked out and carried out: the order of its hits and effects, and what
 * the hits do to HP, guts, MP and buffs. Plan computes the action and changes only the planned
 * values, such as newHp and newKp, while Play also lands it, so that nowHp and buff follow.
 * Fighters start with 1000 HP and Damage(1) takes 100 a hit, which the expected numbers build on.
 * The last test sets up its own battle, since it needs a presenter that answers with rotations.
 */
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using testing::ElementsAre;
using Targets = CharaDef::ActionTargetType;

class Actions : public BattleTest {
 protected:
  Friends& hero = AddFriend();
  Enemy& foe = AddEnemy();
};

TEST_F(Actions, HitsAndEffectsAreOrderedInTimeWithDamageFirst) {
  CharaDamageParam triple = Damage(1, Targets::DEFAULT, 3);
  triple.dispObjectOnce = true;
  triple.actionEffect = {
      .effectName = "slash", .offsetPosition = {1, 2, 3}, .hitEffectName = "spark", .effectStartTime = 0.5F};
  CharaBuffParam curse{.successRate = 100};
  curse.targetType = Targets::DEFAULT;
  curse.buffType = POISON;
  curse.actionEffect.effectStartTime = 0.5F;
  hero.pos = {2, 0, -3};

  const Action action = Plan(foe, nullptr, {triple}, {curse});
  // The curse, 30000, starts at the same 0.5 seconds as the first hit, 20000, and comes after it;
  // the later hits follow both.
  EXPECT_THAT(Select(action.act, &Act::idx), ElementsAre(20000, 30000, 20001, 20002));
  // dispObjectOnce leaves a single slash for the three hits, but each hit still has its spark.
  EXPECT_THAT(Select(action.eff, &Eff::nam), ElementsAre("slash", "spark", "spark", "spark"));
  // The offset (1, 2, 3) comes out with x and z reversed for this enemy's action.
  EXPECT_EQ(action.eff[0].pos, Vec3(-1, 2, -3));
  EXPECT_EQ(action.tagPos, Vec3(2, 0, -3));
  EXPECT_EQ(hero.newHp, 700);
  EXPECT_EQ(hero.nowHp, 1000);
}

TEST_F(Actions, AMissSparesTheTargetTheBuffsToo) {
  // With a success rate of 100, only the miss can keep the curse off.
  CharaBuffParam curse{.successRate = 100};
  curse.targetType = Targets::DEFAULT;
  curse.buffType = POISON;
  foe.avoidRatio = 1000;
  Play(hero, &foe, {Damage(1)}, {curse});
  EXPECT_EQ(foe.nowHp, 1000);
  EXPECT_TRUE(foe.buff.empty());
}

TEST_F(Actions, GutsHoldForOneWholeActionButNotAtOneHp) {
  hero.guts = hero.newGuts = 2;
  Play(foe, &hero, {Damage(20, Targets::DEFAULT, 2)});
  // Each of the two hits would take 2000, yet a single guts holds against both.
  EXPECT_EQ(hero.nowHp, 1);
  EXPECT_EQ(hero.guts, 1);
  Play(foe, &hero, {Damage(1, Targets::DEFAULT, 4)});
  // At 1 HP the guts that is left does not help, and a fallen fighter is held at -1, not 0.
  EXPECT_EQ(hero.nowHp, -1);
  EXPECT_EQ(b.giveupPlayer, 1);
  SettleFighters(b);
  EXPECT_EQ(hero.inBack, -1);
}

TEST_F(Actions, ABrokenPartPassesItsHitsToTheBody) {
  Enemy& part = AddPart(foe);
  SetHp(part, 150);
  Play(hero, &foe, {Damage(1, Targets::ENEMY_SIDE_ALL, 3)});
  // The part breaks at the second hit, and the third is not passed on within the same action: the
  // body loses only its own 300.
  EXPECT_EQ(foe.nowHp, 700);
  EXPECT_EQ(b.giveupVersus, 0);
  const Action action = Play(hero, &foe, {Damage(1, Targets::ENEMY_SIDE_ALL, 2)});
  // Now the part is broken from the start, so the body takes its own two hits and the part's two,
  // 400 in all.
  EXPECT_EQ(foe.nowHp, 300);
  EXPECT_THAT(Select(action.act, &Act::idx), ElementsAre(20000, 20001, 20000, 20001));
}

TEST_F(Actions, TheGuardWithTheMostLeftCoversWhoeverWouldFall) {
  Friends& weak = AddFriend();
  Friends& hurtGuard = AddFriend();
  Friends& guard = AddFriend();
  Friends& sleeper = AddFriend();
  for (Friends* chr : {&hurtGuard, &guard, &sleeper}) {
    Give(*chr, {.buffType = COVER_LOWER, .coefficient = chr == &sleeper ? 0 : 0.5, .increment = 100});
    // In the back, the guards are not targets of ENEMY_FRONT_ALL themselves, so their HP changes
    // only by covering.
    chr->inBack = 1;
  }
  Give(sleeper, {.buffType = SLEEP});
  SetHp(hurtGuard, 900);
  SetHp(weak, 100);

  const Action action = Play(foe, &hero, {Damage(2, Targets::ENEMY_FRONT_ALL)});
  // weak would fall to the 200, so guard steps in and takes half of it by the coefficient 0.5.
  // sleeper has as much HP but is asleep.
  EXPECT_THAT(Select(b.player, &Friends::nowHp), ElementsAre(800, 100, 900, 900, 1000));
  EXPECT_EQ(action.act[0].tag[1]->tag, &guard);
  EXPECT_EQ(action.act[0].tag[1]->cover, &weak);
}

TEST_F(Actions, ACountedReflectionIsUsedUpAndMayFellTheAttacker) {
  Give(foe, {.buffType = REFLECT, .coefficient = 3, .increment = 2, .count = 2});
  EXPECT_EQ(Play(hero, &foe, {Damage(1, Targets::DEFAULT, 2)}).refFlg, 0);
  // Two hits of 100 come back threefold, 600 in all, and use up one count: it goes by action, not
  // by hit, so one is left for the next.
  EXPECT_EQ(hero.nowHp, 400);
  EXPECT_EQ(Play(hero, &foe, {Damage(2)}).refFlg, 1);
  EXPECT_EQ(hero.nowHp, -1);
  EXPECT_TRUE(foe.buff.empty());
}

TEST_F(Actions, NothingIsReflectedByTheFallenOrOntoTheImmune) {
  Give(foe, {.buffType = REFLECT, .coefficient = 1});
  Friends& immune = AddFriend();
  Give(immune, {.buffType = ANTI_REFLECT});
  Play(immune, &foe, {Damage(1)});
  // The foe has 900 HP left after the first hit, so this one fells it exactly and nothing comes
  // back.
  Play(hero, &foe, {Damage(9)});
  EXPECT_EQ(immune.nowHp + hero.nowHp, 2000);
}

TEST_F(Actions, AbsorptionHealsAndTheFollowUpTakesAShareOfWhatIsLeft) {
  b.trainingBattle = true;
  SetHp(hero, 500);
  Give(hero, {.buffType = ABSORB, .coefficient = 0.25, .increment = 5});
  Give(hero, {.buffType = HEAL_AMOUNT, .coefficient = 1.5});
  Give(hero, {.buffType = PER_DAMAGE, .coefficient = 0.125});
  Play(hero, &foe, {Damage(1, Targets::DEFAULT, 2)});
  // A hit of 100 gives back 25 + 5, and the heal bonus makes that 45.
  EXPECT_EQ(hero.nowHp, 500 + 2 * 45);
  // The hits leave 800, and the follow-up takes an eighth of that, 100. The training score counts
  // it along with the hits.
  EXPECT_EQ(foe.nowHp, 700);
  EXPECT_EQ(b.trainingScore, 300);
}

TEST_F(Actions, AStruckEnemyGainsMPOncePerAction) {
  foe.increaseKpByDamage = 30;
  Plan(hero, &foe, {Damage(1, Targets::DEFAULT, 3)});
  EXPECT_EQ(foe.newKp, 30);
}

TEST_F(Actions, TheTutorialSpreadsAnEnemysHpOverItsTurnAndNeverMisses) {
  b.tutorialStep = TutorialStep::BATTLE2_3_1;
  foe.avoidRatio = 1000;
  Action action = Plan(hero, nullptr, {Damage(50)});
  // Damage(50) would take far more than the foe has, but planning takes only 210 at this tutorial
  // step; the foe falls once SetAct is run with sc at 4.
  EXPECT_EQ(foe.newHp, 1000 - 210);
  SetAct(b, action, {.sc = 4});
  EXPECT_EQ(action.act[0].tag[0]->hp, 790 + 500);
  EXPECT_EQ(foe.newHp, 0);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// Only a fighter that has a model has a rotation.
class TurningPresenter final : public Presenter {
 public:
  Vec3 ModelRotation(const Chara& chr) const override {
    EXPECT_TRUE(chr.hasModel) << "a part has no model to turn";
    // The angle tells whose model was asked: 90 for idx 0, 180 for idx 1.
    return {0, static_cast<float>(90 * (chr.idx + 1)), 0};
  }
};

TEST(ActionEffects, OfAPartTurnWithItsBody) {
  ScriptedRandom random;
  TurningPresenter presenter;
  Battle b(random, presenter);
  Enemy& body = b.NewChara<Enemy>();
  body.type = CharaDef::Type::BOSS;
  Enemy& part = b.NewChara<Enemy>();
  part.idx = 1;
  part.type = CharaDef::Type::PARTS;
  part.hasModel = false;
  // This link leads from the part, which has no model, to the fighter whose rotation is used.
  part.body = &body;
  b.emyWave = {&body, &part};
  Action act;
  act.chara = &part;
  const ActionEffectParam effect{
      .effectName = "Ef_roar", .dispType = CharaDef::EffectDispType::CENTER_DIRECT, .offsetRotation = {10, 0, 0}};
  SetActEff(b, act, {}, effect, 1, 0, 0, {});
  ASSERT_EQ(act.eff.size(), 1U);
  // The 90 is the body's turn, and the effect's own 10 about x is kept beside it.
  EXPECT_EQ(act.eff.front().rot, Vec3(10, 90, 0));
}

}  // namespace
}  // namespace battle
