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
  const int k = static_cast<int>(RoundToEven(a / kStep));
  switch (k % 3) {
    case 0:
      return {0, static_cast<float>(k / 3) * kQuarter};
    case 2:
      return {1, static_cast<float>(k / 3) * kQuarter};
    default:
      return {2, static_cast<float>((k - 4) / 3) * kQuarter};
  }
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
