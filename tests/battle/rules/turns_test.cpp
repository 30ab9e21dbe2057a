// The rules inside the turn steps: opening, sharing wild power, choosing cards and the gains of chains.
#include <gmock/gmock.h>

#include "battle/rules/state/training.h"
#include "battle/rules/turns/card_choice.h"
#include "battle/rules/turns/side_turns.h"
#include "battle/rules/turns/turn_opening.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One enemy stands in the wave from the start. The tests add the members they need, each with a
// card already in hand.
class Turns : public BattleTest {
 protected:
  Turns() { AddEnemy(); }

  Friends& Member(CardType held, int wildPoint = 0) {
    Friends& member = AddFriend();
    member.card = Card(member, held);
    member.wildPoint = wildPoint;
    return member;
  }
  Shared<CardInfo> Card(const Friends& member, CardType type) {
    // The running number keeps the ids apart even for one member's cards: the member with idx 1
    // who receives the fourth card made gets 103.
    return Share(CardInfo{.cid = member.idx * 100 + cards_++, .card = {type, 10}});
  }
  std::vector<int> Chains() const {
    return Select(b.plyCmd, [](const Shared<FriendsCommand>& cmd) { return cmd->chain; });
  }

  int cards_ = 0;
};

TEST_F(Turns, ShareWildPowerByWildPointsWithTheRemainderToTheFirst) {
  struct Case {
    int pool;
    std::vector<int> points;
    std::vector<int> shares;
  };
  // Shares are rounded down and what is left goes to the first: 10 among three equal members is 3
  // each and 1 over, so 4, 3, 3. With no points at all the first takes the whole pool.
  const Case cases[] = {
      {100, {3, 1}, {75, 25}},
      {10, {1, 1, 1}, {4, 3, 3}},
      {10, {0, 0}, {10, 0}},
      {7, {1}, {7}},
  };
  for (const Case& test : cases) {
    Battle battle(random, shown);
    std::vector<Friends*> side;
    for (const int points : test.points) {
      Friends& member = battle.NewChara<Friends>();
      member.wildPoint = points;
      side.push_back(&member);
    }
    ShareWildPower(battle, side, test.pool);
    EXPECT_THAT(Select(side, [](const Friends* member) { return member->wildPower; }), ElementsAreArray(test.shares));
  }
}

TEST_F(Turns, OpenByWhatIsLeftOnTheField) {
  Friends& member = Member(CardType::BEAT);
  // One card is in the hand and one among the discards, while the draw pile is empty, so both
  // cards of the pile counted below must have been put back.
  b.disCard = {Card(member, CardType::ACTION)};
  ReadyTurn(b);
  EXPECT_EQ(OpenTurn(b, {}), TurnOutcome::kTurnStarts);
  EXPECT_EQ(b.turnCount, 1);
  EXPECT_EQ(b.stackCard.size(), 2U) << "the held card came back and both were drawn ahead";
  EXPECT_FALSE(member.card);
  EXPECT_EQ(b.playerTarget, b.emyWave.front());

  SetHp(*b.emyWave.front(), 0);
  ReadyTurn(b);
  EXPECT_EQ(OpenTurn(b, {}), TurnOutcome::kWaveClear);
  // The enemy is still down, but a training battle that has reached its limit of turns ends as
  // cleared and does not go on to the next wave.
  b.trainingBattle = true;
  EXPECT_EQ(OpenTurn(b, {.trainingTurn = 1}), TurnOutcome::kGameClear);
  // Now both sides are down, and the party's fall is the one that decides.
  SetHp(member, 0);
  EXPECT_EQ(OpenTurn(b, {}), TurnOutcome::kContinueOffer);
}

TEST_F(Turns, DecideATacticsDuelAtItsLimit) {
  Member(CardType::BEAT);
  b.playerTarget = b.emyWave.front();
  b.pvpTraining = 1;
  b.turnCount = 5;
  b.pvpTrainingScorePlayer = 10;
  b.pvpTrainingScoreVersus = 10;
  // The fifth turn is the limit, so the scores decide: 10 to 10 clears and 10 to 11 loses. With a
  // limit of 6 the battle goes on although the player is behind.
  EXPECT_EQ(DecideTurn(b, {.pvpTraining = 5}), TurnOutcome::kGameClear) << "a tie is the player's";
  b.pvpTrainingScoreVersus = 11;
  EXPECT_EQ(DecideTurn(b, {.pvpTraining = 5}), TurnOutcome::kGameLose);
  EXPECT_EQ(DecideTurn(b, {.pvpTraining = 6}), TurnOutcome::kTurnStarts);
}

TEST_F(Turns, ChooseCardsIntoChainsAndDrawTheNext) {
  Friends& a = Member(CardType::BEAT);
  Friends& c = Member(CardType::BEAT);
  b.stackCard = {Card(a, CardType::TRY), Card(c, CardType::TRY)};
  b.playerTarget = b.emyWave.front();
  // The first number is the arts slot and the second the card slot, both counted from 1, with 0
  // for the one not used.
  ASSERT_TRUE(ChooseCard(b, 0, a.number));
  EXPECT_EQ(a.card->card.type, CardType::TRY) << "the next card is drawn while more are wanted";
  ASSERT_TRUE(ChooseCard(b, 0, c.number));
  // The head of a chain carries the chain's length as a negative number and a follower its place
  // behind the head, so two BEAT cards give -2 and 1.
  EXPECT_THAT(Chains(), ElementsAre(-2, 1));
  EXPECT_EQ(b.chainCount, 1);
  EXPECT_EQ(b.plyCmd.back()->target, b.emyWave.front());
  EXPECT_FALSE(ChooseCard(b, 0, 9)) << "no member in that slot";
  ASSERT_TRUE(ChooseCard(b, 0, a.number));
  EXPECT_TRUE(SelectionComplete(b));
  EXPECT_FALSE(a.card) << "nothing is drawn once the choice is complete";
  // Taking back undoes only the last choice: its TRY card returns to the member's hand and the
  // first two commands stay.
  ASSERT_TRUE(TakeBack(b));
  EXPECT_EQ(a.card->card.type, CardType::TRY);
  EXPECT_EQ(b.plyCmd.size(), 2U);
}

TEST_F(Turns, AddArtsWithSynergyFromTheArtsSlot) {
  Friends& a = Member(CardType::ACTION);
  // The arts name ACTION as their synergy, the same type as the card in the member's hand, and
  // that match sets the flag on the command.
  a.arts = Share(CharaStaticAction{.authParam = {.SynergyFlag = CardType::ACTION}});
  a.nowKp = 100;
  a.artsLevel = 2;
  a.artsMax = true;
  const Shared<FriendsCommand> cmd = ChooseCard(b, a.number, 0);
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->arts, 3);
  EXPECT_TRUE(cmd->synergy);
}

TEST_F(Turns, KeepSilencedAndDeafMembersOutOfChains) {
  Friends& a = Member(CardType::BEAT);
  Friends& c = Member(CardType::BEAT);
  Friends& d = Member(CardType::BEAT);
  Give(c, {.buffType = BuffType::INAUDIBLE});
  // Commands are made by hand here, so that NumberChains is checked apart from the choosing of
  // cards.
  const auto command = [](Friends& member) {
    Shared<FriendsCommand> cmd = Share(FriendsCommand());
    cmd->chara = &member;
    cmd->card = member.card;
    return cmd;
  };
  std::vector<Shared<FriendsCommand>> commands{command(a), command(c), command(d)};
  EXPECT_EQ(NumberChains(commands).lastGroup, 0);
  // All three cards are BEAT, but the deaf member stands between the other two. A chain needs
  // neighbours, so nobody is chained and each number stays 0.
  EXPECT_THAT(Select(commands, [](const auto& cmd) { return cmd->chain; }), ElementsAre(0, 0, 0));
  // Without the deaf member the two BEAT cards would chain, so only the silence can break them,
  // and this is reported on its own.
  commands = {command(a), command(d)};
  commands[1]->silence = true;
  EXPECT_TRUE(NumberChains(commands).brokenBySilence);
}

TEST_F(Turns, ChooseAutomaticallyToExtendTheChainBegun) {
  Friends& a = Member(CardType::TRY);
  Member(CardType::ACTION);
  Friends& c = Member(CardType::TRY);
  Member(CardType::BEAT);
  b.playerTarget = b.emyWave.front();
  // The member who begins with TRY draws a BEAT card next, which leaves one TRY card in the party
  // to continue the chain.
  b.stackCard = {Card(a, CardType::BEAT)};
  ASSERT_TRUE(ChooseCard(b, 0, a.number));
  const AutoInput input = ChooseAutomatically(b);
  EXPECT_EQ(input.cardSlot, c.number) << "the only other TRY card";
}

TEST_F(Turns, SpendTheExtraActionGaugeOnlyWhenItHoldsMore) {
  Member(CardType::BEAT);
  b.numberWave = 2;
  b.currentWave = 1;
  // An extra command costs 100 of the gauge. In the first of two waves 200 is exactly the reserve
  // for the last wave, and only a gauge above that may be spent.
  b.addAction = 200;
  EXPECT_FALSE(ChooseAutomatically(b).addAction) << "two extra commands are kept for the last wave";
  b.addAction = 300;
  EXPECT_TRUE(ChooseAutomatically(b).addAction);
  EXPECT_TRUE(AddExtraAction(b));
  EXPECT_TRUE(AddExtraAction(b));
  EXPECT_FALSE(AddExtraAction(b)) << "at most two";
  EXPECT_EQ(b.okawari, 2);
}

// A chain of three earns 30 points by the bowl; the party's are multiplied by the master skill and need a leader, and
// only the party's chains count for the end report. The opponent's earn in full, whatever the party's leader and skill.
TEST_F(Turns, EarnExtraActionsByChainsUpToTheCapAndCountOnlyThePartysChains) {
  struct Case {
    bool opponent;
    int before;
    float skillAdd;
    bool noCaptain;
    int after;
  };
  // The 30 points become 45 with a skill of 1.5, and 290 + 30 stops at the cap of 300. Without a
  // leader the party earns nothing, while the opponent still earns its 30.
  const Case cases[] = {
      {false, 0, 1, false, 30}, {false, 0, 1.5F, false, 45}, {false, 290, 1, false, 300},
      {false, 0, 1, true, 0},   {true, 0, 1.5F, true, 30},   {true, 290, 1, false, 300},
  };
  Friends& member = Member(CardType::BEAT);
  Friends& rival = AddOpponent();
  rival.card = Card(rival, CardType::BEAT);
  // A chain of three takes the second entry, 30.
  b.battleParam.chainBowl = {15, 30, 45, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponent << " " << c.before << " " << c.skillAdd << " " << c.noCaptain);
    Friends& actor = c.opponent ? rival : member;
    FriendsCommand head;
    head.chara = &actor;
    head.card = actor.card;
    head.chainLst.resize(3);
    // One battle serves all the cases, so the counters are cleared before each; otherwise the
    // records of an earlier chain would hide a missing or a wrong count.
    b.maxChain = b.maxChainBeat = b.maxChainAction = b.maxChainTry = b.chainExec = 0;
    b.addAction = b.addActionVersus = c.before;
    b.playerSkillAdd = c.skillAdd;
    b.noCaptain = c.noCaptain;
    // Any value but 0 will do here: it shows that opening a chain starts the count again.
    b.chainCount = 2;
    OpenChain(b, head);
    EXPECT_EQ(c.opponent ? b.addActionVersus : b.addAction, c.after);
    EXPECT_EQ(c.opponent ? b.addAction : b.addActionVersus, c.before) << "the other side's gauge";
    // The chain of three is recorded with its length for the party and not at all for the
    // opponent.
    const int counted = c.opponent ? 0 : 3;
    EXPECT_EQ(b.maxChain, counted);
    EXPECT_EQ(b.maxChainBeat, counted);
    EXPECT_EQ(b.chainExec, c.opponent ? 0 : 1);
    EXPECT_EQ(b.maxChainAction + b.maxChainTry, 0);
    EXPECT_EQ(b.chainCount, 0);
  }
}

// The opponent of a tactics duel opens each pair of turns: the abilities of the turn's start fire before it chooses, so
// an MP ability that fills its gauge lets it play its arts at once. In any other battle the command selection fires
// them, and the opponent's own turn does not fire them again.
TEST_F(Turns, TheOpponentWhoOpensADuelsTurnsFiresTheOpeningAbilitiesBeforeItChooses) {
  struct Case {
    int pvpTraining;
    int kpAfter;
    bool arts;
    int turnCount;
  };
  // The gauge rises from 90 to 100 only when the opponent opens the pair of turns (-1), and only
  // then is the turn counted here. When the player opens (1), or outside a tactics duel (0), it
  // stays at 90 and the arts are out of reach.
  const Case cases[] = {{-1, 100, true, 1}, {1, 90, false, 0}, {0, 90, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pvpTraining);
    // The members and abilities of the last case must go, because abilityBuffKey names an ability
    // by its place in the list: the new one has to be at place 0 again.
    b.versus.clear();
    b.player.clear();
    b.abilityBuffList.clear();
    Member(CardType::BEAT);
    Friends& rival = AddOpponent();
    rival.arts = Share(CharaStaticAction{});
    rival.nowKp = rival.newKp = 90;
    rival.abilityBuffKey = {0};
    CharaBuffParamAbility& ability = b.abilityBuffList.emplace_back();
    ability.buffType = BuffType::MP;
    ability.targetType = CharaDef::ActionTargetType::SELF;
    ability.increment = 10;
    b.vssCard = {Card(rival, CardType::BEAT), Card(rival, CardType::BEAT), Card(rival, CardType::BEAT)};
    b.vdsCard.clear();
    b.pvpBattle = true;
    b.pvpTraining = c.pvpTraining;
    b.turnCount = 0;
    ASSERT_EQ(BeginVersusTurn(b, 3), TurnOutcome::kTurnStarts);
    EXPECT_EQ(rival.nowKp, c.kpAfter);
    EXPECT_EQ(b.turnCount, c.turnCount);
    ASSERT_FALSE(b.vssCmd.empty());
    // A command with arts carries a number of 1 or more.
    EXPECT_EQ(b.vssCmd.front()->arts >= 1, c.arts);
  }
}

// Arts cost the whole gauge, or the tickling record's share when tickled: the party's by the enemy side's record, the
// opponent's by its own side's; only the party's count for the missions.
TEST_F(Turns, PayArtsByTheTicklingRecordOfTheOtherSideAndCountOnlyThePartys) {
  struct Case {
    bool opponent;
    int tickle;
    int kpAfter;
    int counted;
  };
  // Untickled arts cost the full gauge of 100, so 120 leaves 20. Tickled, the party pays 50 and
  // keeps 70, and the opponent pays 40 and keeps 80. A negative tickle counts as none.
  const Case cases[] = {{false, 0, 20, 1}, {false, 1, 70, 1}, {true, 0, 20, 0}, {true, 1, 80, 0}, {true, -1, 20, 0}};
  Friends& member = Member(CardType::BEAT);
  Friends& rival = AddOpponent();
  b.battleParam.enemySideTickling.mpDecreaseRate = 50;
  b.battleParam.mySideTickling.mpDecreaseRate = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponent << " " << c.tickle);
    Friends& actor = c.opponent ? rival : member;
    actor.maxKp = 100;
    // The gauge holds more than one full measure, which shows that the cost is subtracted and the
    // rest kept.
    actor.nowKp = 120;
    FriendsCommand cmd;
    cmd.chara = &actor;
    cmd.tickle = c.tickle;
    b.artsCount = 0;
    PayArts(b, cmd);
    EXPECT_EQ(actor.nowKp, c.kpAfter);
    EXPECT_EQ(b.artsCount, c.counted);
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The ticks at the end of a side's turn: none once the side has nobody to aim at (the party's only on its last wave),
// and each only for somebody who stands; the party's bleeds and burns also need the ailment still on, the others'
// only a listed actor who stands.
TEST_F(Turns, TickTheAilmentsOnlyWhileTheSideHasSomebodyToAimAtAndSomebodyToTick) {
  Friends& member = AddFriend();
  Friends& cured = AddFriend();
  Friends& opponent = AddOpponent();
  Enemy& enemy = *b.emyWave.front();
  Give(member, {.buffType = BuffType::BLEED});
  Give(member, {.buffType = BuffType::POISON});
  Give(enemy, {.buffType = BuffType::POISON});
  // The list also names a member and an opponent who have no ailment, so that being listed and
  // being ill can be told apart below.
  b.bleedChr = {&member, &cured, &opponent, &enemy};
  b.currentWave = b.numberWave = 1;
  EXPECT_TRUE(TicksFollow(b, TickSide::kParty));
  // Asking whether ticks follow also sets the player's target to the enemy that stands.
  EXPECT_EQ(b.playerTarget, &enemy);
  EXPECT_TRUE(TickDue(b, TickSide::kParty, BuffType::POISON));
  EXPECT_TRUE(TickDue(b, TickSide::kParty, BuffType::BLEED));
  EXPECT_TRUE(TickDue(b, TickSide::kEnemies, BuffType::POISON));
  EXPECT_FALSE(TickDue(b, TickSide::kVersus, BuffType::POISON));
  EXPECT_TRUE(TickDue(b, TickSide::kVersus, BuffType::BLEED)) << "a listed opponent who stands, cured or not";
  EXPECT_FALSE(TickDue(b, TickSide::kParty, BuffType::BURNED));

  b.bleedChr = {&cured};
  EXPECT_FALSE(TickDue(b, TickSide::kParty, BuffType::BLEED)) << "the party's need the ailment still on";
  b.bleedChr = {&opponent};
  // HP that has come down to the escape threshold no longer counts as standing.
  SetHp(opponent, opponent.escapeHp);
  EXPECT_FALSE(TickDue(b, TickSide::kVersus, BuffType::BLEED));
  SetHp(member, 0);
  // The other member still stands but has no poison, so nobody is left for this tick.
  EXPECT_FALSE(TickDue(b, TickSide::kParty, BuffType::POISON)) << "the fallen take no tick";

  // The last enemy down: the party's turn ticks nothing on the last wave, but does before a wave to come.
  SetHp(enemy, 0);
  EXPECT_FALSE(TicksFollow(b, TickSide::kParty));
  // With no enemy standing the same question clears the target again.
  EXPECT_EQ(b.playerTarget, nullptr);
  b.numberWave = 2;
  EXPECT_TRUE(TicksFollow(b, TickSide::kParty));
  // The other side's turn ticks while a member of the party stands.
  EXPECT_TRUE(TicksFollow(b, TickSide::kVersus));
  // Now the whole party is down, so neither the opponent's side nor the enemies have anybody left
  // to aim at.
  SetHp(cured, 0);
  EXPECT_FALSE(TicksFollow(b, TickSide::kVersus));
  EXPECT_FALSE(TicksFollow(b, TickSide::kEnemies));
}

// The dojo's boss stands again once the field has shown its fall, half again as strong (1500 thousandths) each time.
// Its fall stays marked, since the field only brings it back, and clears the mark, after the revival.
TEST_F(Turns, ReviveTheTrainingBossOnceItsFallHasBeenShown) {
  struct Case {
    const char* what;
    bool training;
    int hp;
    bool fallShown;
    // Whether the HP of the next state is raised together with the shown one.
    bool both;
    bool revived;
    int newHp;
  };
  // In the party's turn only the shown HP rises and the next state keeps -1; at the end of the
  // enemies' turn both become 30000. A boss that stands, one whose fall has not been shown and one
  // in a quest are left as they are.
  const Case cases[] = {
      {"standing", true, 1, false, true, false, 1},
      {"fallen, the fall not shown yet", true, -1, false, true, false, -1},
      {"fallen and shown, in the party's turn", true, -1, true, false, true, -1},
      {"fallen and shown, at the end of the enemies' turn", true, -1, true, true, true, 30000},
      {"a quest's boss", false, -1, true, true, false, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Battle battle(random, shown);
    Enemy& boss = *battle.enemy.emplace_back(&battle.NewChara<Enemy>());
    battle.emyWave = {&boss};
    battle.boss = 0;
    battle.trainingBattle = test.training;
    // The rates are thousandths of the present values: 20000 HP at 1500 gives 30000, an attack of
    // 300 at 1100 gives 330, and a defence of 77 at 1000 stays 77.
    battle.trainingHp = 1500;
    battle.trainingAtk = 1100;
    battle.trainingDef = 1000;
    boss.maxHp = 20000;
    boss.atkPwr = 300;
    boss.defPwr = 77;
    SetHp(boss, test.hp);
    boss.death = test.fallShown;
    EXPECT_EQ(ReviveFallenTrainingBoss(battle, test.both), test.revived);
    EXPECT_EQ(battle.trainingRevive, test.revived ? 1 : 0);
    EXPECT_EQ(boss.maxHp, test.revived ? 30000 : 20000);
    EXPECT_EQ(boss.atkPwr, test.revived ? 330 : 300);
    EXPECT_EQ(boss.defPwr, 77);
    EXPECT_EQ(boss.nowHp, test.revived ? 30000 : test.hp);
    EXPECT_EQ(boss.newHp, test.newHp);
    EXPECT_EQ(boss.death, test.fallShown) << "the field clears the mark as it brings the boss back";
  }
}

TEST_F(Turns, ApplyTheTrainingBonusesOnTheShownState) {
  Friends& member = Member(CardType::BEAT);
  Friends& fallen = Member(CardType::BEAT);
  member.maxHp = 1234;
  SetHp(member, 100);
  SetHp(fallen, 0);
  member.waitCount = 1;
  b.addAction = 250;
  b.playerSkillCount = 2;
  // Due is what lets the bonuses be applied, and the step is back at Idle afterwards, so that they
  // are not given twice.
  b.trainingMissionStep = TrainingMissionStep::Due;
  b.trainingMissionList = {{.type = TrainingMissionType::HP, .val = 10},
                           {.type = TrainingMissionType::MP, .val = 30},
                           {.type = TrainingMissionType::WAIT_SKILL, .val = 5},
                           {.type = TrainingMissionType::OKAWARI, .val = 1},
                           {.type = TrainingMissionType::MASTER_SKILL, .val = 1}};
  ApplyTrainingBonuses(b);
  // The bonus is 10 percent of the maximum of 1234, rounded down from 123.4.
  EXPECT_EQ(member.nowHp, 100 + 123);
  EXPECT_EQ(member.newHp, 100) << "the next state had it already";
  EXPECT_EQ(member.nowKp, 30);
  EXPECT_EQ(fallen.nowKp, 0);
  // The waiting time is shortened by 5 but stops at 0.
  EXPECT_EQ(member.waitCount, 0);
  // One extra command is worth 100, so 250 would become 350, above the cap of 300.
  EXPECT_EQ(b.addAction, 300) << "capped";
  EXPECT_EQ(b.playerSkillCount, 1);
  EXPECT_EQ(b.trainingMissionStep, TrainingMissionStep::Idle);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST_F(Turns, SpendTheExtraCommandsAsThePartysTurnBegins) {
  Member(CardType::BEAT);
  b.addAction = 250;
  b.addCount = 2;
  b.wildPower = 40;
  BeginPlayerTurn(b);
  // Two extra commands at 100 each are paid now, from 250 down to 50, and the count is cleared so
  // that they are not paid again.
  EXPECT_EQ(b.addAction, 50);
  EXPECT_EQ(b.addCount, 0);
  EXPECT_EQ(b.wildPower, 0) << "the turn collects it anew";
}

TEST_F(Turns, GrantMPForDamageOnceEveryHitHasLanded) {
  Friends& hero = Member(CardType::BEAT);
  Enemy& foe = *b.emyWave.front();
  foe.increaseKpByDamage = 10;
  FriendsCommand cmd;
  cmd.chara = &hero;
  cmd.target = &foe;
  // The damage lands in two hits, which lets the test tell a gain for the command from a gain for
  // each hit.
  cmd.actParam = Share(CharaStaticAction{.damageList = {Damage(1, CharaDef::ActionTargetType::DEFAULT, 2)}});
  cmd.wildPower = 30;
  SetAct(b, cmd, {});
  // This call comes before any hit has landed: it already adds the command's wild power but must
  // hold back the foe's MP. The second call, after LandAction, grants that MP.
  LandCommandGains(b, cmd);
  EXPECT_EQ(foe.nowKp, 0) << "no hit has landed yet";
  EXPECT_EQ(b.wildPower, 30);
  LandAction(b, cmd);
  LandCommandGains(b, cmd);
  EXPECT_EQ(foe.nowKp, 10) << "once, however many hits";
  // The shown and the next state must agree, or the gain would be lost or counted again when one
  // replaces the other.
  EXPECT_EQ(foe.nowKp, foe.newKp);
}

TEST_F(Turns, NoteAnActorThatBleedsForEachCardItPlays) {
  Friends& hero = Member(CardType::BEAT);
  Give(hero, {.buffType = BuffType::BLEED});
  b.plyCmd = {Share(FriendsCommand())};
  b.plyCmd[0]->chara = &hero;
  b.plyCmd[0]->card = hero.card;
  b.playerTarget = b.emyWave.front();
  const Shared<FriendsCommand> next = NextFriendsCommand(b, true);
  ASSERT_TRUE(next);
  // Fetching the command raises the flag because the ailment is on the actor; starting it is what
  // enters the actor in the list.
  EXPECT_TRUE(hero.bleed);
  StartCommand(b, *next);
  StartCommand(b, *next);
  // The list keeps duplicates on purpose: two starts make two entries for the same actor.
  EXPECT_THAT(b.bleedChr, ElementsAre(&hero, &hero));
  EXPECT_EQ(b.chainCount, 2);
}

// A command's start raises the actor's bleed and burn flags when the ailment is on it and never lowers them: an
// opponent or an enemy cured since its side's turn began still takes that side's bleed or burn phase.
TEST_F(Turns, ACommandsStartRaisesTheActorsAilmentFlagsAndNeverLowersThem) {
  Friends& opponent = AddOpponent();
  Enemy& enemy = *b.emyWave.front();
  AddFriend();
  b.vssCmd = {Share(FriendsCommand())};
  b.vssCmd[0]->chara = &opponent;
  b.emyCmd = {Share(EnemyCommand())};
  b.emyCmd[0]->chara = &enemy;
  struct Case {
    bool flagged;
    bool ailing;
    bool raised;
  };
  // The flag ends up raised if it was raised before or if the ailment is on the actor. The first
  // case is the cured actor, whose flag must stay.
  const Case cases[] = {{true, false, true}, {false, true, true}, {false, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    for (Chara* actor : std::initializer_list<Chara*>{&opponent, &enemy}) {
      actor->buff.clear();
      actor->bleed = actor->burned = c.flagged;
      if (c.ailing) {
        Give(*actor, {.buffType = BuffType::BLEED});
        Give(*actor, {.buffType = BuffType::BURNED});
      }
    }
    // The counters go back to the start, so that the same two commands are handed out again in
    // each case.
    b.vssCmdCtr = b.emyCmdCtr = 0;
    ASSERT_TRUE(NextFriendsCommand(b, false));
    ASSERT_TRUE(NextEnemyCommand(b));
    for (const Chara* actor : std::initializer_list<const Chara*>{&opponent, &enemy}) {
      EXPECT_EQ(actor->bleed, c.raised) << c.flagged << c.ailing << actor->IsPlayerSide();
      EXPECT_EQ(actor->burned, c.raised) << c.flagged << c.ailing << actor->IsPlayerSide();
    }
  }
}

}  // namespace
}  // namespace battle
