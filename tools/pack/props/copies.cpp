/*
 * Computes where the copies of a shape go by multiplying a list that starts with one copy. Row,
 * circle, scatter and mirrors run in that order, and each places the whole result of the one
 * before. One seeded generator serves all picks, so a changed order of picks moves the copies of
 * existing props.
 */
#include "tools/pack/props/copies.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace {

Mat4 Place(Vec3 position, float yaw = 0, Vec3 scale = Vec3(1)) {
  return ComposeMatrix(position, AngleAxis(yaw, kUp), scale);
}

template <class PlaceOf>
void Multiply(std::vector<ShapeCopy>& copies, int count, PlaceOf placeOf) {
  const std::vector<ShapeCopy> originals = std::exchange(copies, {});
  for (int i = 0; i < count; ++i) {
    const Mat4 place = placeOf(static_cast<float>(i));
    for (const ShapeCopy& original : originals) copies.push_back({place * original.place});
  }
}

}  // namespace

std::vector<ShapeCopy> Repetition::Copies() const {
  SeededRandom random(scatter ? scatter->seed * 1000 + scatter->count : 1);
  const auto pick = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  std::vector<ShapeCopy> copies(1);
  Multiply(copies, repeat.count, [this](float i) { return Place(repeat.step * i); });
  Multiply(copies, around, [this](float i) { return Place({}, 360 * i / static_cast<float>(around)); });
  if (scatter) {
    // Each copy has a sector of its own, which leaves neither clumps nor gaps.
    Multiply(copies, scatter->count, [&](float i) {
      // With four copies over 0 to 360, i = 1 and a random value of 0.5 give 1.5 / 4 of the arc,
      // which is 135 degrees.
      const float angle =
          Lerp(scatter->arc.x, scatter->arc.y, (i + random.Value()) / static_cast<float>(scatter->count));
      Vec3 position = AngleAxis(angle, kUp) * kForward * pick(scatter->radius);
      position.y = pick(scatter->height);
      const float yaw = pick({0, 360});
      return Place(position, yaw, Vec3(pick(scatter->scale)));
    });
  }
  if (HasText(mirror, "x")) Multiply(copies, 2, [](float i) { return Place({}, 0, {1 - 2 * i, 1, 1}); });
  if (HasText(mirror, "z")) Multiply(copies, 2, [](float i) { return Place({}, 0, {1, 1, 1 - 2 * i}); });
  // Comes last, because Multiply carries over only the place.
  for (ShapeCopy& copy : copies) copy.brightness = 1 + pick({-vary, vary});
  return copies;
}
