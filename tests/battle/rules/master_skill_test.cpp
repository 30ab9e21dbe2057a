// The master skill: its state at each turn's opening, the question of its button, and what each kind does.
#include "battle/rules/master/master_skill.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/scene/world.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using Stage = SkillStage;

// A use of the skill goes through AskPlayerSkill, AcceptsPlayerSkill, ExecPlayerSkill, the picks
// of cards or members where the kind has them, and EndPlayerSkill. These steps share the battle's
// playerSkill fields, above all playerSkillExec: 0 is ready, 1 in use and -1 spent for the turn.
// Several tests enter directly at the step they check.
class MasterSkill : public BattleTest {
 protected:
  // Members are built before this body runs, so the world is already there when the node is
  // created, and the data is ready before the first pack.
  MasterSkill() { Node::Create("Data").Add<DataManager>().Initialize(); }

  // Each parameter differs, so that a kind that reads the wrong one shows it.
  void Equip(SkillType type, float f0 = 0.1F, float f1 = 0.2F, float f2 = 0.3F, int i0 = 4, int i1 = 5, int level = 1,
             float glowRate = 0) {
    MasterSkillPackData pack({.id = 1, .level = level});
    pack.staticData = Share(MasterStaticSkill{.skillInfo = "效果",
                                              .type = type,
                                              .paramI0 = i0,
                                              .paramI1 = i1,
                                              .paramF0 = f0,
                                              .paramF1 = f1,
                                              .paramF2 = f2,
                                              .glowRate = glowRate});
    b.masterSkill = Share(pack);
    b.playerSkillMax = 3;
    // The reset comes last, as it takes the kind, the parameter and the state from the fields set
    // before it. playerSkillCount is left alone, so uses add up over several calls of Equip.
    ResetPlayerSkill(b);
  }

  static Buff Poison() { return {.buffType = BuffType::POISON}; }

 private:
  // A pack looks its authored record up through the data root, which has none here.
  const World world_;
};

TEST_F(MasterSkill, TakesTheParameterOfItsKindAtItsLevel) {
  // With the factor 2, the kinds read paramI0 for the card change (4 to 8), paramI1 for ALL_WAIT
  // (5 to 10), paramF0 for MOVE_POINT_ADD, PLAZM_REINFORCE and RECOVERY, paramF1 for
  // CHARA_REINFORCE and ENEMY_WEAKEN, and paramF2 for RESURRECT and MYSIDE_HEAL.
  struct Row {
    SkillType type;
    float prm;
  };
  // Level 3 with a growth of 0.5 doubles the parameter: 1 + 0.5 x (3 - 1).
  for (const Row& row :
       {Row{SkillType::ORDER_CARD_CHANGE, 8}, Row{SkillType::MOVE_POINT_ADD, 0.2F},
        Row{SkillType::CHARA_REINFORCE, 0.4F}, Row{SkillType::RESURRECT, 0.6F}, Row{SkillType::PLAZM_REINFORCE, 0.2F},
        Row{SkillType::ENEMY_WEAKEN, 0.4F}, Row{SkillType::MYSIDE_HEAL, 0.6F}, Row{SkillType::RECOVERY, 0.2F},
        Row{SkillType::ALL_WAIT, 10}}) {
    SCOPED_TRACE(ToInt(row.type));
    Equip(row.type, 0.1F, 0.2F, 0.3F, 4, 5, 3, 0.5F);
    EXPECT_EQ(b.playerSkill, ToInt(row.type));
    EXPECT_FLOAT_EQ(b.playerSkillPrm, row.prm);
    // The number is paramI0 as it stands: the level does not raise it.
    EXPECT_EQ(b.playerSkillNum, 4);
  }
}

TEST_F(MasterSkill, OpensEachTurnReadyUnlessItsUsesAreSpent) {
  // A maximum of -1 sets no limit, so 9 uses leave the skill ready; a maximum of 0 allows no use;
  // infinitePlayerSkill lifts a limit already reached.
  struct Row {
    int max;
    int count;
    bool infinite;
    int exec;
  };
  for (const Row& row :
       {Row{1, 1, false, -1}, Row{1, 0, false, 0}, Row{-1, 9, false, 0}, Row{1, 1, true, 0}, Row{0, 0, false, -1}}) {
    SCOPED_TRACE(testing::Message() << row.max << " " << row.count);
    Equip(SkillType::MOVE_POINT_ADD);
    // Equip has already reset everything, so the leftovers of a turn are written after it for the
    // second reset to clear: the factors to 1, the wait and the picks to 0.
    b.playerSkillAdd = b.playerSkillAtk = b.playerSkillDef = 3;
    b.playerSkillWait = 2;
    b.playerSkillCard = 1;
    b.playerSkillMax = row.max;
    b.playerSkillCount = row.count;
    b.infinitePlayerSkill = row.infinite;
    ResetPlayerSkill(b);
    EXPECT_EQ(b.playerSkillExec, row.exec);
    EXPECT_EQ(b.playerSkillAdd * b.playerSkillAtk * b.playerSkillDef, 1);
    EXPECT_EQ(b.playerSkillWait, 0);
    EXPECT_EQ(b.playerSkillCard, 0);
  }
  b.masterSkill = nullptr;
  ResetPlayerSkill(b);
  EXPECT_EQ(b.playerSkill, 0);
  EXPECT_FALSE(AskPlayerSkill(b));
}

TEST_F(MasterSkill, AsksOnlyWhatItCanDo) {
  Friends& first = AddFriend();
  AddFriend();
  // A skill with nothing to act on still gets a question, but with positive false and the reason
  // in place of the request to confirm.
  struct Row {
    SkillType type;
    bool poisoned;
    bool down;
    std::string_view suffix;
    bool positive;
  };
  for (const Row& row : {Row{SkillType::RECOVERY, false, false, "沒有可解除的朋友", false},
                         Row{SkillType::RECOVERY, true, false, "確定要使用嗎？", true},
                         Row{SkillType::RESURRECT, false, false, "沒有為投降狀態的朋友", false},
                         Row{SkillType::RESURRECT, false, true, "確定要使用嗎？", true},
                         Row{SkillType::MYSIDE_HEAL, false, false, "確定要使用嗎？", true}}) {
    SCOPED_TRACE(ToInt(row.type));
    first.buff.clear();
    first.newBuff.clear();
    if (row.poisoned) Give(first, Poison());
    SetHp(first, row.down ? 0 : 1000);
    Equip(row.type);
    const std::optional<PlayerSkillQuestion> question = AskPlayerSkill(b);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message, fmt::format("效果\n\n<color=orange>{}</color>", row.suffix));
    EXPECT_EQ(question->positive, row.positive);
  }
  b.playerSkill = -b.playerSkill;
  EXPECT_FALSE(AskPlayerSkill(b)) << "a card has been chosen";
  b.playerSkill = -b.playerSkill;
  b.playerSkillExec = -1;
  EXPECT_FALSE(AskPlayerSkill(b)) << "spent for the turn";
  EXPECT_FALSE(AcceptsPlayerSkill(b, 1));
  b.playerSkillExec = 0;
  // 1 is the answer YES and 0 is NO; YES is accepted at a playerSkillExec of 0 and refused at -1.
  EXPECT_TRUE(AcceptsPlayerSkill(b, 1));
  EXPECT_FALSE(AcceptsPlayerSkill(b, 0));
}

TEST_F(MasterSkill, RollsOnceForAMemberAfterNoAndAnotherPress) {
  Friends& member = AddFriend();
  Give(member, Poison());
  Equip(SkillType::RECOVERY, 50);
  ASSERT_TRUE(AskPlayerSkill(b));
  // The answer NO changes nothing; the button is pressed again and YES given.
  ASSERT_TRUE(AskPlayerSkill(b));
  ASSERT_TRUE(AcceptsPlayerSkill(b, 1));
  // A first roll of 60 misses the chance of 50; a second roll, were there one, would succeed.
  random.queued = {60, 0};
  EXPECT_EQ(ExecPlayerSkill(b), Stage::kDone);
  // The second question does not add the member to the list again, so there is one entry and one
  // roll.
  EXPECT_EQ(Count(b.playerSkillRecover), 1);
  EXPECT_EQ(random.ranges, std::vector<int>{kWhole});
  EXPECT_EQ(member.buff.size(), 1U) << "still poisoned";
}

TEST_F(MasterSkill, FreesTheMembersWhoseRollSucceeds) {
  Friends& lucky = AddFriend();
  Friends& unlucky = AddFriend();
  Friends& clean = AddFriend();
  for (Friends* member : {&lucky, &unlucky}) Give(*member, Poison());
  // A weakened attack goes; a raised one, and a poison that waits for a give-up, stay.
  Give(lucky, {.buffType = BuffType::ADD_DAMAGE, .coefficient = 0.5});
  Give(lucky, {.buffType = BuffType::ADD_DAMAGE, .coefficient = 1.5});
  Give(lucky, {.buffType = BuffType::POISON, .giveupNum = 1});
  Give(clean, {.buffType = BuffType::ADD_DAMAGE, .coefficient = 1.5});
  Equip(SkillType::RECOVERY, 30);
  // The question fills playerSkillRecover with the members that have something to lose, and
  // ExecPlayerSkill rolls for those, so the question has to come first.
  ASSERT_TRUE(AskPlayerSkill(b));
  ASSERT_EQ(Count(b.playerSkillRecover), 2) << "the clean member has nothing to lose";
  // A roll must be below the chance: 29 succeeds against 30, 30 itself does not.
  random.queued = {29, 30};
  ExecPlayerSkill(b);
  // Of four buffs the active poison and the 0.5 attack go, from both lists alike.
  EXPECT_EQ(lucky.buff.size(), 2U);
  EXPECT_EQ(lucky.newBuff.size(), 2U);
  EXPECT_FALSE(std::ranges::any_of(lucky.buff, [](const auto& buff) { return buff->IsActive(BuffType::POISON); }));
  EXPECT_EQ(unlucky.buff.size(), 1U);
}

TEST_F(MasterSkill, GivesEachKindItsEffect) {
  Friends& hurt = AddFriend();
  Friends& full = AddFriend();
  Friends& fallen = AddFriend();
  Friends& unhealable = AddFriend();
  struct Row {
    SkillType type;
    float prm;
    Stage stage;
    int card;
    // The factors on the damage dealt, the extra-action points and the damage taken.
    float atk = 1;
    float add = 1;
    float def = 1;
  };
  // 2.995 + 0.01 gives 3 picks; 0.5 + 0.01 still one; a revival picks paramI0 (4) members.
  for (const Row& row : {Row{SkillType::ORDER_CARD_CHANGE, 2.995F, Stage::kCardChoice, 3},
                         Row{SkillType::ORDER_CARD_CHANGE, 0.5F, Stage::kCardChoice, 1},
                         Row{SkillType::RESURRECT, 0.5F, Stage::kRevivalChoice, 4},
                         Row{SkillType::CHARA_REINFORCE, 1.3F, Stage::kSpent, 0, 1.3F},
                         Row{SkillType::MOVE_POINT_ADD, 1.5F, Stage::kSpent, 0, 1, 1.5F},
                         Row{SkillType::ENEMY_WEAKEN, 0.8F, Stage::kSpent, 0, 1, 1, 0.8F}}) {
    SCOPED_TRACE(ToInt(row.type));
    // The card change gets a paramI0 of 0, so its picks can only come from the parameter, while
    // the revival takes its 4 from here.
    Equip(row.type, row.prm, row.prm, row.prm, row.type == SkillType::ORDER_CARD_CHANGE ? 0 : 4);
    // Needed for the card change, whose parameter Equip derives from the whole number paramI0 and
    // which could not be 2.995 otherwise.
    b.playerSkillPrm = row.prm;
    EXPECT_EQ(ExecPlayerSkill(b), row.stage);
    EXPECT_EQ(b.playerSkillCard, row.card);
    EXPECT_EQ(b.playerSkillExec, 1);
    EXPECT_FLOAT_EQ(b.playerSkillAtk, row.atk);
    EXPECT_FLOAT_EQ(b.playerSkillAdd, row.add);
    EXPECT_FLOAT_EQ(b.playerSkillDef, row.def);
  }
  // Six uses pass the maximum of 3: ExecPlayerSkill counts them but does not refuse, which is left
  // to the question and the answer.
  EXPECT_EQ(b.playerSkillCount, 6);

  // 0.3 x 1001 = 300.3, whole 300: the hurt member heals by 300, the full one stops at its maximum.
  for (Friends* member : {&hurt, &full, &fallen, &unhealable}) member->maxHp = 1001;
  SetHp(hurt, 100);
  // 900 + 300 would be 1200, beyond the maximum. The fallen and the unhealable member below get
  // nothing.
  SetHp(full, 900);
  SetHp(fallen, -1);
  SetHp(unhealable, 100);
  Give(unhealable, {.buffType = BuffType::UNHEAL});
  Equip(SkillType::MYSIDE_HEAL, 0, 0, 0.3F);
  EXPECT_EQ(ExecPlayerSkill(b), Stage::kDone);
  EXPECT_EQ(hurt.nowHp, 400);
  EXPECT_EQ(hurt.newHp, 400);
  EXPECT_EQ(full.nowHp, 1001);
  EXPECT_EQ(fallen.nowHp, -1);
  EXPECT_EQ(unhealable.nowHp, 100);

  // 1.5 x (100 + 50) = 225; 1.5 x (0 + 50) = 75.
  hurt.wildPower = 100;
  full.wildPower = 0;
  Equip(SkillType::PLAZM_REINFORCE, 1.5F);
  EXPECT_EQ(ExecPlayerSkill(b), Stage::kDone);
  EXPECT_EQ(hurt.wildPower, 225);
  EXPECT_EQ(full.wildPower, 75);
}

TEST_F(MasterSkill, MarksOnlyThoseItActsOn) {
  Friends& standing = AddFriend();
  Friends& fallen = AddFriend();
  SetHp(fallen, -1);
  Enemy& body = AddEnemy(CharaDef::Type::BOSS);
  Enemy& partOfStanding = AddPart(body);
  Enemy& beaten = AddEnemy(CharaDef::Type::BOSS);
  SetHp(beaten, -1);
  // Its part still has HP, but shows nothing.
  AddPart(beaten);
  Friends& opponent = AddOpponent();
  SetHp(AddOpponent(), -1);
  using Marks = std::vector<std::pair<const Chara*, std::string>>;
  // ENEMY_WEAKEN marks the standing enemies and opponents, CHARA_REINFORCE the standing members
  // and PLAZM_REINFORCE the fallen one too. The effects are cleared in between, as they pile up.
  Equip(SkillType::ENEMY_WEAKEN);
  ExecPlayerSkill(b);
  // A part goes with its body, whatever its own HP.
  EXPECT_EQ(shown.effects, (Marks{{&body, "Ef_buff_status_down"},
                                  {&partOfStanding, "Ef_buff_status_down"},
                                  {&opponent, "Ef_buff_status_down"}}));
  shown.effects.clear();
  Equip(SkillType::CHARA_REINFORCE);
  ExecPlayerSkill(b);
  EXPECT_EQ(shown.effects, (Marks{{&standing, "Ef_buff_status_up"}}));
  shown.effects.clear();
  Equip(SkillType::PLAZM_REINFORCE);
  ExecPlayerSkill(b);
  EXPECT_EQ(shown.effects, (Marks{{&standing, "Ef_buff_status_up"}, {&fallen, "Ef_buff_status_up"}}))
      << "every member's plasm grows";
}

TEST_F(MasterSkill, AllWaitTakesEveryCommandBackAndGivesMp) {
  Friends& first = AddFriend();
  Friends& second = AddFriend();
  Friends& dull = AddFriend();
  Give(dull, {.buffType = BuffType::MP_NOCOUNT});
  first.nowKp = first.newKp = 50;
  second.nowKp = second.newKp = 90;
  dull.nowKp = dull.newKp = 10;
  // paramI0 is the MP given, 30, and paramI1 the wait, 2.
  Equip(SkillType::ALL_WAIT, 0, 0, 0, 30, 2);
  // Two extra actions were added, and two cards played: each member holds the card it drew after playing.
  b.addCount = 2;
  b.okawari = 5;
  for (Friends* member : {&first, &second}) {
    // The first member plays card 0 and holds 1, the second plays 10 and holds 11. Afterwards each
    // has its played card back, and the cards drawn later lie on the stack.
    const auto played = Share(CardInfo{.cid = member->idx * 10});
    member->card = Share(CardInfo{.cid = member->idx * 10 + 1});
    b.plyCmd.push_back(Share(FriendsCommand{}));
    b.plyCmd.back()->chara = member;
    b.plyCmd.back()->card = played;
  }
  // A negative playerSkill stands for a card already chosen; taking the commands back makes it
  // positive again.
  b.playerSkill = -b.playerSkill;
  EXPECT_EQ(ExecPlayerSkill(b), Stage::kAllWait);
  EXPECT_TRUE(b.plyCmd.empty());
  EXPECT_EQ(first.card->cid, 0);
  EXPECT_EQ(second.card->cid, 10);
  EXPECT_THAT(Select(b.stackCard, [](const auto& card) { return card->cid; }), testing::ElementsAre(1, 11));
  // The two added actions are taken off the total as well: 5 - 2 = 3.
  EXPECT_EQ(b.okawari, 3);
  EXPECT_EQ(b.addCount, 0);
  EXPECT_EQ(b.playerSkillWait, 2);
  EXPECT_GT(b.playerSkill, 0);
  // 50 + 30 = 80; 90 + 30 stops at the gauge of 100; the dull member gains nothing.
  EXPECT_EQ(first.nowKp, 80);
  EXPECT_EQ(second.nowKp, 100);
  EXPECT_EQ(dull.nowKp, 10);
  // false closes the skill for the turn though uses are left, whereas true makes it ready again
  // while they last.
  EndPlayerSkill(b, false);
  EXPECT_EQ(b.playerSkillExec, -1);

  Equip(SkillType::ALL_WAIT, 0, 0, 0, 30, 0);
  ExecPlayerSkill(b);
  EXPECT_EQ(b.playerSkillWait, -1) << "a parameter of 0";
}

TEST_F(MasterSkill, CountsItsUsesAndIsUsableAgainWhileTheyLast) {
  AddFriend();
  Equip(SkillType::MYSIDE_HEAL);
  b.playerSkillMax = 2;
  ExecPlayerSkill(b);
  EndPlayerSkill(b, true);
  EXPECT_EQ(b.playerSkillExec, 0);
  ExecPlayerSkill(b);
  EndPlayerSkill(b, true);
  EXPECT_EQ(b.playerSkillExec, -1) << "both uses made";
  EXPECT_EQ(b.playerSkillCount, 2);
  ResetPlayerSkill(b);
  EXPECT_EQ(b.playerSkillExec, -1) << "nor in the next turn";
  // With infinitePlayerSkill a use is not counted, so the count stays at 2.
  b.infinitePlayerSkill = true;
  ExecPlayerSkill(b);
  EXPECT_EQ(b.playerSkillCount, 2);
}

TEST_F(MasterSkill, ChangesTheCardsOfThePickedMembersWhoCanAct) {
  Friends& member = AddFriend();
  Friends& stunned = AddFriend();
  Give(stunned, {.buffType = BuffType::STUN});
  member.card = Share(CardInfo{.cid = 1});
  stunned.card = Share(CardInfo{.cid = 2});
  b.stackCard = {Share(CardInfo{.cid = 3}), Share(CardInfo{.cid = 4})};
  Equip(SkillType::ORDER_CARD_CHANGE, 0, 0, 0, 2);
  ExecPlayerSkill(b);
  // Members are numbered from 1, so 0 and 3 lie outside this party of two. A refusal costs no
  // pick: three of them and one change bring 2 picks to 1.
  EXPECT_FALSE(ChangeOrderCard(b, 2)) << "stunned";
  EXPECT_FALSE(ChangeOrderCard(b, 0));
  EXPECT_FALSE(ChangeOrderCard(b, 3));
  EXPECT_TRUE(ChangeOrderCard(b, 1));
  // The new card is the first of the stack, and the old one goes to the end of the discards.
  EXPECT_EQ(member.card->cid, 3);
  EXPECT_EQ(b.disCard.back()->cid, 1);
  EXPECT_EQ(b.playerSkillCard, 1);
  // The pick left over lapses with the skill.
  EndPlayerSkill(b, true);
  EXPECT_EQ(b.playerSkillCard, 0);
}

TEST_F(MasterSkill, RevivesOnlyFallenMembersWithAShareOfTheirHp) {
  Friends& member = AddFriend();
  Give(member, Poison());
  member.recover = member.newRecover = {3};
  member.guts = 1;
  struct Row {
    float prm;
    int escapeHp;
    int hp;
  };
  // 0.5 x 1000 = 500; 0 gives escapeHp + 1; 1.5 stops at the maximum; 0.1 x 1000 is no more than a threshold of 100.
  for (const Row& row : {Row{0.5F, 0, 500}, Row{0, 0, 1}, Row{1.5F, 0, 1000}, Row{0.1F, 100, 101}}) {
    SCOPED_TRACE(row.prm);
    member.escapeHp = row.escapeHp;
    SetHp(member, row.escapeHp);
    // paramF2 is the share of the maximum HP and paramI0 the single pick, which the revival uses
    // up.
    Equip(SkillType::RESURRECT, 0, 0, row.prm, 1);
    ExecPlayerSkill(b);
    EXPECT_TRUE(ResurrectMember(b, 1));
    EXPECT_EQ(member.nowHp, row.hp);
    EXPECT_EQ(member.newHp, row.hp);
    EXPECT_EQ(b.playerSkillCard, 0);
  }
  EXPECT_TRUE(member.buff.empty() && member.newBuff.empty() && member.recover.empty() && member.newRecover.empty());
  EXPECT_EQ(member.newGuts, 1);
  EXPECT_FALSE(ResurrectMember(b, 1)) << "it stands";
}

}  // namespace
}  // namespace battle
