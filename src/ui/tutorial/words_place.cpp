#include "ui/tutorial/words_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool Meets(const Rect& box, std::span<const Rect> taken) {
  return std::ranges::any_of(taken, [&box](const Rect& each) {
    return std::min(box.Max().x, each.Max().x) > std::max(box.x, each.x) &&
           std::min(box.Max().y, each.Max().y) > std::max(box.y, each.y);
  });
}

}  // namespace

Vec2 WordsPlaceFor(Vec2 wanted, Vec2 size, const Rect& screen, std::span<const Rect> taken) {
  const Vec2 half = size / 2.0F;
  const auto boxAt = [&half](Vec2 centre) { return Rect::Between(centre - half, centre + half); };
  if (!Meets(boxAt(wanted), taken)) return wanted;

  // The grid's steps from `wanted` that keep the whole box on the screen.
  const Vec2 low = screen.Min() + half;
  const Vec2 high = screen.Max() - half;
  if (low.x > high.x || low.y > high.y) return wanted;
  const auto steps = [](float from, float lowest, float highest) {
    return std::pair(static_cast<int>(std::ceil((lowest - from) / kWordsPlaceStep)),
                     static_cast<int>(std::floor((highest - from) / kWordsPlaceStep)));
  };
  const auto [left, right] = steps(wanted.x, low.x, high.x);
  const auto [down, up] = steps(wanted.y, low.y, high.y);
  std::vector<Vec2> places;
  for (int x = left; x <= right; ++x) {
    for (int y = down; y <= up; ++y) places.push_back(wanted + Vec2(x, y) * kWordsPlaceStep);
  }
  // The nearest first; of two as near, the one nearer in height, then the lower and the further left, so that the
  // choice does not depend on the order of the search.
  std::ranges::sort(places, [&wanted](const Vec2& a, const Vec2& b) {
    const Vec2 da = glm::abs(a - wanted);
    const Vec2 db = glm::abs(b - wanted);
    const float na = glm::dot(da, da);
    const float nb = glm::dot(db, db);
    if (na != nb) return na < nb;
    if (da.y != db.y) return da.y < db.y;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });
  const auto found = std::ranges::find_if(places, [&](const Vec2& centre) { return !Meets(boxAt(centre), taken); });
  return found == places.end() ? wanted : *found;
}
