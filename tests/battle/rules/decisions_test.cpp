// The enemies' and the opponent's choices of commands and of targets.
#include <gmock/gmock.h>

#include "battle/rules/decisions/enemy_decisions.h"
#include "battle/rules/decisions/versus_decisions.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;
using testing::ElementsAre;

// The enemy tests give one enemy known attacks, queue the random draws where a draw decides, let
// CheckEnemyCommand fill b.emyCmd and read the choice back through the damage rate. AimByHate
// calls SetEnemyTarget directly.
class EnemyChoices : public BattleTest {
 protected:
  // One friend stands in every test, so that an enemy has somebody to aim at.
  EnemyChoices() { AddFriend(); }

  // A distinct attack for each position, told apart by its rate.
  static EnemyAttackData::Param Attack(float rate, int point = 0, std::vector<int> death = {}) {
    // The numbers in death are positions of parts, counted from 1, that must be broken before the
    // attack may be used.
    return {.point = point, .param = Share(CharaStaticAction{.damageList = {Damage(rate)}}), .death = std::move(death)};
  }
  // One action a turn makes one command a turn. The reference lets a test change the attacks
  // between turns.
  Enemy& Attacker(std::vector<EnemyAttackData::Param> attacks, CharaDef::EnemyActionPattern pattern) {
    Enemy& enemy = AddEnemy();
    enemy.actionNum = 1;
    enemy.actionPattern = pattern;
    enemy.normalAttack = std::move(attacks);
    return enemy;
  }
  float ChosenRate(int k = 0) const { return b.emyCmd.at(k)->actParam->damageList.front().damageRate; }
  // Between them the two calls replace the last turn's commands, while the place in a rotation
  // carries over.
  void NextTurn() {
    ResetStatus(b);
    CheckEnemyCommand(b);
  }
};

TEST_F(EnemyChoices, RotateThroughTheirAttacksAcrossTurns) {
  Attacker({Attack(1), Attack(2), Attack(3)}, CharaDef::EnemyActionPattern::ROTATION);
  std::vector<float> rates;
  for (int turn = 0; turn < 4; ++turn) {
    NextTurn();
    rates.push_back(ChosenRate());
  }
  EXPECT_THAT(rates, ElementsAre(1, 2, 3, 1));
}

TEST_F(EnemyChoices, DrawByPointsAndRotateWhenNoAttackHasAny) {
  // The points 1 and 3 make a range of 4: a draw of 0 picks the first attack, 1 to 3 the second.
  Enemy& enemy = Attacker({Attack(1, 1), Attack(2, 3)}, CharaDef::EnemyActionPattern::LOTTERY);
  random.queued = {1, 0};  // The draw among the points, then the target.
  NextTurn();
  EXPECT_EQ(ChosenRate(), 2) << "1 minus the first attack's point is 0, and minus the second's below 0";
  EXPECT_EQ(random.ranges.front(), 4);
  // With all points at 0 there is nothing to draw among. The action of the turn before still
  // counts, so the rotation starts at the second attack.
  enemy.normalAttack = {Attack(1), Attack(2)};
  NextTurn();
  EXPECT_EQ(ChosenRate(), 2) << "the second action of a rotation";
}

TEST_F(EnemyChoices, UseAnAttackOnceThePartItNamesIsBroken) {
  Enemy& body = Attacker({Attack(1), Attack(5, 0, {2})}, CharaDef::EnemyActionPattern::ROTATION);
  AddPart(body);
  Enemy& second = AddPart(body);
  EXPECT_EQ(UsableAttacks(b, body).size(), 1U);
  SetHp(second, 0);
  EXPECT_EQ(UsableAttacks(b, body).size(), 2U);
  body.normalAttack.back().death = {7};
  EXPECT_EQ(UsableAttacks(b, body).size(), 2U) << "a part that does not exist asks nothing";
}

TEST_F(EnemyChoices, SkipTheActionWhenNoAttackIsUsable) {
  Enemy& body = Attacker({Attack(5, 0, {1})}, CharaDef::EnemyActionPattern::LOTTERY);
  AddPart(body);
  NextTurn();
  EXPECT_TRUE(b.emyCmd.empty());
}

TEST_F(EnemyChoices, UseArtsAsOftenAsTheGaugeCovers) {
  Enemy& enemy = Attacker({Attack(1)}, CharaDef::EnemyActionPattern::ROTATION);
  enemy.actionNum = 3;
  enemy.arts = Share(CharaStaticAction{.damageList = {Damage(4)}});
  // Arts cost 100 each here: 200 - 100 - 100 = 0, so the third of the three actions is a normal
  // attack.
  enemy.nowKp = enemy.newKp = 200;
  NextTurn();
  EXPECT_THAT(Select(b.emyCmd, [](const Shared<EnemyCommand>& cmd) { return cmd->arts; }), ElementsAre(1, 1, 0));
  EXPECT_EQ(enemy.newKp, 0);
  EXPECT_EQ(enemy.actCount, 3);
}

TEST_F(EnemyChoices, AimByHate) {
  Friends& front = *b.player.front();
  Friends& back = AddFriend();
  back.inBack = 1;
  Friends& hated = AddFriend();
  Give(hated, {.buffType = BuffType::HATE, .increment = 50});
  Give(hated, {.buffType = BuffType::HATE_HALF});
  Friends& shunned = AddFriend();
  Give(shunned, {.buffType = BuffType::HATE, .increment = -200});
  // The weights are 100 in front, 30 in the back, 125 for the hated one (100 plus half of 50) and,
  // for the shunned one, 100 - 200 raised to 1. The draw of 255 less 100, 30 and 125 is 0, not yet
  // below 0, so it passes on to the last.
  random.queued = {100 + 30 + 125};
  SetEnemyTarget(b);
  EXPECT_THAT(random.ranges, ElementsAre(100 + 30 + 125 + 1));
  EXPECT_EQ(b.enemyTarget, &shunned);
  SetHp(front, 0);
  SetHp(back, 0);
  SetHp(hated, 0);
  SetHp(shunned, 0);
  // With everybody down there is no candidate, and the target of the call before must not remain.
  SetEnemyTarget(b);
  EXPECT_EQ(b.enemyTarget, nullptr);
}

class VersusChoices : public BattleTest {
 protected:
  // Held cards have cids of 100 times the member's idx and piled ones 999; all share the value 10,
  // so only their kinds can sway the choice.
  Friends& Opponent(CardType held) {
    Friends& member = AddOpponent();
    member.card = Share(CardInfo{.cid = member.idx * 100, .card = {held, 10}});
    return member;
  }
  void Pile(std::initializer_list<CardType> kinds) {
    for (const CardType kind : kinds) b.vssCard.push_back(Share(CardInfo{.cid = 999, .card = {kind, 10}}));
  }
  std::vector<std::pair<Chara*, CardType>> Played() const {
    return Select(b.vssCmd,
                  [](const Shared<FriendsCommand>& cmd) { return std::pair(cmd->chara, cmd->card->card.type); });
  }
};

TEST_F(VersusChoices, ACleverOpponentEndsInTheStrongestChain) {
  AddFriend();
  Friends& a = Opponent(CardType::BEAT);
  Friends& b2 = Opponent(CardType::BEAT);
  Opponent(CardType::ACTION);
  Pile({CardType::ACTION, CardType::ACTION});
  CheckVersusCommand(b);
  ASSERT_EQ(b.vssCmd.size(), 3U);
  // The last two form a BEAT chain, which ranks before an ACTION chain of the same length.
  EXPECT_EQ(Played()[1].second, CardType::BEAT);
  EXPECT_EQ(Played()[2].second, CardType::BEAT);
  EXPECT_NE(Played()[1].first, Played()[2].first);
  EXPECT_TRUE(Played()[1].first == &a || Played()[1].first == &b2);
  EXPECT_EQ(b.vssCmd[1]->chain, -2);
}

TEST_F(VersusChoices, AClevererOpponentBuysExtraCommandsAndReusesAMember) {
  AddFriend();
  Opponent(CardType::TRY);
  Opponent(CardType::TRY);
  Opponent(CardType::BEAT);
  Pile({CardType::TRY, CardType::BEAT, CardType::ACTION});
  // An extra command costs 100 points: 150 buys one and leaves 50, too few for another. Three
  // members giving four commands means that one acts twice.
  b.addActionVersus = 150;
  CheckVersusCommand(b);
  EXPECT_EQ(b.vssCmd.size(), 4U);
  EXPECT_EQ(b.addActionVersus, 50);
}

TEST_F(VersusChoices, ScoreTheLastChainOfASequence) {
  Friends& a = AddOpponent();
  Friends& c = AddOpponent();
  const std::vector<Friends*> members{&a, &c};
  const auto card = [](CardType kind) { return Share(CardInfo{.card = {kind, 0}}); };
  // Only the closing run counts: the TRY is followed by two BEAT cards, so the score is 2.
  const VersusSequence sequence{{&a, card(CardType::TRY)}, {&a, card(CardType::BEAT)}, {&c, card(CardType::BEAT)}};
  const SequenceScore score = ScoreSequence(sequence, {false, false}, members);
  EXPECT_EQ(score.score, 2);
  EXPECT_EQ(score.kind, static_cast<int>(CardType::BEAT));
  EXPECT_FALSE(score.marked);
  // The flags run parallel to the members. The second belongs to the one who plays last, and it
  // brings the score from 2 to 0.
  const SequenceScore deaf = ScoreSequence(sequence, {false, true}, members);
  EXPECT_EQ(deaf.score, 0);
  EXPECT_TRUE(deaf.marked);
}

TEST_F(VersusChoices, ACarelessOpponentMayGiveEveryCommandToOneMember) {
  AddFriend();
  Friends& a = Opponent(CardType::BEAT);
  Opponent(CardType::BEAT);
  Pile({CardType::TRY, CardType::TRY, CardType::TRY});
  b.vsStupid = true;
  CheckVersusCommand(b);
  ASSERT_EQ(b.vssCmd.size(), 3U);
  for (const Shared<FriendsCommand>& cmd : b.vssCmd) EXPECT_EQ(cmd->chara, &a);
}

TEST_F(VersusChoices, ChooseNothingWhenNobodyCanAct) {
  AddFriend();
  Friends& a = Opponent(CardType::BEAT);
  Give(a, {.buffType = BuffType::STUN});
  Pile({CardType::TRY, CardType::BEAT, CardType::ACTION});
  // A clever opponent still sets its two extra cards aside; a careless one draws only for a member it has played.
  CheckVersusCommand(b);
  EXPECT_TRUE(b.vssCmd.empty());
  EXPECT_EQ(b.vssCard.size(), 1U);
  EXPECT_EQ(b.vdsCard.size(), 2U);
  // This call goes on from the state the clever one left; unchanged counts show that it moves no
  // card.
  b.vsStupid = true;
  CheckVersusCommand(b);
  EXPECT_TRUE(b.vssCmd.empty());
  EXPECT_EQ(b.vssCard.size(), 1U);
  EXPECT_EQ(b.vdsCard.size(), 2U);
  EXPECT_EQ(a.card->card.type, CardType::BEAT);
}

}  // namespace
}  // namespace battle
