// The ends of a battle: the revival after a continue, the battle missions at a clear and the early victory.
#include "battle/rules/endings/endings.h"

#include <gmock/gmock.h>

#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using Mission = BattleMissionType;

// The endings are plain functions on the battle, so each test sets the state up by hand, calls one
// of them and reads the same fields back.
class Endings : public BattleTest {};

TEST_F(Endings, ReviveRefillsThePartyAndGivesAnExtraActionBack) {
  Friends& fallen = AddFriend();
  Friends& tired = AddFriend();
  SetHp(fallen, -1);
  fallen.nowKp = 90;
  Give(fallen, {.buffType = BuffType::POISON});
  fallen.recover = fallen.newRecover = {2};
  // Only guts is set, so the newGuts of 1 at the end must come from it.
  fallen.guts = 1;
  SetHp(tired, 300);
  tired.nowKp = 10;
  struct Row {
    int addAction;
    bool noCaptain;
    int after;
  };
  // 250 + 100 stops at the cap of 300; 50 + 100 = 150; a party without its captain keeps no gauge.
  for (const Row& row : {Row{250, false, 300}, Row{50, false, 150}, Row{50, true, 0}}) {
    b.addAction = row.addAction;
    b.noCaptain = row.noCaptain;
    // Set anew for each row, as every revival clears it. The MP is not, so it grows over the three
    // revivals.
    b.playerSkillCount = 2;
    Revive(b);
    EXPECT_EQ(b.addAction, row.after);
    EXPECT_EQ(b.playerSkillCount, 0);
  }
  EXPECT_EQ(b.continueCount, 3);
  for (const Friends* member : {&fallen, &tired}) {
    EXPECT_EQ(member->nowHp, 1000);
    EXPECT_EQ(member->newHp, 1000);
    EXPECT_EQ(member->newKp, member->nowKp);
    EXPECT_TRUE(member->buff.empty() && member->newBuff.empty() && member->recover.empty() &&
                member->newRecover.empty());
  }
  // Three revivals of 20 MP each: 90 stops at the gauge of 100 at once; 10 reaches 70.
  EXPECT_EQ(fallen.nowKp, 100);
  EXPECT_EQ(tired.nowKp, 70);
  EXPECT_EQ(fallen.newGuts, 1);
}

TEST_F(Endings, JudgesEachMissionOnTheStateOfTheClear) {
  Friends& whole = AddFriend();
  Friends& half = AddFriend();
  Friends& lifted = AddFriend();
  whole.charaId = 22;
  SetHp(half, 500);
  // The clear has lifted the fallen member to its threshold: down for the missions.
  SetHp(lifted, 0);
  b.turnCount = 5;
  // The four chain records differ, so a mission that read its neighbour's would fail one of its
  // rows.
  b.maxChain = 3;
  b.maxChainAction = 2;
  b.maxChainTry = 1;
  b.maxChainBeat = 4;
  b.okawari = 2;
  b.artsCount = 1;
  b.statusError = {BuffType::POISON};
  // Turns and fallen members are upper limits: 5 turns meet 5 but not 4, one fallen member meets 1
  // but not 0. HP, chains, okawari and arts are lower limits: a longest chain of 3 meets 3 but not
  // 4. INVALID is not met even with 0.
  struct Row {
    Mission type;
    int value;
    bool met;
  };
  // HP_RATIO: the living members' 1000 + 500 HP, times 100, over all three members' 3000: 50.
  const std::vector<Row> rows{{Mission::TURN_NUM, 5, true},
                              {Mission::TURN_NUM, 4, false},
                              {Mission::CLEAR_DEAD_NUM, 0, false},
                              {Mission::CLEAR_DEAD_NUM, 1, true},
                              {Mission::HP_RATIO, 50, true},
                              {Mission::HP_RATIO, 51, false},
                              {Mission::CHAIN_NUM, 3, true},
                              {Mission::CHAIN_NUM, 4, false},
                              {Mission::CHAIN_ACTION_NUM, 2, true},
                              {Mission::CHAIN_ACTION_NUM, 3, false},
                              {Mission::CHAIN_TRY_NUM, 1, true},
                              {Mission::CHAIN_TRY_NUM, 2, false},
                              {Mission::CHAIN_BEAT_NUM, 4, true},
                              {Mission::CHAIN_BEAT_NUM, 5, false},
                              {Mission::CHARA_LIMITED, 22, true},
                              {Mission::CHARA_LIMITED, 23, false},
                              {Mission::STATUS_ERROR, ToInt(BuffType::POISON), true},
                              {Mission::STATUS_ERROR, ToInt(BuffType::STUN), false},
                              {Mission::OKAWARI, 2, true},
                              {Mission::OKAWARI, 3, false},
                              {Mission::ARTS, 1, true},
                              {Mission::ARTS, 2, false},
                              {Mission::INVALID, 0, false}};
  std::vector<BattleMissionOneStatic> missions;
  std::vector<bool> expected;
  for (const Row& row : rows) {
    missions.push_back({.type = row.type, .value0 = row.value});
    expected.push_back(row.met);
  }
  // The verdicts come back in the order of the missions, one for each.
  EXPECT_EQ(CheckBattleMissions(b, missions), expected);
}

TEST_F(Endings, HpRatioOfAPartyWithoutHpIsNothing) {
  Friends& member = AddFriend();
  // The party's maximum HP is the divisor of the ratio. At 0 the ratio counts as 0, which meets a
  // mission of 0 but not one of 1.
  member.maxHp = 0;
  SetHp(member, 0);
  EXPECT_TRUE(CheckBattleMission(b, {.type = Mission::HP_RATIO, .value0 = 0}));
  EXPECT_FALSE(CheckBattleMission(b, {.type = Mission::HP_RATIO, .value0 = 1}));
}

TEST_F(Endings, WinsEarlyWhenOnlyPartsStandAndTheOpponentsAreDown) {
  EXPECT_TRUE(IsEarlyVictory(b)) << "nobody on the other side";
  Enemy& body = AddEnemy(CharaDef::Type::BOSS);
  Enemy& part = AddPart(body);
  Friends& opponent = AddOpponent();
  // Down means below the threshold here, while the missions count a member at its threshold as
  // down. So an opponent at 0 prevents the victory and one at -1 does not. The part decides
  // nothing: standing, it does not hold the victory back, and broken, it does not bring it. A
  // training battle is not won early.
  struct Row {
    int bodyHp;
    int partHp;
    int opponentHp;
    bool training;
    bool won;
  };
  // A threshold of 100 on the body: at 100 it still stands, at 99 it is down. An opponent's threshold is 0.
  for (const Row& row :
       {Row{99, 1000, -1, false, true}, Row{100, 1000, -1, false, false}, Row{1000, -1, -1, false, false},
        Row{99, 1000, 0, false, false}, Row{99, 1000, -1, true, false}}) {
    SCOPED_TRACE(testing::Message() << row.bodyHp << " " << row.partHp << " " << row.opponentHp);
    body.escapeHp = 100;
    SetHp(body, row.bodyHp);
    SetHp(part, row.partHp);
    SetHp(opponent, row.opponentHp);
    b.trainingBattle = row.training;
    EXPECT_EQ(IsEarlyVictory(b), row.won);
  }
  b.trainingBattle = false;
  SetHp(body, 99);
  SetHp(opponent, -1);
  // An enemy of a later wave, which is not on the field yet, still stands.
  Enemy& later = b.NewChara<Enemy>();
  later.nowHp = 1000;
  b.enemy.push_back(&later);
  EXPECT_FALSE(IsEarlyVictory(b));
}

TEST_F(Endings, ATrainingMissionBonusHelpsTheStandingMembersWithinTheirLimits) {
  using Type = TrainingMissionType;
  // The bonuses follow each other on one battle, so each expectation starts from the values the
  // last one left.
  Friends& standing = AddFriend();
  Friends& fallen = AddFriend();
  Friends& unhealed = AddFriend();
  standing.maxHp = 1234;
  SetHp(standing, 100);
  SetHp(fallen, 0);  // at its threshold: not standing
  SetHp(unhealed, 100);
  Give(unhealed, {.buffType = BuffType::UNHEAL});
  standing.waitCount = 3;
  fallen.waitCount = 3;
  standing.nowKp = fallen.nowKp = 90;
  b.playerSkillCount = 2;
  b.addAction = 150;
  b.addActionMax = 300;

  // 1234 x 10 / 100 is 123 by whole numbers.
  ApplyTrainingMissionBonus(b, {.type = Type::HP, .val = 10});
  EXPECT_EQ(standing.nowHp, 223);
  EXPECT_EQ(fallen.nowHp, 0);
  EXPECT_EQ(unhealed.nowHp, 100);
  // 223 + 1234 would pass the maximum, so the HP stops at 1234.
  ApplyTrainingMissionBonus(b, {.type = Type::HP, .val = 100});
  EXPECT_EQ(standing.nowHp, 1234);

  // The wait goes from 3 to 1 and then stops at 0 instead of -1; the fallen member keeps its 3.
  ApplyTrainingMissionBonus(b, {.type = Type::WAIT_SKILL, .val = 2});
  EXPECT_EQ(std::pair(standing.waitCount, fallen.waitCount), std::pair(1, 3));
  ApplyTrainingMissionBonus(b, {.type = Type::WAIT_SKILL, .val = 2});
  EXPECT_EQ(standing.waitCount, 0);

  // 90 + 30 stops at the gauge of 100, and the fallen member gets nothing.
  ApplyTrainingMissionBonus(b, {.type = Type::MP, .val = 30});
  EXPECT_EQ(std::pair(standing.nowKp, fallen.nowKp), std::pair(100, 90));

  // 2 uses less 3 stops at 0, so the count of uses does not turn negative.
  ApplyTrainingMissionBonus(b, {.type = Type::MASTER_SKILL, .val = 3});
  EXPECT_EQ(b.playerSkillCount, 0);
  // One OKAWARI is worth 100 points: 150 becomes 250, and the next stops at addActionMax, 300.
  ApplyTrainingMissionBonus(b, {.type = Type::OKAWARI, .val = 1});
  EXPECT_EQ(b.addAction, 250);
  ApplyTrainingMissionBonus(b, {.type = Type::OKAWARI, .val = 1});
  EXPECT_EQ(b.addAction, 300);
  ApplyTrainingMissionBonus(b, {.type = Type::INVALID, .val = 5});
  EXPECT_EQ(std::tuple(b.addAction, b.playerSkillCount, standing.nowHp), std::tuple(300, 0, 1234));
}

}  // namespace
}  // namespace battle
