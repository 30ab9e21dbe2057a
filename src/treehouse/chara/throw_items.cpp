/*
 * Holds the two games' timings and turns them into an item's state, its flight curve and the
 * round's result. It keeps no state of its own, so the same frame and targets give the same
 * answer.
 */
#include "treehouse/chara/throw_items.h"

namespace treehouse {

const ThrowGame kRingToss{{20, 33, 45}, {130, 230, 218}, {-0.05F, -0.01F, 0.11F}, 0.5F, true};
const ThrowGame kBallToss{{20, 45, 43}, {127, 221, 216}, {-0.08F, 0.01F, 0.05F}, 1.5F, false};

int HeldStateAt(const ThrowGame& game, int k, float fr, int target) {
  if (Released(game, k, fr)) return target;
  return fr >= game.grab.at(k) ? 0 : -1;
}

bool Released(const ThrowGame& game, int k, float fr) { return fr >= game.release.at(k); }

Vec3 FlightPoint(Vec3 from, Vec3 to, float t, float arc) {
  // The height is the straight line plus arc * t * (1 - t): for the ring toss at t = 0.5 that adds
  // 0.5 * 0.25 = 0.125.
  return {from.x + (to.x - from.x) * t, from.y + t * (t * (to.y - from.y - arc) + arc), from.z + (to.z - from.z) * t};
}

RoundResult RoundResultOf(std::span<const int> targets) {
  std::array<bool, kTargets + 1> marked{};
  bool doubleHit = false;
  for (const int target : targets) {
    if (target < 1 || target > kTargets) continue;
    if (marked.at(target)) doubleHit = true;
    marked.at(target) = true;
  }
  // A target hit twice outranks a finished line, so this test comes before the lines.
  if (doubleHit) return RoundResult::kDoubleHit;
  const auto full = [&](std::initializer_list<std::array<int, 3>> lines) {
    for (const auto& line : lines) {
      if (marked.at(line[0]) && marked.at(line[1]) && marked.at(line[2])) return true;
    }
    return false;
  };
  if (full({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})) return RoundResult::kRow;
  if (full({{1, 4, 7}, {2, 5, 8}, {3, 6, 9}})) return RoundResult::kColumn;
  if (full({{1, 5, 9}, {3, 5, 7}})) return RoundResult::kDiagonal;
  return RoundResult::kNone;
}

}  // namespace treehouse
