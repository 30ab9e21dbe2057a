// HandBuiltBattle: five party members against a wave of three enemies, made from records in code, with the sample
// world's tuning. Every fighter has cards or attacks of each kind, arts, a waiting skill and an ailment to give.
#pragma once

#include "battle/rules/damage/guts.h"
#include "battle/rules/setup/registration.h"
#include "battle/rules/state/battle.h"

namespace battle {

// The constructor fills a Battle in place: the tuning first, then the party with its cards, then
// the wave, and last the guts for the party. Attack and Bane build the small action and buff
// records it hands out, and a test can call them for records of its own. Figures come from fixed
// tables or from the loop index, so each battle starts with the same fighters. The lists in the
// Battle are added to and not cleared, and idx counts from 0, so both hold together just for a
// battle without fighters.
class HandBuiltBattle {
 public:
  using Target = CharaDef::ActionTargetType;
  using CardType = CharaDef::OrderCardType;

  // The initialisers must stand in the order in which BattleParam declares its fields, so a new
  // value goes in at its declared place and not at the end. A field left out keeps its default.
  static BattleParam Tuning() {
    return {.attributeGood = 1.5F,
            .attributeBad = 0.7F,
            .sequenceDamage = {0, 10, 20, 30, 40},
            .sequenceHeal = {0, 5, 10, 15, 20},
            .chainBeat = {0, 20, 35, 50, 70},
            .chainAction = {0, 8, 14, 20, 28},
            .chainTry = {0, 100, 200, 300, 450},
            .chainBowl = {15, 30, 45, 60},
            .poisonFriends = 0.06F,
            .poisonEnemy = 0.1F,
            .poisonBoss = 0.03F,
            .sleepFriends = 0.25F,
            .sleepEnemy = 0.5F,
            .sleepBoss = 0.25F,
            .defenseBase = 1500,
            .bleedFriends = 0.05F,
            .bleedEnemy = 0.08F,
            .bleedBoss = 0.025F,
            .burnedFriends = 0.04F,
            .burnedEnemy = 0.07F,
            .burnedBoss = 0.02F,
            .mySideTickling = {30, 50, 2, 50},
            .enemySideTickling = {30, 50, 2, 50},
            .paralysisFriends = 30,
            .paralysisEnemy = 50,
            .paralysisBoss = 20,
            .focusFriends = 1,
            .focusEnemy = 1,
            .focusBoss = 1};
  }

  // Builds an action with exactly one damage entry; `hits` repeats that entry and does not add
  // more. Attack(1.8F, Target::DEFAULT, 3) is one entry of rate 1.8 with hitNum 3.
  static Shared<CharaStaticAction> Attack(float rate, Target to = Target::DEFAULT, int hits = 1,
                                          std::vector<CharaBuffParam> buffs = {}) {
    CharaDamageParam hit{.damageRate = rate, .hitNum = hits, .hitInterval = 0.2F};
    hit.targetType = to;
    return Share(CharaStaticAction{.damageList = {hit}, .buffList = std::move(buffs)});
  }
  // Also serves for helpful buffs, as the waiting skill below shows. The turn is fixed at 2, and a
  // caller that needs another field changes the returned copy.
  static CharaBuffParam Bane(BuffType type, int chance, Target to = Target::DEFAULT, double coefficient = 0) {
    CharaBuffParam entry{.successRate = chance, .coefficient = coefficient};
    entry.targetType = to;
    entry.buffType = type;
    entry.turn = 2;
    return entry;
  }

  // The wave is the battle's first; `b` must be new.
  explicit HandBuiltBattle(Battle& b) {
    b.battleParam = Tuning();
    // One row for each member and one column for each card. Every row holds all three kinds at
    // least once, so keep that when changing a card.
    constexpr CardType kCards[][5] = {
        {CardType::BEAT, CardType::BEAT, CardType::ACTION, CardType::TRY, CardType::BEAT},
        {CardType::ACTION, CardType::ACTION, CardType::BEAT, CardType::TRY, CardType::TRY},
        {CardType::TRY, CardType::BEAT, CardType::ACTION, CardType::ACTION, CardType::BEAT},
        {CardType::BEAT, CardType::TRY, CardType::TRY, CardType::ACTION, CardType::BEAT},
        {CardType::ACTION, CardType::BEAT, CardType::TRY, CardType::BEAT, CardType::ACTION}};
    // Member k takes arts[k], so the list needs an entry for each of the five.
    const std::vector<Shared<CharaStaticAction>> arts{
        Attack(2.5F), Attack(1.2F, Target::ENEMY_SIDE_ALL), Attack(1.8F, Target::DEFAULT, 3),
        Attack(1.5F, Target::DEFAULT, 1, {Bane(BuffType::STUN, 60)}), Attack(1.1F, Target::ENEMY_SIDE_ALL)};
    waitSkill_.activationRate = 40;
    waitSkill_.activationNum = -1;
    waitSkill_.atttackJoin = true;
    // A sure ATTACK buff of 0.2 for the whole side; the timing is set afterwards because Bane has
    // no parameter for it.
    CharaBuffParam cheer = Bane(BuffType::ATTACK, 100, Target::MY_SIDE_ALL, 0.2);
    cheer.timingType = CharaDef::ActionTimingType::TOP;
    // The skill has to be complete here, since the loop below shares it with each member.
    waitSkill_.buffList = {cheer};
    GutsList guts;
    for (int k = 0; k < 5; ++k) {
      Friends& member = b.NewChara<Friends>();
      member.idx = k;
      member.number = k + 1;
      member.type = CharaDef::Type::FRIENDS;
      member.charaName = "隊員";
      // Gives 1 to 5 for this party; the remainder would bring a seventh member back to 1.
      member.attribute = static_cast<CharaDef::AttributeType>(k % 6 + 1);
      member.attributeMask = CharaDef::AttributeType2Mask(member.attribute);
      // Current and new HP start equal to the maximum, so both generations agree before the first
      // action. Member 4 has 4000 + 300 * 4 = 5200.
      member.maxHp = member.nowHp = member.newHp = 4000 + 300 * k;
      member.atkPwr = 900 + 60 * k;
      member.defPwr = 500 + 40 * k;
      member.maxKp = 100;
      // Levels run 1, 2, 3, 1, 2, and members 0, 2 and 4 have artsMax set.
      member.artsLevel = 1 + k % 3;
      member.artsMax = k % 2 == 0;
      member.wildPoint = 2 + k;
      member.arts = arts[k];
      member.normalAttack = {{.param = Attack(1)}};
      member.specialAttack = Attack(1.6F);
      member.waitAction = Share(waitSkill_);
      member.isWaitAct = true;
      // The party stands in a row centred on 0, at x = -4, -2, 0, 2 and 4.
      member.basPos = member.pos = {-4.0F + 2 * static_cast<float>(k), 0, playerBasePos};
      for (int c = 0; c < 5; ++c) {
        // The cid tells the member and the card: card 2 of member 3 is 302. It stays unique while
        // a member has fewer than 100 cards. The second card value runs from 10 to 30.
        b.disCard.push_back(Share(CardInfo{.cid = k * 100 + c, .card = {kCards[k][c], 10 + 5 * c}}));
      }
      b.player.push_back(&member);
    }
    for (int k = 0; k < 3; ++k) {
      Enemy& enemy = b.NewChara<Enemy>();
      enemy.idx = k;
      enemy.number = k + 1;
      enemy.wave = 1;
      // The middle enemy is the boss, with more HP and two actions to the others' one.
      enemy.type = k == 1 ? CharaDef::Type::BOSS : CharaDef::Type::ENEMY;
      // Counts down, so the three enemies get the values 3, 2 and 1.
      enemy.attribute = static_cast<CharaDef::AttributeType>(3 - k);
      enemy.attributeMask = CharaDef::AttributeType2Mask(enemy.attribute);
      enemy.maxHp = enemy.nowHp = enemy.newHp = k == 1 ? 9000 : 5000;
      enemy.atkPwr = 780;
      enemy.defPwr = 700;
      enemy.maxKp = 100;
      enemy.increaseKpByAttack = 35;
      enemy.increaseKpByDamage = 5;
      enemy.actionNum = k == 1 ? 2 : 1;
      // The first enemy uses LOTTERY and the other two ROTATION, so one battle runs both patterns.
      enemy.actionPattern = k == 0 ? CharaDef::EnemyActionPattern::LOTTERY : CharaDef::EnemyActionPattern::ROTATION;
      enemy.arts = Attack(1.4F, Target::ENEMY_SIDE_ALL, 1, {Bane(BuffType::POISON, 50, Target::ENEMY_SIDE_ALL)});
      enemy.normalAttack = {
          {.point = 3, .param = Attack(1)},
          {.point = 1, .param = Attack(0.6F, Target::ENEMY_SIDE_ALL, 1, {Bane(BuffType::BLEED, 40)})}};
      enemy.basPos = enemy.pos = {-3.0F + 3 * static_cast<float>(k), 0, enemyBasePos};
      b.enemy.push_back(&enemy);
    }
    // Matches the wave number given to the enemies above.
    b.numberWave = 1;
    // Must follow the party loop: the list is made from b.player, which would still be empty
    // before it.
    SetGuts(b, CharaList(b.player.begin(), b.player.end()), guts);
  }

 private:
  CharaStaticWaitSkill waitSkill_;
};

}  // namespace battle
