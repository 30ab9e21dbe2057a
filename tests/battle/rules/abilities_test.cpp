/*
 * Tests two kinds of effect that a battle sets off by itself: the abilities a fighter has learnt
 * and the tactics armed on a side's deck. The tests run them directly through ExecAbility and
 * ExecTactics, or let a hit from Plan or Play set them off. Abilities lie in one list of the
 * battle and their owners refer to them by index, while a tactic sits in the deck itself. Results
 * are read from the fighters, from the GetBuffParam queries and from what the doubles have
 * recorded.
 */
#include "battle/rules/abilities/abilities.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/info/info_folds.h"
#include "battle/rules/tactics/tactics.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Target = CharaDef::ActionTargetType;
using testing::ElementsAre;
using testing::IsEmpty;

class Abilities : public BattleTest {
 protected:
  // The reference is good until the next one is learnt.
  CharaBuffParamAbility& Learn(Chara& owner, BuffType typ, Target targets, float coefficient = 1, int increment = 0) {
    // The count before the list grows is the index of the entry added next, so these two lines
    // must keep their order.
    owner.abilityBuffKey.push_back(Count(b.abilityBuffList));
    CharaBuffParamAbility& ability = b.abilityBuffList.emplace_back();
    ability.buffType = typ;
    ability.targetType = targets;
    ability.coefficient = coefficient;
    ability.increment = increment;
    return ability;
  }
  void NextWave() {
    // A negative count marks a wave gone by. Taking the absolute value first keeps a count that is
    // already negative from turning positive again.
    for (const int key : ally.abilityBuffKey) ally.abilityBuff[key] = -std::abs(ally.abilityBuff[key]);
  }

  // Members are built in the order of their declaration, so ally joins the party before other.
  Friends& ally = AddFriend();
  Friends& other = AddFriend();
  Enemy& foe = AddEnemy();
};

TEST_F(Abilities, OneFiresOnceInEachOfItsWaves) {
  for (const auto [reuse, waves] : {std::pair{0, 1}, {1, 2}, {-1, 4}}) {
    // The earlier ability stays in the battle's list, but nobody refers to it any more; the next
    // one gets a fresh index and so a fresh count.
    ally.abilityBuffKey.clear();
    ally.nowKp = ally.newKp = 0;
    Learn(ally, MP, Target::SELF, 0, 10).waveReuseNum = reuse;
    for (int wave = 0; wave < 4; ++wave) {
      // The second call in the same wave must add nothing: with a reuse of 1, four waves of two
      // calls give 2 × 10 MP, not 80.
      ExecAbility(b, true);
      ExecAbility(b, true);
      NextWave();
    }
    EXPECT_EQ(ally.nowKp, 10 * waves) << reuse;
  }
}

TEST_F(Abilities, AHitSetsOneOffAtItsThresholdAndItShowsOnePopUpWhenTheHitLands) {
  CharaBuffParamAbility& guard = Learn(ally, RCV_DAMAGE, Target::MY_SIDE_ALL, 0.5F);
  guard.turn = 3;
  guard.condition = CharaDef::ConditionType::LOWER;
  guard.conditionHpRate = 50;
  guard.infoMessage = "guard";
  // This leaves ally 600 of 1000 HP, above the 50 percent; the planned hit below brings her to
  // exactly 500, which already counts as LOWER.
  Play(foe, &ally, {Damage(4)});
  Action action = Plan(foe, &ally, {Damage(1)});
  EXPECT_EQ(Count(other.newBuff), 1);
  EXPECT_THAT(other.buff, IsEmpty());
  LandAction(b, action);
  // The ability's 3 turns are held as 6. Until the hit landed, the buff stood only in newBuff.
  EXPECT_EQ(other.buff.at(0)->turn, 6);
  EXPECT_THAT(shown.abilities, ElementsAre("guard"));
}

TEST_F(Abilities, ImpatienceAddsUpAlikeInBothGenerations) {
  Give(foe, {.buffType = IMPATIENCE, .turn = 3});
  Learn(ally, IMPATIENCE, Target::ENEMY_SIDE_ALL).turn = 2;
  ExecAbility(b, true);
  // One merged entry is expected, not two: the 3 given as it stands plus the ability's 2 turns,
  // held doubled, make 7.
  for (const bool nb : {false, true})
    EXPECT_THAT(Select(foe.Buffs(nb), [](const auto& buff) { return buff->turn; }), ElementsAre(7));
}

TEST_F(Abilities, APartIsRevivedAtItsBody) {
  SetHp(AddPart(foe), 0);
  Learn(foe, RESURRECT, Target::MY_SIDE_ALL, 0);
  ExecAbility(b, true);
  // Coefficient and increment are both 0, yet the part comes back with 1 HP.
  EXPECT_EQ(b.emyWave.back()->nowHp, 1);
  EXPECT_THAT(shown.revived, ElementsAre(&foe));
}

TEST_F(Abilities, AStandingOneGrowsWithTheWaves) {
  Learn(ally, ADD_DAMAGE, Target::MY_SIDE_ALL, 2).waveReuseNum = 1;
  // Nothing is executed here: the query itself reads the standing ability. A reuse of 1 lets it
  // grow in the second wave, and the third adds no more.
  for (const float factor : {2, 4, 4}) {
    EXPECT_FLOAT_EQ(GetBuffParam(b, ADD_DAMAGE, other).prmf, factor);
    EXPECT_FALSE(GetBuffParam(b, ADD_DAMAGE, foe));
    NextWave();
  }
  // BUFF_INVALID shuts the ability out for the fighter who bears it, not for its owner or the rest
  // of the side.
  Give(other, {.buffType = BUFF_INVALID});
  EXPECT_FALSE(GetBuffParam(b, ADD_DAMAGE, other));
  EXPECT_FALSE(GetBuffParamInfo(b, ADD_DAMAGE, other));
  EXPECT_TRUE(GetBuffParamInfo(b, ADD_DAMAGE, ally));
}

TEST_F(Abilities, ADispelHoldsUntilTheAbilityHasLapsedOnce) {
  Learn(ally, ADD_DAMAGE, Target::SELF, 2).conditionHpRate = 50;
  CharaBuffParam dispel = Entry(RECOVER);
  dispel.abnormalType = CharaDef::ActionAbnormalMask::ADD_DAMAGE;
  Play(foe, &ally, {}, {dispel});
  EXPECT_FALSE(GetBuffParamInfo(b, ADD_DAMAGE, ally));
  // Full HP alone does not bring the ability back. Its condition has to fail once, here at 100 HP,
  // before it counts again at 1000.
  for (const int hp : {1000, 100}) {
    SetHp(ally, hp);
    EXPECT_FALSE(GetBuffParam(b, ADD_DAMAGE, ally));
  }
  SetHp(ally, 1000);
  EXPECT_TRUE(GetBuffParam(b, ADD_DAMAGE, ally));
}

TEST_F(Abilities, TheDisplaysSeeEveryCandidateAndDrawNothing) {
  Enemy& part = AddPart(foe);
  const auto reach = [this](Target targets) { return GetTagListInfo(b, ally, {.targetType = targets}); };
  EXPECT_THAT(reach(Target::DEFAULT), ElementsAre(&foe));
  // A random target is shown as everyone it could fall on, so a display leaves the battle's
  // sequence of random numbers untouched.
  EXPECT_THAT(reach(Target::ENEMY_SIDE_RANDOM), ElementsAre(&foe, &part));
  EXPECT_THAT(reach(Target::ENEMY_UPPER_HP), ElementsAre(&foe));
  EXPECT_THAT(reach(Target::WITHOUT_SELF), ElementsAre(&other));
  EXPECT_THAT(random.ranges, IsEmpty());
}

class Tactics : public BattleTest {
 protected:
  using Type = TacticsStaticSkill::Type;
  using Trigger = TacticsParam::Tactics::Type;

  // A side's flag and its deck are set together: the party uses b.deck and the opponents
  // b.pvpDeck.
  void Arm(bool party, Trigger trigger, int value, TacticsStaticSkill skill) {
    (party ? b.tacticsPlayer : b.tacticsVersus) = true;
    DeckInfo& deck = party ? b.deck : b.pvpDeck;
    deck.tacticsSkill = Share(std::move(skill));
    deck.tacticsType = trigger;
    deck.tacticsValue = value;
  }

  Friends& ally = AddFriend();
  Friends& other = AddFriend();
  Friends& rival = AddOpponent();
};

TEST_F(Tactics, TheyFireOnceAtTheirTurnAndGrowWithIt) {
  Arm(true, Trigger::TURN_NUM, 3, {.type = Type::ADD_DAMADE_HITRATE, .paramF0 = 10, .paramF1 = 5, .threshold0 = 2});
  b.turnCount = 2;
  EXPECT_THAT(ExecTactics(b, 1), IsEmpty());
  b.turnCount = 3;
  EXPECT_THAT(ExecTactics(b, 0), IsEmpty());
  // The inner call yields what is due and the outer call takes that result to carry it out. Asking
  // again afterwards finds nothing, since the tactic has been used.
  ExecTactics(b, ExecTactics(b, 1));
  EXPECT_THAT(ExecTactics(b, 1), IsEmpty());
  // The bonus is 20 percent, more than the 10 of paramF0 alone, because of the growth.
  EXPECT_FLOAT_EQ(GetBuffParam(b, ADD_DAMAGE, other).prmf, 1.2F);
  EXPECT_EQ(other.buff.at(0)->turn, kNever);
  EXPECT_EQ(Count(b.tacticsEff), 2);
}

TEST_F(Tactics, AHitSetsOffBothSides) {
  Arm(true, Trigger::GIVEUP_NUM, 1, {.type = Type::HEAL_RESURRECT, .paramI0 = 10, .paramI2 = 50});
  Arm(false, Trigger::HP_PER, 50, {.type = Type::ADD_MOVE_POINT, .paramI0 = 20, .paramI1 = 30, .threshold0 = 25});
  SetHp(ally, 50);
  SetHp(other, 500);
  SetHp(rival, 500);
  Play(rival, &ally, {Damage(1)});
  // The hit of 100 fells ally, which is the one fall that the party's tactic waits for: she
  // returns with 50 percent of 1000, and other gains 10 percent on her 500.
  EXPECT_EQ(ally.nowHp, 500);
  EXPECT_EQ(other.nowHp, 600);
  // The rival stands at 50 percent, which holds the threshold of 25 twice: 20 + 2 × 30 = 80.
  EXPECT_EQ(b.addActionVersus, 80);
  EXPECT_EQ(b.tacticsStep, 3);
}

TEST_F(Tactics, CardsAreSwitchedWhileThePoolLasts) {
  using enum CharaDef::OrderCardType;
  const auto card = [](int cid, CharaDef::OrderCardType type) { return Share(CardInfo{cid, {.type = type}}); };
  ally.card = card(0, BEAT);
  other.card = card(100, TRY);
  AddFriend().card = card(200, TRY);
  b.tacCard = {card(-1, ACTION), card(-1, BEAT)};
  Arm(true, Trigger::TURN_NUM, 0, {.type = Type::ADD_BEAT_DAMAGE, .paramI0 = 50});
  ExecTactics(b, ExecTactics(b, 1));
  // The first member holds a BEAT card already. The second takes the only BEAT card of the pool,
  // and the third keeps hers, as the ACTION card left there is of no use to this tactic.
  EXPECT_THAT(Select(b.player, [](const Friends* member) { return member->card->cid; }), ElementsAre(0, -1, 200));
  EXPECT_EQ(other.card->card.type, BEAT);
  EXPECT_EQ(b.disCard.at(0)->cid, 100);
}

}  // namespace
}  // namespace battle
