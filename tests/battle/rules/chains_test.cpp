// Order cards, chains, joiners, waiting skills and the cancellations of command resolution.
#include <gmock/gmock.h>

#include "battle/rules/cards/cards.h"
#include "battle/rules/chains/chain_tables.h"
#include "battle/rules/chains/command_resolution.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Builds commands by hand and runs them through resolution. In the resulting chain numbers a head
// carries its chain's length as a negative, the followers count down to 1, and 0 means no chain:
// three linked cards give -3, 2, 1.
class Chains : public BattleTest {
 protected:
  // The first three tables start at a chain of one, hence their leading 0, while chainBowl starts
  // at a chain of two. A chain of two therefore reads 20, 8 and 100, but 15 from chainBowl.
  Chains() {
    b.battleParam.chainBeat = {0, 20, 35};
    b.battleParam.chainAction = {0, 8, 14};
    b.battleParam.chainTry = {0, 100, 200};
    b.battleParam.chainBowl = {15, 30, 45, 60};
    // Command aims at the first enemy of the wave, so there must be one before any command is
    // built.
    AddEnemy();
  }

  Shared<FriendsCommand> Command(Friends& member, CardType type, int param = 10) {
    Shared<FriendsCommand> cmd = Share(FriendsCommand());
    cmd->chara = &member;
    cmd->card = Share(CardInfo{.cid = member.idx * 100, .card = {type, param}});
    cmd->target = b.emyWave.front();
    return cmd;
  }

  // Resolution changes plyCmd in place: joiners are inserted and cancelled commands taken out. The
  // returned list follows the result and can be longer or shorter than the input.
  std::vector<int> Resolve(FriendsCommands commands) {
    b.plyCmd = std::move(commands);
    CheckPlayerCommand(b);
    return Select(b.plyCmd, [](const Shared<FriendsCommand>& cmd) { return cmd->chain; });
  }

  // With the default of -1 for num the member can join more than once in the same resolution.
  Friends& WaitingMember(int rate, int num = -1) {
    Friends& member = AddFriend();
    member.waitAction = Share(CharaStaticWaitSkill{.atttackJoin = true, .activationRate = rate, .activationNum = num});
    member.isWaitAct = true;
    return member;
  }
};

TEST_F(Chains, LinkCardsOfOneKindByDifferentMembers) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  Friends& c = AddFriend();
  struct Case {
    const char* name;
    std::vector<std::pair<Friends*, CardType>> plays;
    std::vector<int> silenced;
    std::vector<int> chains;
  };
  // Neighbours link only when the kind matches and the members differ. With one member twice, its
  // two cards stay apart, but the second still heads a chain with the next member. A silenced card
  // in the middle links to neither side, so all three stay at 0.
  const Case cases[] = {
      {"three members", {{&a, CardType::BEAT}, {&b2, CardType::BEAT}, {&c, CardType::BEAT}}, {}, {-3, 2, 1}},
      {"one member twice", {{&a, CardType::BEAT}, {&a, CardType::BEAT}, {&b2, CardType::BEAT}}, {}, {0, -2, 1}},
      {"a silenced second", {{&a, CardType::BEAT}, {&b2, CardType::BEAT}, {&c, CardType::BEAT}}, {1}, {0, 0, 0}},
      {"another kind first", {{&a, CardType::TRY}, {&b2, CardType::ACTION}, {&c, CardType::ACTION}}, {}, {0, -2, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    FriendsCommands commands;
    for (const auto& [member, type] : test.plays) commands.push_back(Command(*member, type));
    // Silencing goes by position and has to happen before Resolve, which works out the links.
    for (const int k : test.silenced) commands[k]->silence = true;
    EXPECT_THAT(Resolve(commands), ElementsAreArray(test.chains));
  }
}

// Lengths beyond a table use its last entry, so a BEAT chain of 5 reads 35 and chainAct at 9 reads
// 60. An emptied table gives 0 instead of an access to an entry that does not exist.
TEST_F(Chains, ReadTheirTablesWithTheLastEntryForLongerChains) {
  EXPECT_FLOAT_EQ(chainDmg(b, 2), 20);
  EXPECT_FLOAT_EQ(chainDmg(b, 5), 35);
  EXPECT_EQ(chainKp(b, 3), 14);
  EXPECT_EQ(chainKp(b, 4), 14);
  EXPECT_EQ(chainWild(b, 1), 0);
  EXPECT_EQ(chainAct(b, 2), 15);
  EXPECT_EQ(chainAct(b, 5), 60);
  EXPECT_EQ(chainAct(b, 9), 60);
  b.battleParam.chainAction.clear();
  EXPECT_EQ(chainKp(b, 2), 0);
}

TEST_F(Chains, GrantMPWildPowerAndTheBeatBonus) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  Friends& c = AddFriend();
  a.wildPower = 70;
  Resolve({Command(a, CardType::ACTION, 20), Command(b2, CardType::ACTION, 20), Command(c, CardType::TRY, 3)});
  // Each ACTION card grants its param, and the chain of two adds 8 to both members.
  EXPECT_EQ(a.newKp, 28);
  EXPECT_EQ(b2.newKp, 28);
  EXPECT_EQ(c.newKp, 0);
  // The head's list holds its own card's 20 and then the chain's 8 for both members. The
  // follower's own 20 is not in it, though it does count in that member's newKp.
  const FriendsCommand& head = *b.plyCmd[0];
  EXPECT_THAT(
      Select(head.kp, [](const Shared<Tag>& gain) { return std::pair(gain->tag, gain->kp); }),
      ElementsAre(std::pair<Chara*, int>(&a, 20), std::pair<Chara*, int>(&a, 8), std::pair<Chara*, int>(&b2, 8)));
  EXPECT_EQ(head.chainLst.size(), 2U);
  // A TRY card charges ten tenths per point.
  EXPECT_EQ(b.plyCmd[2]->wildPower, 30);
}

// Two separate chains of two each gain the waiting member at their end. The joiner takes a place
// in plyCmd without a card, so plyWait stays empty, and waitCount goes up once for each chain.
TEST_F(Chains, LetAWaitingMemberJoinEveryChain) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  Friends& w = WaitingMember(100);
  EXPECT_THAT(Resolve({Command(a, CardType::BEAT), Command(b2, CardType::BEAT), Command(a, CardType::TRY),
                       Command(b2, CardType::TRY)}),
              ElementsAre(-3, 2, 1, -3, 2, 1));
  EXPECT_EQ(b.plyCmd[2]->chara, &w);
  EXPECT_FALSE(b.plyCmd[2]->card);
  EXPECT_EQ(w.waitCount, 2);
  EXPECT_TRUE(b.plyWait.empty());
  EXPECT_EQ(w.inBack, 0);
}

TEST_F(Chains, HalveTheJoiningChanceWhenAMemberHasTwoCards) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  WaitingMember(60);
  // At the full rate of 60 this roll would let the member join and make four commands, so the test
  // tells the halved rate from the plain one.
  random.queued = {30};
  Resolve({Command(a, CardType::BEAT), Command(b2, CardType::BEAT), Command(a, CardType::ACTION)});
  EXPECT_EQ(b.plyCmd.size(), 3U) << "30 is not below 60 / 2";
}

TEST_F(Chains, CancelTheLaterCommandsOfAStunnedMember) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  Friends& c = AddFriend();
  // The ailment is put only into newBuff, the rules' state, and that is enough to cancel the
  // command.
  b2.newBuff.push_back(Share(Buff{.buffType = BuffType::STUN, .rate = 1, .turn = 2}));
  // Resolve receives a copy of the list, but its pointers lead to the same commands, so their
  // changes can be examined here afterwards.
  const FriendsCommands commands{Command(a, CardType::BEAT), Command(b2, CardType::BEAT), Command(c, CardType::BEAT)};
  EXPECT_THAT(Resolve(commands), ElementsAre(-2, 1));
  ASSERT_EQ(commands[0]->rmvCmd.size(), 1U);
  // The command that stays in front records the cancelled one together with the command that came
  // after it. The first and third cards now stand side by side and link as a chain of two.
  EXPECT_EQ(commands[0]->rmvCmd[0].first, commands[1]);
  EXPECT_EQ(commands[0]->rmvCmd[0].second, commands[2]);
}

// The two BEAT cards would form -2, 1. Once the sleeping member's command is gone the head has
// nobody behind it, and its number must return to 0.
TEST_F(Chains, DissolveALaterChainThatLostItsOnlyFollower) {
  Friends& a = AddFriend();
  Friends& b2 = AddFriend();
  Friends& c = AddFriend();
  c.newBuff.push_back(Share(Buff{.buffType = BuffType::SLEEP, .rate = 1, .turn = 2}));
  EXPECT_THAT(Resolve({Command(a, CardType::ACTION), Command(b2, CardType::BEAT), Command(c, CardType::BEAT)}),
              ElementsAre(0, 0));
}

// A skill with TOP timing needs no chain: it goes to plyWait even when nobody gave a command, and
// it counts as one use. Its buff is already in newBuff while buff is still empty.
TEST_F(Chains, StillPlaceWaitingSkillsWithoutCommands) {
  Friends& w = WaitingMember(100);
  CharaBuffParam cheer = Entry(BuffType::ATTACK, 0.2);
  cheer.targetType = CharaDef::ActionTargetType::MY_SIDE_ALL;
  cheer.timingType = CharaDef::ActionTimingType::TOP;
  w.waitAction->buffList = {cheer};
  // Together with the skill's use this leaves the member's own inBack at 1, where a member that
  // merely joined chains keeps 0.
  w.waitAction->inBack = true;
  Resolve({});
  ASSERT_EQ(b.plyWait.size(), 1U);
  EXPECT_EQ(b.plyWait[0]->act.size(), 1U);
  EXPECT_EQ(w.newBuff.size(), 1U);
  EXPECT_EQ(w.buff.size(), 0U) << "the shown state follows when the hit lands";
  EXPECT_EQ(w.waitCount, 1);
  EXPECT_EQ(w.inBack, 1);
}

TEST_F(Chains, ChargeNoArtsAndGrantNoMPOnceTheOpponentsAreGone) {
  Friends& a = AddFriend();
  a.arts = Share(CharaStaticAction{});
  a.nowKp = a.newKp = 100;
  // The only enemy is down before resolution begins. If the arts were charged all the same, the
  // gauge would drop below 100.
  SetHp(*b.emyWave.front(), 0);
  Shared<FriendsCommand> arts = Command(a, CardType::ACTION, 20);
  arts->arts = 1;
  Resolve({arts});
  EXPECT_EQ(a.newKp, 100);
}

// Cards are told apart by cid, and both piles are compared in order, because GetCard draws from
// the front.
class Cards : public BattleTest {
 protected:
  static Shared<CardInfo> Card(int cid, CardType type) { return Share(CardInfo{.cid = cid, .card = {type, 0}}); }
  static std::vector<int> Ids(const CardPile& pile) {
    return Select(pile, [](const Shared<CardInfo>& card) { return card->cid; });
  }
};

TEST_F(Cards, ShuffleTheDiscardsInWhenThePileIsEmpty) {
  b.disCard = {Card(1, CardType::BEAT), Card(2, CardType::ACTION), Card(3, CardType::TRY)};
  // Each roll picks from the cards that remain, which is why the ranges shrink from 3 to 1. Index
  // 2 picks card 3, then index 0 picks 1 and 2; the first of them is drawn at once, and two stay
  // in the pile.
  random.queued = {2, 0, 0};
  EXPECT_EQ(GetCard(b)->cid, 3);
  EXPECT_TRUE(b.disCard.empty());
  EXPECT_THAT(Ids(b.stackCard), ElementsAre(1, 2));
  EXPECT_THAT(random.ranges, ElementsAre(3, 2, 1));
}

// Cards passed over on the way to the wanted kind go to the discards. The second draw finds the
// pile empty, so they are shuffled back in and card 1 can be found. Each successful draw uses up
// one entry of tutorialOrder.
TEST_F(Cards, SkipToTheKindThatTheTutorialAsksFor) {
  b.stackCard = {Card(1, CardType::BEAT), Card(2, CardType::TRY), Card(3, CardType::ACTION)};
  b.tutorialOrder = {CardType::ACTION, CardType::BEAT};
  EXPECT_EQ(GetCard(b)->cid, 3);
  EXPECT_THAT(Ids(b.disCard), ElementsAre(1, 2));
  EXPECT_EQ(GetCard(b)->cid, 1);
  EXPECT_TRUE(b.tutorialOrder.empty());
}

// When no card has the wanted kind, some card is dealt anyway and the wish is kept. The result is
// null only when both piles are empty, so callers have to expect that.
TEST_F(Cards, GiveUpOnAKindThatNoCardHas) {
  b.stackCard = {Card(1, CardType::BEAT), Card(2, CardType::TRY)};
  b.tutorialOrder = {CardType::ACTION};
  const Shared<CardInfo> card = GetCard(b);
  ASSERT_TRUE(card);
  EXPECT_EQ(b.tutorialOrder.size(), 1U);
  b.stackCard.clear();
  b.disCard.clear();
  EXPECT_FALSE(GetCard(b));
}

// One arts costs 100 MP, and those already chosen in plyCmd count against the gauge, so a second
// needs 200. SEAL forbids arts but leaves the member able to act; STUN takes that away too.
TEST_F(Cards, LetAMemberAddArtsWhileItsGaugeCoversThem) {
  Friends& a = AddFriend();
  a.arts = Share(CharaStaticAction{});
  a.nowKp = 150;
  EXPECT_TRUE(CheckArts(b, a));
  b.plyCmd.push_back(Share(FriendsCommand()));
  b.plyCmd.back()->chara = &a;
  b.plyCmd.back()->arts = 1;
  EXPECT_FALSE(CheckArts(b, a)) << "one arts is chosen, and 50 MP remain";
  a.nowKp = 200;
  EXPECT_TRUE(CheckArts(b, a));
  Give(a, {.buffType = BuffType::SEAL});
  EXPECT_FALSE(CheckArts(b, a));
  EXPECT_TRUE(CheckAct(a));
  Give(a, {.buffType = BuffType::STUN});
  EXPECT_FALSE(CheckAct(a));
}

// The buffs are added before the floor applies: 3 + 2 = 5, and 3 + 2 - 9 = -4 becomes 0.
TEST_F(Cards, CountWildPointsWithBuffsButNeverBelowZero) {
  Friends& a = AddFriend();
  a.wildPoint = 3;
  Give(a, {.buffType = BuffType::ADD_PLASM, .increment = 2});
  EXPECT_EQ(culWildPoint(b, a), 5);
  Give(a, {.buffType = BuffType::ADD_PLASM, .increment = -9});
  EXPECT_EQ(culWildPoint(b, a), 0);
}

}  // namespace
}  // namespace battle
