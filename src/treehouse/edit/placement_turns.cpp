/*
 * Splits a heading into a turn of the floor grid plus quarter turns on it, and picks the next
 * camera view by the kind of piece in hand: curtains, papers and ceiling pieces have views of
 * their own, the rest follow the edit views.
 */
#include "treehouse/edit/placement_turns.h"

#include <cmath>

#include "engine/base/numbers.h"
#include "treehouse/stage/camera_views.h"

namespace treehouse {

namespace {

constexpr float kFullTurn = 360;
constexpr float kStep = 30;
constexpr float kQuarter = 90;
// The curtain views alternate between the two walls with rails.
constexpr int kCurtainViewA = 2;
constexpr int kCurtainViewB = 4;

}  // namespace

GridTurn GridTurnOf(float yaw) {
  float a = WrapAngle(yaw);
  if (a < 0) a += kFullTurn;
  // A yaw of -100 becomes 260 and k = 9, giving 0 and 270. Just under 360, k is 12 and moveRot
  // 360.
  const int k = static_cast<int>(RoundToEven(a / kStep));
  // Whole quarter turns, the fraction dropped toward zero.
  const int quarters = k % 3 == 1 ? (k - 4) / 3 : k / 3;
  const int gridRot = k % 3 == 0 ? 0 : k % 3 == 2 ? 1 : 2;
  return {gridRot, static_cast<float>(quarters) * kQuarter};
}

int NextPlaceView(int index, FurnitureData::Category kind) {
  using Category = FurnitureData::Category;
  switch (kind) {
    case Category::CURTAIN:
      return index == kCurtainViewA || index == 3 ? kCurtainViewB : kCurtainViewA;
    case Category::WALL_PAPER:
      return kCurtainViewA;
    case Category::FLOOR_PAPER:
      return 0;
    case Category::CEIL_DECO:
    case Category::CEIL_LIGHT:
      return kCeilingView;
    default:
      return NextEditView(index);
  }
}

}  // namespace treehouse
