/*
 * Turns an authored entry such as `box: 1 2 1` into a loft, a row of loops with equal numbers of
 * points. BuildSolid picks the builder by the entry's key, and the builder reads the entry as
 * sizes or as points. Most builders stack level circles, while Column shares the rims and caps of
 * boxes and cylinders. A loop's `along` is its place in the run of colours, taken from its height
 * or from its place in the shape.
 */
#include "tools/pack/props/solids.h"

#include <map>

#include "engine/base/collections.h"
#include "engine/base/random.h"

namespace {

// An edge is rounded by this share of the shape's least size unless it says otherwise.
constexpr float kUsualRounding = 0.2F;
// Roundings smaller than this are a single bevel.
constexpr float kFineRounding = 0.035F;

// A whole of 0 counts as 1, so a single step gives 0 instead of a division by zero.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(std::max(whole, 1)); }

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// One number for all three, two for the width and the height, or all three.
Vec3 SizeOf(const Yaml& kind) {
  const std::vector<float> numbers = kind.Floats();
  if (numbers.empty() || numbers.size() > 3) kind.Fail("{} needs one, two or three sizes", kind.key);
  // Two numbers repeat the width as the depth: "2 3" gives 2, 3, 2.
  return {numbers[0], numbers[numbers.size() > 1 ? 1 : 0], numbers[numbers.size() > 2 ? 2 : 0]};
}

// Points of two numbers lie in the plane z = 0.
std::vector<Vec3> PointsOf(const Yaml& kind, std::size_t numbersEach) {
  if (kind.Items().size() < 2) kind.Fail("{} needs a list of points", kind.key);
  return Select(kind.Items(), [&](const Yaml& item) {
    const std::vector<float> numbers = item.Floats();
    if (numbers.size() != numbersEach) item.Fail("a point of a {} has {} numbers", kind.key, numbersEach);
    return Vec3(numbers[0], numbers[1], numbersEach > 2 ? numbers[2] : 0);
  });
}

// A level loop around the y axis that starts at +x and does not repeat its first point. Radii of 0
// still give `sides` points, all in one place, so the loop can close a loft whose other loops have
// as many.
Loop Circle(Vec2 radii, float height, int sides, float along = 0) {
  Loop loop{.along = along};
  for (int i = 0; i < sides; ++i) {
    const Vec2 point = Direction(360 * Share(i, sides)) * radii;
    loop.points.emplace_back(point.x, height, point.y);
  }
  return loop;
}

// Only the first point of a loop is measured, so the loops must be level.
Loft ColoredByHeight(Loft loft) {
  gfx::Bounds bounds;
  for (const Loop& loop : loft) bounds.Include(loop.points.front());
  for (Loop& loop : loft) loop.along = InverseLerp(bounds.min.y, bounds.max.y, loop.points.front().y);
  return loft;
}

// The steps of a quarter circle, from along x to along y; a sharp edge has just one.
std::vector<Vec2> Quarter(float radius) {
  // A single step of zero keeps the loop count low: a sharp rim adds one loop where a rounded one
  // adds two or three.
  if (radius <= 0) return {Vec2(0)};
  if (radius < kFineRounding) return {{radius, 0}, {0, radius}};
  return {{radius, 0}, Direction(45) * radius, {0, radius}};
}

// A column with rounded rims. `section(half, inset, height)` gives its loop.
template <class Section>
Loft Column(Vec3 size, float round, float top, Section section) {
  // Goes from the bottom to the top. With a height of 1 and a rounding of 0.1, `reach` is 0.4: the
  // lower rim climbs from -0.5 to -0.4 while its inset shrinks from 0.1 to 0, and the upper rim
  // mirrors it. `top` scales the upper section but not its inset.
  const Vec2 half = Vec2(size.x, size.z) / 2.0F;
  const float reach = size.y / 2 - round;
  Loft loft;
  for (const Vec2& step : Quarter(round)) loft.push_back(section(half, round - step.y, -reach - step.x));
  for (const Vec2& step : Quarter(round)) loft.push_back(section(half * top, round - step.x, reach + step.y));
  // The caps take their number of points from the section, as a box has four corners' worth of
  // them and ignores `sides`.
  const int count = Count(loft.front().points);
  loft.insert(loft.begin(), Circle({}, -size.y / 2, count));
  loft.push_back(Circle({}, size.y / 2, count));
  return ColoredByHeight(std::move(loft));
}

// The limit of half the least size keeps `reach` and the flat sides from turning negative: a cube
// of 1 with an authored rounding of 0.8 gets 0.5.
float RoundingOf(Vec3 size, const SolidOptions& options) {
  const float least = std::min({size.x, size.y, size.z});
  return std::min(options.round.value_or(least * kUsualRounding), least / 2);
}

Loft Box(const Yaml& kind, const SolidOptions& options) {
  const float round = RoundingOf(SizeOf(kind), options);
  return Column(SizeOf(kind), round, options.top.value_or(1), [round](Vec2 half, float inset, float height) {
    Loop loop;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      for (Vec2 step : Quarter(round)) {
        // Mirroring a corner on one axis reverses its steps. The swap turns them back, so the loop
        // goes round in one direction, the same as Circle's.
        if (side.x != side.y) std::swap(step.x, step.y);
        // The corner's centre stays put while its arc shrinks with the inset; at the full inset
        // the arc is a point and the flat end remains.
        const Vec2 point = side * (glm::max(half - round, 0.0F) + Normalized(step) * (round - inset));
        loop.points.emplace_back(point.x, height, point.y);
      }
    }
    return loop;
  });
}

Loft Cylinder(const Yaml& kind, const SolidOptions& options) {
  const float top = options.top.value_or(kind.key == "cone" ? 0 : 1);
  // A shape that ends in a point stays sharp unless a rounding is authored.
  const float round = top == 0 && !options.round ? 0 : RoundingOf(SizeOf(kind), options);
  return Column(SizeOf(kind), round, top, [&](Vec2 half, float inset, float height) {
    // Near a narrow top the inset can exceed the radius, which would turn the circle inside out.
    return Circle(glm::max(half - inset, 0.0F), height, options.sides);
  });
}

Loft Ball(const Yaml& kind, const SolidOptions& options) {
  const Vec3 half = SizeOf(kind) / 2.0F;
  // Twelve sides give 7 rows.
  const int rows = std::max(3, options.sides * 3 / 5);
  // Seeded by the number of sides, so the same entry gives the same bumps in each build.
  SeededRandom random(options.sides);
  Loft loft;
  for (int row = 0; row <= rows; ++row) {
    const Vec2 at = Direction(180 * Share(row, rows) - 90);
    loft.push_back(Circle(Vec2(half.x, half.z) * at.x, half.y * at.y, options.sides, (at.y + 1) / 2));
    // The points of a pole share one place, and bumps of their own would pull them apart.
    if (row == 0 || row == rows) continue;
    for (Vec3& point : loft.back().points) point *= 1 + random.Range(-options.bumps, options.bumps);
  }
  return loft;
}

Loft Ring(const Yaml& kind, const SolidOptions& options) {
  constexpr int kSteps = 6;
  const Vec3 size = SizeOf(kind);
  Loft loft;
  // The last loop repeats the first and so closes the tube. The size is measured to the tube's
  // middle, its second number being the depth.
  for (int i = 0; i <= kSteps; ++i) {
    const Vec2 at = Direction(360 * Share(i, kSteps) + 30) * options.thick / 2.0F;
    loft.push_back(Circle(Vec2(size.x, size.y) / 2.0F + at.x, at.y, options.sides));
  }
  return ColoredByHeight(std::move(loft));
}

Loft Disc(const Yaml& kind, const SolidOptions& options) {
  // One loop for each colour, but at least a rim and a middle: three colours give radii of 1, 0.5
  // and 0 times the full one. It runs inwards, like the upper cap of a Column.
  const int rings = std::max(1, options.colorCount - 1);
  Loft loft;
  for (int i = rings; i >= 0; --i) {
    loft.push_back(Circle(Vec2(SizeOf(kind)) / 2.0F * Share(i, rings), 0, options.sides, Share(i, rings)));
  }
  return loft;
}

// Its colours crowd towards the horizon, where a camera looks; the first of them also fills what lies below.
Loft Dome(const Yaml& kind, const SolidOptions& options) {
  const float radius = kind.Float() / 2;
  const int rows = 2 * options.colorCount;
  Loft loft = {Circle({}, -radius, options.sides)};
  for (int row = 0; row <= rows; ++row) {
    // Squaring the row packs the loops near the horizon: three colours give six rows, at 0, 2.5,
    // 10, 22.5, 40, 62.5 and 90 degrees. `along` reaches 1 two rows before the zenith and goes
    // beyond it there.
    const Vec2 at = Direction(90 * Share(row * row, rows * rows)) * radius;
    loft.push_back(Circle(Vec2(at.x), at.y, options.sides, Share(row, rows - 2)));
  }
  return loft;
}

// A point is a radius and a height, in the order of the profile. No caps are added, so an end is
// closed only where its radius is 0.
Loft Lathe(const Yaml& kind, const SolidOptions& options) {
  return ColoredByHeight(
      Select(PointsOf(kind, 2), [&](Vec3 point) { return Circle(Vec2(point.x), point.y, options.sides); }));
}

Loft Tube(const Yaml& kind, const SolidOptions& options) {
  const std::vector<Vec3> path = PointsOf(kind, 3);
  const int last = Count(path) - 1;
  Loft loft;
  Quat frame;
  for (int i = 0; i <= last; ++i) {
    // Turns the previous frame just far enough to follow the path, which keeps the loops from
    // twisting against each other. An inner point takes the direction between its neighbours, so
    // the loop at a corner halves the bend.
    frame = FromToRotation(frame * kUp, path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]) * frame;
    const float radius = options.thick / 2 * Lerp(1.0F, options.top.value_or(1), Share(i, last));
    const auto add = [&](float across, float ahead) {
      loft.push_back(Circle(Vec2(across), ahead, options.sides, Share(i, last)));
      for (Vec3& point : loft.back().points) point = path[i] + frame * point;
    };
    // The ends close in a blunt tip, half a radius beyond the path.
    if (i == 0) add(0, -radius / 2);
    add(radius, 0);
    if (i == last) add(0, radius / 2);
  }
  return loft;
}

Loft Slab(const Yaml& kind, const SolidOptions& options) {
  const std::vector<Vec3> outline = PointsOf(kind, 2);
  Vec3 middle;
  for (const Vec3& point : outline) middle += point / static_cast<float>(outline.size());
  // A size of 0 draws the outline together into its middle, which makes the two faces fans around
  // that point. The outline should therefore be visible as a whole from the mean of its points.
  const auto loop = [&](float size, float side) {
    const Vec3 shift = kForward * side * options.thick / 2.0F;
    return Loop{Select(outline, [&](Vec3 point) { return Lerp(middle, point, size) + shift; }), size};
  };
  return {loop(0, -1), loop(1, -1), loop(1, 1), loop(0, 1)};
}

using Builder = Loft (*)(const Yaml& kind, const SolidOptions& options);
const std::map<std::string_view, Builder> kSolids = {
    {"box", &Box},   {"cylinder", &Cylinder}, {"cone", &Cylinder}, {"ball", &Ball}, {"ring", &Ring},
    {"disc", &Disc}, {"dome", &Dome},         {"lathe", &Lathe},   {"tube", &Tube}, {"slab", &Slab}};

}  // namespace

bool IsSolid(std::string_view key) { return kSolids.contains(key); }

// The key must be one that IsSolid accepts, as `at` throws for others.
Loft BuildSolid(const Yaml& kind, const SolidOptions& options) {
  if (options.sides < 3) kind.Fail("a {} has at least three sides", kind.key);
  return kSolids.at(kind.key)(kind, options);
}
