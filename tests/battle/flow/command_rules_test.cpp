// The command phase's rules, on cases worked out by hand.
#include "battle/flow/command/command_rules.h"

#include <gmock/gmock.h>

#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using CardType = CharaDef::OrderCardType;

// Calls the rules of the command phase directly, with no scene and no frames, and compares the
// results with values worked out by hand. Most tests walk a table whose rows sit on the edges of a
// rule, and many of their checks print the row's inputs on failure. Where a rule reads a battle,
// each row gets a new one, so nothing carries over between rows. The chain hints instead use a
// fixture of four members, whose held cards and commands a test sets separately.
TEST(CommandRules, AFrameOfTheChoiceTestsTheEndsBeforeTheInput) {
  struct Case {
    SelectFacts facts;
    SelectAction action;
  };
  // Several rows also set facts that must lose, which is what tests the order. In the first an
  // extra action is asked for, yet the fallen party wins; in the second both the extra action and
  // the skill give way to the cleared wave.
  const Case cases[] = {
      {{.partyDown = true, .hasTarget = true, .add = true}, SelectAction::ContinueOffer},
      {{.hasTarget = false, .add = true, .skill = true}, SelectAction::WaveClear},
      // A training battle fights on without a target, until its turn limit is passed (not merely reached).
      {{.training = true, .turnCount = 5, .trainingTurn = 5}, SelectAction::ChooseCard},
      {{.training = true, .turnCount = 6, .trainingTurn = 5, .add = true}, SelectAction::GameClear},
      {{.hasTarget = true, .add = true, .skill = true}, SelectAction::ExtraAction},
      {{.hasTarget = true, .skill = true}, SelectAction::PlayerSkill},
      {{.hasTarget = true}, SelectAction::ChooseCard},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectActionOf(c.facts), c.action) << EnumName(c.action);
}

TEST(CommandRules, TheBattleChoosesWithoutACaptainInAutoModeAndInADuel) {
  struct Case {
    bool noCaptain;
    int autoOrder;
    int pvpTraining;
    bool tutorial;
    bool cancel;
    bool automatic;
    bool takesBack;
  };
  // An autoOrder of 1 makes the choice automatic but still lets a card be taken back, while -1
  // leaves the choice to the player. A missing captain, or a pvpTraining of either sign, makes it
  // automatic and rules taking back out.
  const Case cases[] = {
      {false, 0, 0, false, true, false, true}, {false, -1, 0, false, true, false, true},
      {false, 1, 0, false, true, true, true},  {true, 0, 0, false, true, true, false},
      {false, 0, 1, false, true, true, false}, {false, 0, -1, false, true, true, false},
      {false, 0, 0, true, true, false, false}, {false, 0, 0, false, false, false, false},
  };
  ScriptedRandom random;
  Presenter silent;
  for (const Case& c : cases) {
    Battle b(random, silent);
    b.noCaptain = c.noCaptain;
    b.autoOrder = c.autoOrder;
    b.pvpTraining = c.pvpTraining;
    EXPECT_EQ(ChoosesAutomatically(b), c.automatic) << c.noCaptain << c.autoOrder << c.pvpTraining;
    EXPECT_EQ(TakesBack(b, c.tutorial, c.cancel), c.takesBack) << c.noCaptain << c.pvpTraining << c.tutorial;
  }
}

TEST(CommandRules, TheTurnCounterNamesTheLimitOfATrainingOrADuel) {
  struct Case {
    int turn;
    bool training;
    int pvpTraining;
    const char* text;
    TurnBanner banner;
  };
  // The banner has two digits: 42 gives 4 and 2, and 7 fills only the first. From 100 on it stays
  // at 9 and 9, while the text goes on showing the real number.
  const Case cases[] = {
      {7, false, 0, "回合 7", {.first = 7}},
      {42, false, 0, "回合 42", {.first = 4, .second = 2}},
      {10, false, 0, "回合 10", {.first = 1, .second = 0}},
      {120, false, 0, "回合 120", {.first = 9, .second = 9}},
      {100, false, 0, "回合 100", {.first = 9, .second = 9}},
      {3, true, 0, "回合 3/20", {.first = 3}},
      {3, false, -1, "回合 3/8", {.first = 3}},
  };
  ScriptedRandom random;
  Presenter silent;
  for (const Case& c : cases) {
    Battle b(random, silent);
    b.turnCount = c.turn;
    b.trainingBattle = c.training;
    b.pvpTraining = c.pvpTraining;
    // The two limits are 20 for a training battle and 8 for a duel, so turn 3 reads 3/20 or 3/8.
    // An ordinary battle shows neither.
    EXPECT_EQ(TurnText(b, 20, 8), c.text);
    EXPECT_EQ(TurnBannerOf(c.turn), c.banner) << c.turn;
  }
}

TEST(CommandRules, AChainOfTwoOrMoreDecidesWithItsOwnSound) {
  EXPECT_EQ(SelectionSound(0, false), "prd_se_action_select");
  EXPECT_EQ(SelectionSound(2, false), "prd_se_chain_2_decide");
  EXPECT_EQ(SelectionSound(3, false), "prd_se_chain_3_decide");
  // With the second argument true, even a chain of three gets the ordinary sound.
  EXPECT_EQ(SelectionSound(3, true), "prd_se_action_select");
}

class Hints : public BattleTest {
 protected:
  Hints() {
    for (int k = 0; k < 4; ++k) AddFriend();
  }
  // A held card takes the member's index as its cid and a chosen one 100 more, so the two never
  // share an id.
  void Hold(int member, CardType type) { b.player[member]->card = Share(CardInfo{.cid = member, .card = {type, 10}}); }
  // Adds a command without touching the hand. A member may therefore have a command and hold
  // another card at once, as after a real choice that draws a replacement.
  void Chose(int member, CardType type, bool silence = false) {
    b.plyCmd.push_back(Share(FriendsCommand()));
    b.plyCmd.back()->chara = b.player[member];
    b.plyCmd.back()->card = Share(CardInfo{.cid = 100 + member, .card = {type, 10}});
    b.plyCmd.back()->silence = silence;
  }
};

TEST_F(Hints, HintAtTheMembersWhoWouldExtendTheLastChain) {
  Chose(0, CardType::BEAT);
  Hold(0, CardType::BEAT);
  Hold(1, CardType::BEAT);
  // This member can act but holds another kind than the BEAT chain, so it gets no hint.
  Hold(2, CardType::ACTION);
  Hold(3, CardType::BEAT);
  // The member already in the chain is left out, and so is one that cannot act.
  Give(*b.player[3], {.buffType = BuffType::STUN});
  EXPECT_THAT(ChainHints(b, false), ElementsAre(false, true, false, false));
  // Cards and commands are unchanged, so only the missing captain can take away member 1's hint.
  b.noCaptain = true;
  EXPECT_THAT(ChainHints(b, false), ElementsAre(false, false, false, false));
}

TEST_F(Hints, ASilencedMemberEndsTheChainExceptAfterATakeBack) {
  Chose(0, CardType::BEAT);
  Chose(1, CardType::BEAT, true);
  // All hold the matching kind, so the hints differ by group alone. Normally member 1 is the last
  // chain and member 0 is hinted again despite its command; after a take-back both belong to one
  // chain and both drop out.
  for (int k = 0; k < 4; ++k) Hold(k, CardType::BEAT);
  // The silenced member stands alone: the chain that could grow is its own.
  EXPECT_THAT(ChainHints(b, false), ElementsAre(true, false, true, true));
  // A take-back forms the groups by kind and members alone.
  EXPECT_THAT(ChainHints(b, true), ElementsAre(false, false, true, true));
}

TEST_F(Hints, AnInaudibleMemberHintsAtNothing) {
  Give(*b.player[0], {.buffType = BuffType::INAUDIBLE});
  Chose(0, CardType::TRY);
  // Every hand matches the last command, so the empty result comes from the inaudible member who
  // gave it.
  for (int k = 0; k < 4; ++k) Hold(k, CardType::TRY);
  EXPECT_THAT(ChainHints(b, false), ElementsAre(false, false, false, false));
}

TEST(WildPower, CountsThePoolDownOverOneSecondOnceTheHandOverHasStarted) {
  struct Case {
    WildCount before;
    float delta;
    bool term;
    int total;
    WildCount after;
  };
  // Second row: 0.5 and 0.25 make 0.75, a quarter of 1000 is left, and in tenths that is 25. In
  // the third 0.9 and 0.25 pass 1, so the count stops there and the pool becomes 0. The 1005 shows
  // that the tenth is cut down to 100, and term ends the count at once.
  const Case cases[] = {
      // Shown in full until the animation starts the count-down by negating the pool.
      {{.pool = 1000}, 0.5F, false, 100, {.pool = 1000}},
      {{.pool = -1000, .wildDisp = 0.5F}, 0.25F, false, 25, {.pool = -1000, .wildDisp = 0.75F}},
      {{.pool = -1000, .wildDisp = 0.9F}, 0.25F, false, 0, {.pool = 0, .wildDisp = 1}},
      {{.pool = 1005}, 0, false, 100, {.pool = 1005}},
      {{.pool = 1000, .wildDisp = 0.2F}, 0.1F, true, 0, {.pool = 0, .wildDisp = 1}},
  };
  for (const Case& c : cases) {
    // A copy, because the call moves the count on in place and the row's starting values are still
    // needed for the message.
    WildCount count = c.before;
    EXPECT_EQ(CountWildPower(count, c.delta, c.term), c.total) << c.before.pool << " " << c.before.wildDisp;
    EXPECT_EQ(count.pool, c.after.pool);
    EXPECT_FLOAT_EQ(count.wildDisp, c.after.wildDisp);
  }
}

TEST(WildPower, AMembersBonusGrowsWithTheHandOverAndEndsWithItsCommands) {
  struct Case {
    WildCount count;
    int share;
    int duration;
    int commands;
    int shown;
  };
  // While the pool runs down the share grows with it: 300 at 0.5 shows 150. Once the pool is 0 the
  // whole share shows until the commands exceed the duration, so a duration of 1 covers one
  // command but not two.
  const Case cases[] = {
      {{.pool = -1000, .wildDisp = 0.5F}, 300, 0, 0, 150},
      {{.pool = 0, .wildDisp = 1}, 300, 0, 0, 300},
      {{.pool = 0}, 300, 0, 1, 0},
      {{.pool = 0}, 300, 1, 1, 300},
      {{.pool = 0}, 300, 1, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownWildPower(c.count, c.share, c.duration, c.commands), c.shown) << c.duration << " " << c.commands;
  }
}

TEST(WildPower, ShowsTenthsOfAPercentInFourColours) {
  struct Case {
    int shown;
    const char* text;
    int level;
  };
  // Values are tenths of a percent, so 125 reads 12.5%. The pairs 199/200, 399/400 and 599/600
  // stand on either side of each change of level; zero and negative values give no text and level
  // 0.
  const Case cases[] = {{0, "", 0},        {1, "0.1%", 0},      {125, "12.5%", 0}, {199, "19.9%", 0},
                        {200, "20.0%", 1}, {399, "39.9%", 1},   {400, "40.0%", 2}, {599, "59.9%", 2},
                        {600, "60.0%", 3}, {5000, "500.0%", 3}, {-3, "", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(WildPowerText(c.shown), c.text);
    EXPECT_EQ(WildPowerLevel(c.shown), c.level) << c.shown;
  }
  EXPECT_EQ(WildPowerColoursOf(0).text, (std::array<int, 3>{255, 251, 235}));
  EXPECT_EQ(WildPowerColoursOf(3).outline1, (std::array<int, 3>{255, 252, 0}));
  EXPECT_EQ(WildPowerColoursOf(3).shadow, (std::array<int, 3>{255, 78, 0}));
}

TEST_F(Hints, ThePlasmDurationOfTheShownBuffsCounts) {
  Friends& member = *b.player[0];
  Give(member, {.buffType = BuffType::PLASM_DURATION, .increment = 1});
  Give(member, {.buffType = BuffType::PLASM_DURATION, .increment = 2});
  // The increments are added up, 1 and 2 making 3. This 5 is left out because its giveupNum is
  // set.
  Give(member, {.buffType = BuffType::PLASM_DURATION, .increment = 5, .giveupNum = 1});
  EXPECT_EQ(PlasmDurationShown(member), 3) << "a held buff does not count";
  EXPECT_EQ(PlasmDurationShown(*b.player[1]), 0);
}

}  // namespace
}  // namespace battle
