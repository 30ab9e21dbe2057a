/*
 * Checks how buffs and ailments are cast, stacked, refused, removed and timed, using one friend
 * and one enemy that the fixture creates for each test. Tests either put a buff straight on a
 * character with Give or send it through a whole action with Cast, whose returned tag tells how
 * the hit went. Chance is controlled by queued rolls, and the notices meant for the player are
 * read back from shown.stats. Many characters keep values in pairs, such as nowKp and newKp, so
 * tests that set a gauge by hand set both.
 */
#include "battle/rules/buffs/buffs.h"

#include "battle/rules/ailments/ailments.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/giveup.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/info/vocabulary.h"
#include "battle/rules/tactics/schedules.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Low = CharaDef::ActionAbnormalMask;
using testing::ElementsAre;
using testing::IsEmpty;

class Buffs : public BattleTest {
 protected:
  // Who casts on whom decides the targeting.
  Tag Cast(Chara& actor, Chara& target, CharaBuffParam entry) {
    // Identity of the two objects decides, so casting on oneself is a SELF action and anything
    // else uses the default target.
    entry.targetType = &actor == &target ? CharaDef::ActionTargetType::SELF : CharaDef::ActionTargetType::DEFAULT;
    // The tag is copied out, so it can be used after the action is gone. The at calls throw if the
    // action produced no hit.
    return *Play(actor, &target, {}, {entry}).act.at(0).tag.at(0);
  }
  // The phase starts until it has no buff left.
  int PhasesLeft(const Chara& chr) {
    // The cap of 99 ends the loop for a buff that phases do not wear out, which is the result
    // expected for ICE. ResetStatus then clears the way for the next case.
    int phases = 0;
    for (; !chr.buff.empty() && phases < 99; ++phases) OffBuff(b);
    ResetStatus(b);
    return phases;
  }

  Friends& ally = AddFriend();
  Enemy& foe = AddEnemy();
};

// Each kind is cast twice, and a turn has two phases. Two POISON of 2 turns queue for 4 + 4 = 8
// phases, two STUN of 2 turns run side by side for 4, and two IMPATIENCE become one entry that
// lasts 8. A STUN of 0 turns is gone after a single phase.
TEST_F(Buffs, TwoOfAKindQueueOverlapOrMerge) {
  const struct {
    BuffType typ;
    int turns;
    int entries;
    int phases;
  } cases[] = {{POISON, 2, 2, 8}, {STUN, 2, 2, 4},    {IMPATIENCE, 2, 1, 8},
               {STUN, 0, 2, 1},   {REFLECT, 3, 2, 6}, {ICE, 1, 1, 99}};
  for (const auto& c : cases) {
    for (int i = 0; i < 2; ++i) Cast(ally, foe, Entry(c.typ, 1, 0, c.turns));
    EXPECT_EQ(Count(foe.buff), c.entries) << EnumName(c.typ);
    EXPECT_EQ(PhasesLeft(foe), c.phases) << EnumName(c.typ);
  }
  // A kind is listed once, in the order of its first cast, although STUN appears in two cases and
  // each case casts twice.
  EXPECT_THAT(b.statusError, ElementsAre(POISON, STUN, IMPATIENCE, REFLECT, ICE));
}

// A roll must be below the chance. RESIST takes STUN from 100 to 70, so 70 fails and 69 succeeds,
// while POISON keeps its 100 and succeeds even on 99.
TEST_F(Buffs, ResistanceLowersTheChanceOfItsAilmentOnly) {
  Give(foe, {.buffType = RESIST, .abnormalType = CharaDef::AbnormalMask(Low::STUN), .increment = 30});
  random.queued = {70, 69, 99};
  EXPECT_FALSE(CheckBuff(b, STUN, 100, foe));
  EXPECT_TRUE(CheckBuff(b, STUN, 100, foe));
  EXPECT_TRUE(CheckBuff(b, POISON, 100, foe));
}

// Whether a value is good depends on its kind: 1.2 is good for ADD_DAMAGE, but 0.8 is good for
// RCV_DAMAGE because less damage comes in. BUFF_INVALID cancels both and lets the bad 0.8 of
// ADD_DAMAGE through. HATE and POISON pass the moods they are tried against.
TEST_F(Buffs, MoodsCancelOnlyTheirDirection) {
  const struct {
    BuffType mood;
    CharaBuffParam entry;
    int noExe;
  } cases[] = {{BUFF_INVALID, Entry(ADD_DAMAGE, 1.2), 2}, {BUFF_INVALID, Entry(ADD_DAMAGE, 0.8), 0},
               {BUFF_INVALID, Entry(RCV_DAMAGE, 0.8), 2}, {BUFF_INVALID, Entry(HATE, 1, 50), 0},
               {DEBUFF_INVALID, Entry(AVOID, 1, -10), 2}, {DEBUFF_INVALID, Entry(POISON), 0}};
  for (const auto& c : cases) {
    // The enemy starts each case without buffs, otherwise the count below would include those of
    // the case before.
    Resurrect(foe, 1000, false);
    ResetStatus(b);
    Give(foe, {.buffType = c.mood});
    EXPECT_EQ(Cast(ally, foe, c.entry).noExe, c.noExe) << EnumName(c.entry.buffType);
    // The mood itself is one entry; an accepted cast adds the second.
    EXPECT_EQ(Count(foe.buff), c.noExe == 0 ? 2 : 1);
  }
}

TEST_F(Buffs, PartsAndFeetAreImmuneToSomeKinds) {
  Enemy& part = AddPart(foe);
  EXPECT_EQ(Cast(ally, part, Entry(STUN)).noExe, Tag::kImmunePart);
  EXPECT_EQ(Cast(ally, part, Entry(BUFF_INVALID)).noExe, Tag::kImmunePart);
  // A SUBUNIT part accepts the BUFF_INVALID that it refused a moment ago with its former type.
  part.partsType = CharaDef::PartsType::SUBUNIT;
  EXPECT_EQ(Cast(ally, part, Entry(BUFF_INVALID)).noExe, 0);
  foe.huge = 2;
  // This refusal is read from flg, and the buff list has to stay empty.
  EXPECT_EQ(Cast(ally, foe, Entry(STUN)).flg, 1);
  EXPECT_THAT(foe.buff, IsEmpty());
}

// MP_DOUBLE raises the top of the gauge to 200, so 190 + 50 stops there. A change of nothing still
// gives 1. Draining 50 from 110 stops at 100, whereas a gauge at 99 has no such floor and can fall
// to 0.
TEST_F(Buffs, MPChangesByAtLeastOneAndADrainLeavesAFullGauge) {
  Give(ally, {.buffType = MP_DOUBLE});
  const struct {
    int before;
    double percent;
    int increment;
    int after;
  } cases[] = {{0, 0, 0, 1}, {0, 25, 5, 29}, {110, 0, -50, 100}, {99, 0, -500, 0}, {190, 0, 50, 200}};
  for (const auto& c : cases) {
    ally.nowKp = ally.newKp = c.before;
    Cast(ally, ally, Entry(MP, c.percent, c.increment));
    EXPECT_EQ(ally.nowKp, c.after) << c.before << " by " << c.increment;
  }
  // Called for its effect, not its result: once MP_DOUBLE has run out, the gauge of 200 falls back
  // to 100.
  PhasesLeft(ally);
  EXPECT_EQ(ally.nowKp, 100);
  Give(ally, {.buffType = MP_NOCOUNT});
  ally.nowKp = ally.newKp = 0;
  Cast(ally, ally, Entry(MP, 0, 50));
  EXPECT_EQ(ally.nowKp, 0);
}

// Maximum HP is 1000, so the heal is (250 + 50) x 1.5 = 450 and takes 100 to 550. The turn's heal
// is 100 x 1.5 = 150, which gives 700. The factor thus covers the fixed part and the turn's heal
// as well.
TEST_F(Buffs, HealingIsScaledCappedAndBlocked) {
  SetHp(ally, 100);
  Give(ally, {.buffType = HEAL_AMOUNT, .coefficient = 1.5});
  Cast(ally, ally, Entry(HEAL, 0.25, 50));
  EXPECT_EQ(ally.nowHp, 550);
  Give(ally, {.buffType = TURN_HEAL, .coefficient = 0.1});
  Give(ally, {.buffType = TURN_MP, .coefficient = 10});
  TurnHeal(b, ally);
  EXPECT_EQ(ally.nowHp, 700);
  Give(ally, {.buffType = UNHEAL});
  Cast(ally, ally, Entry(HEAL, 1));
  TurnHeal(b, ally);
  EXPECT_EQ(ally.nowHp, 700);
  // UNHEAL stops HP but not TURN_MP: both TurnHeal calls add their 10.
  EXPECT_EQ(ally.nowKp, 20);
}

// The same RECOVER entry acts by who casts it. From the member itself it removes the damage factor
// of 0.5 and leaves HATE; from the enemy it removes the factor of 1.5 and HATE. POISON goes both
// times, and STUN stays because the mask does not name it.
TEST_F(Buffs, ACureTakesTheBadAndADispelTheGood) {
  CharaBuffParam recover = Entry(RECOVER);
  recover.abnormalType = Low::ADD_DAMAGE | Low::HATE | Low::POISON;
  for (const bool dispel : {false, true}) {
    Resurrect(ally, 1000, false);
    ResetStatus(b);
    Give(ally, {.buffType = ADD_DAMAGE, .coefficient = 1.5});
    Give(ally, {.buffType = ADD_DAMAGE, .coefficient = 0.5});
    Give(ally, {.buffType = HATE, .increment = 20});
    Give(ally, {.buffType = POISON});
    Give(ally, {.buffType = STUN});
    // The cast gives both branches the common type Chara, since the two character types do not
    // convert to each other.
    Cast(dispel ? static_cast<Chara&>(foe) : ally, ally, recover);
    EXPECT_FLOAT_EQ(GetBuffParam(b, ADD_DAMAGE, ally).prmf, dispel ? 0.5 : 1.5);
    EXPECT_EQ(HasBuff(ally, HATE, false), !dispel);
    EXPECT_EQ(GetHealthMask(ally, false), CharaDef::HealthMask::STUN);
    EXPECT_EQ(shown.stats.back().turn, dispel);
  }
}

// A dispel that takes away a foe's standing ability marks its notice as hate's only when the ability was hate.
TEST_F(Buffs, ADispelOfAnAbilityMarksItsNoticeAsHatesOnlyForHate) {
  for (const BuffType type : {HATE, ADD_DAMAGE}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The key is the index that the new ability is about to get, so it must be taken before
    // emplace_back lengthens the list.
    ally.abilityBuffKey = {Count(b.abilityBuffList)};
    CharaBuffParamAbility& ability = b.abilityBuffList.emplace_back();
    ability.buffType = type;
    ability.targetType = CharaDef::ActionTargetType::SELF;
    ability.coefficient = 1.5F;
    ability.increment = 20;
    // Empties what the first pass recorded as dispelled, so that the second kind starts afresh.
    ally.recover = ally.newRecover = {};
    CharaBuffParam dispel = Entry(RECOVER);
    dispel.abnormalType = Low::ADD_DAMAGE | Low::HATE;
    ASSERT_EQ(Cast(foe, ally, dispel).recover.size(), 1U);
    ASSERT_FALSE(shown.stats.empty());
    EXPECT_EQ(shown.stats.back().turn, type == HATE);
  }
}

TEST_F(Buffs, AHeldBuffFiresOnceForEachFallOfItsSideUntilItIsUsedUp) {
  CharaBuffParam rage = Entry(ADD_DAMAGE, 2);
  rage.giveupReuseNum = 2;
  Cast(foe, foe, rage);
  Cast(ally, ally, rage);
  // While the buff is held it has no effect on the damage factor.
  EXPECT_FALSE(GetBuffParam(b, ADD_DAMAGE, foe));
  SetHp(AddPart(foe), 1);
  SetHp(AddEnemy(), 1);
  // The steps keep the order of a real action: it is planned, its hits land, and only then do the
  // held buffs collected in givBuf fire.
  const auto sweep = [this] {
    Action action = Plan(ally, &foe, {Damage(1, CharaDef::ActionTargetType::ENEMY_SIDE_ALL, 2)});
    LandAction(b, action);
    ExecGiveup(b, action.givBuf);
    EXPECT_TRUE(ReflectStatus(b));
  };
  // The holder needs enough HP to outlive both sweeps, or its own buff could not be looked at.
  foe.maxHp = 9000;
  SetHp(foe, 9000);
  sweep();
  // A part and an enemy both had 1 HP, yet the buff fired once, for a factor of 2, and one use is
  // still held.
  EXPECT_FLOAT_EQ(GetBuffParam(b, ADD_DAMAGE, foe).prmf, 2);
  EXPECT_TRUE(foe.buff.back()->IsHeld());
  for (int i = 0; i < 3; ++i) SetHp(AddEnemy(), 1);
  sweep();
  // Three more enemies fall, but only one use was left, so the factor becomes 2 x 2 = 4 and not
  // 16. The ally's buff stays held because nobody on its side fell.
  EXPECT_FLOAT_EQ(GetBuffParam(b, ADD_DAMAGE, foe).prmf, 4);
  EXPECT_FALSE(GetBuffParam(b, ADD_DAMAGE, ally));
}

TEST_F(Buffs, APostponedBuffLandsOnItsHolderAtItsTiming) {
  CharaBuffParam later = Entry(STUN);
  later.scheduledTurn = 2;
  later.timingType = CharaDef::ActionTimingType::END;
  Cast(ally, foe, later);
  EXPECT_EQ(shown.stats.back().additionalInfo, "暈眩");
  // Only one END passes in these three calls, so a buff set for the second END is not yet due.
  for (const bool isEnd : {false, true, false}) proceedSchedule(b, &foe, isEnd);
  EXPECT_THAT(b.enemySchedules, IsEmpty());

  proceedSchedule(b, &foe, true);
  Action& action = *b.enemySchedules.at(0);
  // A due action still waits for its own timing: asked with false it does nothing, asked with true
  // it is ready to land.
  EXPECT_FALSE(ExecScheduleBuf(b, action, false));
  EXPECT_TRUE(ExecScheduleBuf(b, action, true));
  LandAction(b, action);
  EXPECT_EQ(GetAbnormalChara(b, STUN, foe, false), &foe);
  EXPECT_EQ(Count(foe.buff), 1);
  EXPECT_TRUE(ReflectStatus(b));
}

TEST_F(Buffs, PopUpsNameEachConditionAndSkipNeutralValues) {
  Cast(ally, ally, Entry(ADD_DAMAGE, 1));
  EXPECT_THAT(shown.stats, IsEmpty());
  CharaBuffParam special = Entry(SP_ADD_DAMAGE, 1.5);
  special.spAttributeMask = CharaDef::AttributeMask::RED | CharaDef::AttributeMask::BLUE;
  special.spEnemyMask = CharaDef::EnemyMask::BOSS;
  Cast(ally, ally, special);
  Cast(ally, ally, Entry(REFLECT, 1, 12));
  // The single SP_ADD_DAMAGE entry names two attributes and one enemy kind, and so yields three
  // notices with one condition each.
  EXPECT_THAT(
      Select(shown.stats, [](const InfoBuff& i) { return std::array{ToInt(i.atr), ToInt(i.emy), i.updw, i.turn}; }),
      ElementsAre(ElementsAre(1, 0, 1, 6), ElementsAre(4, 0, 1, 6), ElementsAre(0, 1, 1, 6), ElementsAre(0, 0, 9, 0)));
}

// Poison takes 5% of 1000 = 50, so 80 becomes 30. The next tick would go below zero, and guts hold
// at 1 for one use. With a maximum of 10 the share is under one point but still costs 1, and at 1
// HP guts no longer help. A fallen member reports no second fall.
TEST_F(Buffs, PoisonHurtsByAtLeastOneAndGutsHoldOnce) {
  b.battleParam.poisonFriends = 0.05F;
  Give(ally, {.buffType = POISON});
  ally.guts = 2;
  SetHp(ally, 80);
  for (const int hp : {30, 1}) {
    EXPECT_FALSE(Poison(b, ally));
    EXPECT_EQ(ally.nowHp, hp);
  }
  ally.maxHp = 10;
  EXPECT_TRUE(Poison(b, ally));
  EXPECT_EQ(ally.guts, 1);
  EXPECT_FALSE(Poison(b, ally));
}

// The first tick uses up the part's 50 HP and spares the body. With the part broken, the next tick
// goes to the body, whose fall makes Poison return true.
TEST_F(Buffs, ABrokenPartsPoisonHurtsItsBody) {
  b.battleParam.poisonBoss = 0.1F;
  Enemy& part = AddPart(foe);
  Give(part, {.buffType = POISON});
  SetHp(part, 50);
  SetHp(foe, 100);
  EXPECT_FALSE(Poison(b, part));
  EXPECT_EQ(foe.nowHp, 100);
  EXPECT_TRUE(Poison(b, part));
}

// The ally is listed twice and loses 50 each time, from 1000 to 900. The other member is listed
// without the ailment, so its entry costs nothing.
TEST_F(Buffs, BleedingHurtsForEachActionUnlessItWasCured) {
  b.battleParam.bleedFriends = 0.05F;
  Friends& cured = AddFriend();
  Give(ally, {.buffType = BLEED});
  b.bleedChr = {&ally, &cured, &ally};
  EXPECT_EQ(Bleed(b), 0);
  EXPECT_EQ(ally.newHp, 900);
  EXPECT_EQ(cured.newHp, 1000);
  EXPECT_THAT(b.bleedChr, IsEmpty());
}

// Ice has two uses here. Three hits of one action take only the first, and the single hit of the
// next action takes the second.
TEST_F(Buffs, IceLosesOneUseForEachActionThatMarksIt) {
  b.battleParam.iceCancelEnemy = 2;
  Cast(ally, foe, Entry(ICE));
  Play(ally, &foe, {Damage(0.1F, CharaDef::ActionTargetType::DEFAULT, 3)});
  EXPECT_TRUE(IsIce(foe, false));
  Play(ally, &foe, {Damage(0.1F)});
  EXPECT_FALSE(IsIce(foe, false));
}

// An attribute outranks an ailment when both are given, and a kind without an icon yields -1. Of
// two ailments only one is named. The second argument of GetInfoBuffMessage picks the wording, so
// MP_AMOUNT with 0 reads as a decrease.
TEST(Vocabulary, NamesAndIcons) {
  using Health = CharaDef::HealthMask;
  EXPECT_EQ(GetBuffIcon(SP_AVOID, CharaDef::AttributeMask::GREEN, Health::POISON), 132);
  EXPECT_EQ(GetBuffIcon(SP_AVOID, {}, Health::POISON), 142);
  EXPECT_EQ(GetBuffIcon(SP_AVOID, {}, {}), 7);
  EXPECT_EQ(GetBuffIcon(ATTACK, {}, {}), -1);
  EXPECT_EQ(GetHealthName(Health::POISON | Health::SLEEP), "中毒");
  EXPECT_EQ(GetHealthName(Health::IMPATIENCE), "汗顏");
  EXPECT_EQ(GetInfoBuffMessage(HATE, 0), "隱匿");
  EXPECT_EQ(GetInfoBuffMessage(MP_AMOUNT, 0), "ＭＰ增加量下降");
  EXPECT_EQ(GetInfoBuffMessage(COVER_RANDOM, 1), "保護");
}

}  // namespace
}  // namespace battle
