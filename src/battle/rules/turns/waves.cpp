/*
 * Weighs the two sides of a tactics duel, lays the healing block on the party of a battle without
 * Tavi, and moves the battle from wave to wave. The wave counter goes up before anything else in
 * StartWave, and the first wave stops there: InitWave is called from the second on.
 */
#include "battle/rules/turns/waves.h"

#include "battle/rules/cards/cards.h"
#include "battle/rules/setup/enemy_waves.h"

namespace battle {
namespace {

// The ailment without Tavi lasts twelve rounds, in phases.
constexpr int kNoTaviTurns = 24;

int PlasmOf(Battle& b, const std::vector<Friends*>& side) {
  int sum = 0;
  for (Friends* member : side) sum += culWildPoint(b, *member);
  return sum;
}

}  // namespace

void JudgeDuelSide(Battle& b, int pvpTrainingTurns) {
  if (!b.pvpBattle || pvpTrainingTurns <= 0) return;
  b.plyPlasm = PlasmOf(b, b.player);
  b.vssPlasm = PlasmOf(b, b.versus);
  b.pvpTraining = b.plyPlasm < b.vssPlasm ? -1 : 1;
}

void StartGame(Battle& b, int pvpTrainingTurns) {
  JudgeDuelSide(b, pvpTrainingTurns);
  if (!b.noTavi) return;
  for (Friends* member : b.player) {
    const Buff unheal{.buffType = BuffType::UNHEAL,
                      .rate = 1,
                      .turn = kNoTaviTurns,
                      .chrTyp = CharaDef::Type::FRIENDS,
                      .chrIdx = member->idx};
    member->buff.push_back(Share(unheal));
    member->newBuff.push_back(Share(unheal));
  }
}

void StartWave(Battle& b) {
  b.waveTurn = 0;
  ++b.currentWave;
  if (b.currentWave < 2) return;
  InitWave(b, b.currentWave);
  for (Friends* member : b.player) {
    for (auto counter = member->abilityBuff.begin(); counter != member->abilityBuff.end(); ++counter) {
      // The sign marks a count as spent: 2 becomes -2, while zero and negative counts stay, so a
      // further wave does not turn them back.
      if (counter->second > 0) counter.value() = -counter->second;
    }
  }
}

bool ClearWave(Battle& b) {
  // Settled before the field is cleared: wave 2 of 3 gives true, wave 3 of 3 false.
  const bool more = b.currentWave < b.numberWave;
  InitWave(b, kNoWave);
  return more;
}

}  // namespace battle
