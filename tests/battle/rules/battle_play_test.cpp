// Whole battles without a scene: they end, they repeat with their seed, and the shown state keeps up with the rules.
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/rules/hand_built_battle.h"

namespace battle {
namespace {

constexpr int kTurnLimit = 60;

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

Outcome Play(std::uint64_t seed) {
  SeededRandom random(seed);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  Outcome outcome{.end = driver.PlayOut(kTurnLimit), .turns = b.turnCount, .disagreements = driver.Disagreements()};
  b.ForEachChara([&outcome](const Chara& chr) {
    outcome.hp.push_back(chr.nowHp);
    outcome.mp.push_back(chr.nowKp);
  });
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
    EXPECT_EQ(Play(seed), first);
  }
}

TEST(BattlePlay, DiffersBetweenSeeds) { EXPECT_NE(Play(11).hp, Play(12).hp); }

TEST(BattlePlay, BuildsChainsAndSpendsCards) {
  SeededRandom random(3);
  Presenter silent;
  Battle b(random, silent);
  const HandBuiltBattle built(b);
  BattleDriver driver(b);
  driver.PlayOut(3);
  EXPECT_GT(b.chainExec, 0);
  EXPECT_GE(b.maxChain, 2);
  // Every card is in a pile, in a hand or played.
  int cards = Count(b.stackCard) + Count(b.disCard);
  for (const Friends* member : b.player) cards += member->card ? 1 : 0;
  for (const Shared<FriendsCommand>& cmd : b.plyCmd) cards += cmd->card ? 1 : 0;
  for (const Shared<FriendsCommand>& cmd : b.plyRmv) cards += cmd->card ? 1 : 0;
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
    if (end == BattleEnd::kWon) EXPECT_EQ(b.turnCount, 6);
    revivals += b.trainingRevive;
    EXPECT_EQ(b.trainingMission, b.trainingRevive) << "a bonus for each revival";
  }
  EXPECT_GT(revivals, 0);
}

}  // namespace
}  // namespace battle
