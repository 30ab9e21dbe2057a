/*
 * Picks the first listed pose whose turned pointer fits the screen and misses the words, by
 * testing the upright box around each one.
 */
#include "ui/tutorial/stick_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

}  // namespace

Rect StickBounds(Vec2 tip, float tilt, Vec2 size) {
  const float turn = glm::radians(tilt);
  const float cos = std::cos(turn);
  const float sin = std::sin(turn);
  Vec2 low = tip;
  Vec2 high = tip;
  for (const Vec2& corner : {Vec2(-size.x / 2, 0), Vec2(size.x / 2, 0), Vec2(-size.x / 2, size.y), size / Vec2(2, 1)}) {
    // Turns the corner counter-clockwise about the tip: at 90 degrees a pointer 10 wide and 100
    // long reaches 100 to the left of its tip and 5 above and below.
    const Vec2 turned = tip + Vec2(corner.x * cos - corner.y * sin, corner.x * sin + corner.y * cos);
    low = glm::min(low, turned);
    high = glm::max(high, turned);
  }
  return Rect::Between(low, high);
}

StickPose StickPoseFor(const Rect& target, const Rect& screen, std::optional<Rect> words, Vec2 size) {
  const auto* found = std::ranges::find_if(kStickPoses, [&](const StickPose& pose) {
    const Rect covered = StickBounds(target.Min() + target.Size() * pose.spot, pose.tilt, size);
    return Inside(covered, screen) && !(words && covered.Overlaps(*words));
  });
  // With no fitting pose the first is used, even if it covers the words.
  return found == std::end(kStickPoses) ? kStickPoses[0] : *found;
}
