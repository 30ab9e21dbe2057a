#include "ui/tutorial/words_place.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// What lies edge to edge with the words comes out a little off when its place is taken through the screen, by an amount
// that changes with the screen's size: far less than this.
constexpr float kEdgeSlack = 1.0F / 64;

bool Meet(const Rect& a, const Rect& b) {
  return std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x) > kEdgeSlack &&
         std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y) > kEdgeSlack;
}

Rect BoxAt(Vec2 centre, Vec2 size) { return Rect::Between(centre - size / 2.0F, centre + size / 2.0F); }

// The centres that a nearest place may have: on one axis, where the step asks, or with the box's edge on an edge of
// something to keep off or of the screen. The nearest free centre has each of its coordinates among these, so no
// narrow gap is missed between the steps of a grid. Those that keep the box within the screen, the nearest first.
std::vector<Vec2> Candidates(const WordsShape& shape, const Rect& screen, const WordsKeepOff& keepOff) {
  const Vec2 half = shape.size / 2.0F;
  const Vec2 low = screen.Min() + half;
  const Vec2 high = screen.Max() - half;
  if (low.x > high.x || low.y > high.y) return {};
  std::vector<float> xs{shape.wanted.x, low.x, high.x};
  std::vector<float> ys{shape.wanted.y, low.y, high.y};
  for (const std::vector<Rect>* rects : {&keepOff.never, &keepOff.avoid}) {
    for (const Rect& each : *rects) {
      xs.insert(xs.end(), {each.x - half.x, each.Max().x + half.x});
      ys.insert(ys.end(), {each.y - half.y, each.Max().y + half.y});
    }
  }
  const auto within = [](std::vector<float>& values, float lowest, float highest) {
    std::erase_if(values, [&](float value) { return value < lowest || value > highest; });
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
  };
  within(xs, low.x, high.x);
  within(ys, low.y, high.y);
  std::vector<Vec2> places;
  places.reserve(xs.size() * ys.size());
  for (const float x : xs) {
    for (const float y : ys) places.emplace_back(x, y);
  }
  const Vec2 wanted = shape.wanted;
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
  return places;
}

}  // namespace

bool WordsMeet(const Rect& box, std::span<const Rect> rects) {
  return std::ranges::any_of(rects, [&box](const Rect& each) { return Meet(box, each); });
}

WordsPlacing WordsPlaceFor(std::span<const WordsShape> shapes, const Rect& screen, const WordsKeepOff& keepOff) {
  if (shapes.empty()) return {};
  const auto free = [&keepOff](const Rect& box) {
    return !WordsMeet(box, keepOff.never) && !WordsMeet(box, keepOff.avoid);
  };
  std::vector<std::vector<Vec2>> candidates;
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    const WordsShape& shape = shapes[index];
    if (free(BoxAt(shape.wanted, shape.size))) return {index, shape.wanted};
    candidates.push_back(Candidates(shape, screen, keepOff));
    const auto found =
        std::ranges::find_if(candidates.back(), [&](const Vec2& centre) { return free(BoxAt(centre, shape.size)); });
    if (found != candidates.back().end()) return {index, *found};
  }

  std::optional<WordsPlacing> best;
  float least = std::numeric_limits<float>::infinity();
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    for (const Vec2& centre : candidates[index]) {
      const Rect box = BoxAt(centre, shapes[index].size);
      if (WordsMeet(box, keepOff.never)) continue;
      float covered = 0;
      for (const Rect& each : keepOff.avoid) {
        if (Meet(box, each)) covered += each.width * each.height;
        if (covered >= least) break;
      }
      if (covered < least) {
        least = covered;
        best = WordsPlacing{index, centre};
      }
    }
  }
  return best.value_or(WordsPlacing{0, shapes.front().wanted});
}
