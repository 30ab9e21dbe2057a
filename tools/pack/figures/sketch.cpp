/*
 * Breaks strokes into triangles and appends them to `surface`. Line is a Band between two curves,
 * Oval and Glow are Fans that differ in colour, and every corner passes through Add, which uses
 * `place` and `skin` as they are at that moment; set both before drawing.
 */
#include "tools/pack/figures/sketch.h"

#include <glm/gtc/constants.hpp>

namespace figures {
namespace {

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace

void Sketch::Band(const Curve& upper, const Curve& lower, Color above, Color below, int columns, int rows) {
  // Detail adds columns, not rows.
  columns *= detail_;
  // Four columns fall at -1, -0.71, 0, 0.71 and 1.
  const auto add = [&](int column, int row) {
    // Closer together at the ends, where outlines bend most.
    const float across = -std::cos(glm::pi<float>() * Fraction(column, columns));
    Add(Lerp(upper(across), lower(across), Fraction(row, rows)), Lerp(above, below, Fraction(row, rows)));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      for (const Vec2Int& corner : {Vec2Int(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        add(column + corner.x, row + corner.y);
      }
    }
  }
}

void Sketch::Line(const Curve& middle, float thickness, Color color, int columns) {
  const auto edge = [&](float side) {
    // `side` is copied because the curve outlives this call. The max keeps rounding at the ends
    // from giving the root of a negative number.
    return [&, side](float s) { return middle(s) + Vec2(0, side * thickness * std::sqrt(std::max(0.0F, 1 - s * s))); };
  };
  Band(edge(0.5F), edge(-0.5F), color, color, columns);
}

void Sketch::Oval(Vec2 centre, Vec2 radius, Color top, Color bottom, int sides) {
  Fan(centre, radius, sides, [&](Vec2 offset) { return Lerp(bottom, top, 0.5F + offset.y / 2); });
}

void Sketch::Glow(Vec2 centre, Vec2 radius, Color color, int sides) {
  // Only the centre has a zero offset, as rim points lie at distance 1.
  Fan(centre, radius, sides, [&](Vec2 offset) { return offset == Vec2() ? color : color.WithAlpha(0); });
}

void Sketch::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  for (const Vec2& point : {a, b, c}) Add(point, color);
}

void Sketch::Fan(Vec2 centre, Vec2 radius, int sides, const std::function<Color(Vec2)>& colorAt) {
  sides *= detail_;
  const auto rim = [&](int side) {
    // The remainder makes the last side end exactly where the first began.
    const float angle = glm::two_pi<float>() * Fraction(side % sides, sides);
    return Vec2(std::sin(angle), std::cos(angle));
  };
  for (int side = 0; side < sides; ++side) {
    for (const Vec2& offset : {Vec2(), rim(side), rim(side + 1)}) Add(centre + offset * radius, colorAt(offset));
  }
}

}  // namespace figures
