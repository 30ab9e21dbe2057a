// Whole battles without a scene: they end, they repeat with their seed, and the shown state keeps up with the rules.
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"

namespace battle {
namespace {

// PlayOut gets this cap so that a battle that never resolves comes back as kUnfinished instead of
// hanging the test.
constexpr int kTurnLimit = 60;

// The defaulted comparison takes in each field, so a field added here also becomes part of the
// repeat check. The order inside hp matters: the characters from ForEachChara come first and the
// enemies after them.
struct Outcome {
  BattleEnd end = BattleEnd::kUnfinished;
  int turns = 0;
  int disagreements = 0;
  std::vector<int> hp;
  std::vector<int> mp;
  int maxChain = 0;
  int chains = 0;
  bool operator==(const Outcome&) const = default;
};

// The random source, the battle and the driver are all local, so two calls with one seed share
// nothing and must give equal outcomes.
Outcome Play(std::uint64_t seed) {
  SeededRandom random(seed);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  // Braced initializers run from left to right, so PlayOut has finished the battle before
  // turnCount and the disagreements are read. Reordering these members would record the values
  // from before the battle.
  Outcome outcome{.end = driver.PlayOut(kTurnLimit), .turns = b.turnCount, .disagreements = driver.Disagreements()};
  b.ForEachChara([&outcome](const Chara& chr) {
    outcome.hp.push_back(chr.nowHp);
    outcome.mp.push_back(chr.nowKp);
  });
  // Enemies go in after the party, which lets a party member's position index hp directly.
  for (const Enemy* enemy : b.enemy) outcome.hp.push_back(enemy->nowHp);
  outcome.maxChain = b.maxChain;
  outcome.chains = b.chainExec;
  return outcome;
}

TEST(BattlePlay, EndsAndRepeatsWithItsSeed) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    SCOPED_TRACE(seed);
    const Outcome first = Play(seed);
    EXPECT_NE(first.end, BattleEnd::kUnfinished);
    EXPECT_EQ(first.disagreements, 0);
    EXPECT_GE(first.turns, 2);
    // The second call plays the whole battle again from a fresh state, so anything random that
    // does not come from the seed would show up here.
    EXPECT_EQ(Play(seed), first);
  }
}

TEST(BattlePlay, EndsWhereItDidWithTheNewRulesInPlay) {
  struct Ending {
    std::uint64_t seed;
    int turns;
    std::vector<int> partyHp;
  };
  // Played before the turn opening renewed the master skill and before the driver looked for an early victory. The
  // battles end in the same turn; only the party's ailments no longer tick once the last enemy has fallen, so no
  // member ends with less HP than it did.
  const std::vector<Ending> endings{{1, 5, {457, -1, -1, -1, 1760}},        {2, 4, {1756, 1549, 546, 2510, 2060}},
                                    {3, 5, {48, 746, -1, 1444, 1219}},      {4, 5, {820, 821, 1795, 2020, 2310}},
                                    {5, 4, {2750, 2695, 2959, 3907, 3143}}, {6, 4, {2341, 259, 1389, 2253, 2081}},
                                    {7, 5, {1042, 273, 215, 930, 1531}},    {8, 4, {1789, 3096, 3352, 3907, 3143}},
                                    {9, 5, {147, -1, -1, 562, 1206}},       {10, 6, {1522, -1, -1, 109, 1219}},
                                    {11, 6, {157, -1, -1, 1113, 582}},      {12, 5, {88, -1, 332, 1444, 1760}}};
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.seed);
    const Outcome outcome = Play(ending.seed);
    EXPECT_EQ(outcome.end, BattleEnd::kWon);
    EXPECT_EQ(outcome.turns, ending.turns);
    // The bound is one-sided because a member may end with more HP than recorded. A recorded -1
    // therefore accepts a member who is still down as well as one who now survives.
    for (int k = 0; k < Count(ending.partyHp); ++k) EXPECT_GE(outcome.hp[k], ending.partyHp[k]) << k;
  }
}

// Each seed is played twice against the same strengthened enemies, without continues and with up
// to five, so the difference in turns comes from the continues alone.
TEST(BattlePlay, AFallenPartyContinuesAndFightsOn) {
  struct Played {
    BattleEnd end;
    int turns;
    int continues;
  };
  const auto play = [](std::uint64_t seed, int continues) {
    SeededRandom random(seed);
    Presenter silent;
    Battle b(random, silent);
    const HandBuiltBattle built(b);
    // Enemies this strong beat the party unless it continues.
    for (Enemy* enemy : b.enemy) enemy->atkPwr *= 4;
    BattleDriver driver(b);
    // The number of continues has to be set before PlayOut, which runs the battle to its end in
    // one call.
    driver.TakeContinues(continues);
    // PlayOut stands first in the braces so that both counters are read after the battle.
    const Played played{driver.PlayOut(kTurnLimit), b.turnCount, b.continueCount};
    EXPECT_EQ(driver.Disagreements(), 0);
    return played;
  };
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    const Played lost = play(seed, 0);
    EXPECT_EQ(lost.end, BattleEnd::kLost);
    EXPECT_EQ(lost.continues, 0);
    const Played continued = play(seed, 5);
    EXPECT_GE(continued.continues, 1);
    EXPECT_GT(continued.turns, lost.turns);
    // A party that loses in spite of its continues must have used all five; stopping earlier would
    // mean that one was not taken.
    if (continued.end == BattleEnd::kLost) EXPECT_EQ(continued.continues, 5);
  }
}

// A battle that ignored its seed would still pass the repeat test, so two seeds have to end with
// different HP.
TEST(BattlePlay, DiffersBetweenSeeds) { EXPECT_NE(Play(11).hp, Play(12).hp); }

TEST(BattlePlay, BuildsChainsAndSpendsCards) {
  SeededRandom random(3);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  // The low limit stops the battle early, while cards may still be spread over piles, hands and
  // commands.
  driver.PlayOut(3);
  EXPECT_GT(b.chainExec, 0);
  EXPECT_GE(b.maxChain, 2);
  // Every card is in a pile, in a hand or played.
  int cards = Count(b.stackCard) + Count(b.disCard);
  for (const Friends* member : b.player) cards += member->card ? 1 : 0;
  // A waiting member who joins a chain has a command without a card, so the pointer is tested
  // before counting.
  for (const Shared<FriendsCommand>& cmd : b.plyCmd) cards += cmd->card ? 1 : 0;
  for (const Shared<FriendsCommand>& cmd : b.plyRmv) cards += cmd->card ? 1 : 0;
  // A cancelled command leaves plyCmd and hangs on another command as a pair with the one that
  // followed it. Without this loop its card would seem lost.
  for (const Shared<FriendsCommand>& cmd : b.plyCmd) {
    for (const auto& [cancelled, next] : cmd->rmvCmd) cards += cancelled->card ? 1 : 0;
  }
  EXPECT_EQ(cards, 25);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST(BattlePlay, RevivesTheTrainingBossUntilTheTurnLimit) {
  // Revivals are summed over the four seeds, so a single battle may pass without one.
  int revivals = 0;
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    Presenter silent;
    Battle b(random, silent);
    const HandBuiltBattle built(b);
    b.trainingBattle = true;
    b.trainingHp = 1200;
    b.trainingAtk = b.trainingDef = 1000;
    b.trainingMissionList = {{.type = TrainingMissionType::HP, .val = 20},
                             {.type = TrainingMissionType::MP, .val = 30}};
    // The boss falls quickly, so that it comes back.
    b.enemy[1]->maxHp = b.enemy[1]->nowHp = b.enemy[1]->newHp = 1500;
    BattleDriver driver(b, {.trainingTurn = 6});
    const BattleEnd end = driver.PlayOut(kTurnLimit);
    EXPECT_NE(end, BattleEnd::kUnfinished);
    EXPECT_EQ(driver.Disagreements(), 0);
    // Beating the boss only brings it back, so a win can come no earlier than the turn limit of 6
    // given to the driver.
    if (end == BattleEnd::kWon) EXPECT_EQ(b.turnCount, 6);
    revivals += b.trainingRevive;
    EXPECT_EQ(b.trainingMission, b.trainingRevive) << "a bonus for each revival";
  }
  EXPECT_GT(revivals, 0);
}

}  // namespace
}  // namespace battle
