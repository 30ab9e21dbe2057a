// The rings and balls of the throwing games: when the thrower takes each into her hand and lets it go, where it
// flies and lands, and what the landed items make of the round.
#pragma once

#include <array>
#include <span>

#include "engine/base/geometry.h"
#include "treehouse/chara/action_ctrl.h"

namespace treehouse {

// One game's numbers; frames count at 30 a second.
struct ThrowGame {
  std::array<float, 3> grab;
  std::array<float, 3> release;
  // The held item's place on the right wrist.
  Vec3 hand;
  // How far the flight rises above the straight line: a quarter of it at most.
  float arc;
  bool rings;
};
extern const ThrowGame kRingToss;
extern const ThrowGame kBallToss;
inline constexpr float kThrowFramesPerSecond = 30;
// A flight takes half a second.
inline constexpr float kFlightSpeed = 2;
inline constexpr int kTargets = 9;

// The item's state at frame `fr` of throw `k`, for the item of that throw: -1 before the grab, 0 held, or the target.
int HeldStateAt(const ThrowGame& game, int k, float fr, int target);
bool Released(const ThrowGame& game, int k, float fr);

// Where an item flies at flight time t from the hand to the target.
Vec3 FlightPoint(Vec3 from, Vec3 to, float t, float arc);

// The round's result from the items' targets in list order (below 1: not on the board).
RoundResult RoundResultOf(std::span<const int> targets);

}  // namespace treehouse
