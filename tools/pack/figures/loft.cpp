/*
 * Turns a loft into loose triangles with smooth normals and painted folds. RowsOf interpolates the
 * authored rings into rows, Grid places points round each row and sums face normals at the shared
 * points, and Triangles copies the points out corner by corner. Points are shared for smoothness,
 * but colours belong to faces, so a colour can end at a sharp edge.
 */
#include "tools/pack/figures/loft.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/collections.h"
#include "tools/pack/figures/palette.h"

namespace figures {
namespace {

const Vec3 kSkullCentre(0, 120, 0);
// The distance of a lock's ring is added to this, so a distance of 0 lies on the sphere.
constexpr float kSkullRadius = 23.5F;
// Toon shading hides shallow folds, so their valleys are painted darker.
constexpr float kFoldShadow = 22;

// A ring between the authored ones.
struct Row {
  Vec3 centre;
  Vec2 radius;
  Vec3 wide;
  // Of the faces that begin here, at their two ends.
  Color from;
  Color to;
};

// A cubic curve through from at t = 0 and to at t = 1, with slopes taken from the neighbours. It
// can overshoot: 4, 0, 0, 4 gives -0.5 halfway, which is why RowsOf clamps radii at 0.
template <class T>
T Spline(T before, T from, T to, T after, float t) {
  const T leave = (to - before) * 0.5F;
  const T arrive = (after - from) * 0.5F;
  return from +
         t * (leave + t * (3.0F * (to - from) - 2.0F * leave - arrive + t * (2.0F * (from - to) + leave + arrive)));
}

void LayOnSkull(Row& row) {
  const float round = glm::radians(row.centre.x);
  const float down = glm::radians(std::min(row.centre.y, 90.0F));
  // Past 90 degrees the angle becomes a length of arc straight down. A centre of (0, 120, 0) hangs
  // 30 degrees, about 12.3 units, below the skull's equator.
  const float hanging = glm::radians(std::max(row.centre.y - 90, 0.0F)) * kSkullRadius;
  const Vec3 outward(std::sin(round) * std::sin(down), std::cos(down), std::cos(round) * std::sin(down));
  row.centre = kSkullCentre + outward * (kSkullRadius + row.centre.z) - kUp * hanging;
  row.wide = {std::cos(round), 0, -std::sin(round)};
}

std::vector<Row> RowsOf(const Loft& loft) {
  const int last = Count(loft.rings) - 1;
  // Beyond either end the last ring there stands in for its missing neighbour. A loft needs at
  // least two rings, and steps of at least 1.
  const auto ring = [&](int index) -> const Ring& { return loft.rings[std::clamp(index, 0, last)]; };
  std::vector<Row> rows;
  // Three rings with 4 steps give 9 rows; row 5 lies after ring 1 at t = 0.25.
  for (int row = 0; row <= last * loft.steps; ++row) {
    const int at = row / loft.steps;
    const float step = 1.0F / static_cast<float>(loft.steps);
    const float t = static_cast<float>(row % loft.steps) * step;
    const auto along = [&](auto field) {
      return Spline(ring(at - 1).*field, ring(at).*field, ring(at + 1).*field, ring(at + 2).*field, t);
    };
    // If the next ring does not blend, the whole span keeps its own colour and the change falls on
    // the ring.
    const Color end = ring(at + 1).blends ? ring(at + 1).color : ring(at).color;
    rows.push_back({along(&Ring::centre), glm::max(along(&Ring::radius), Vec2(0)), loft.wide,
                    Lerp(ring(at).color, end, t), Lerp(ring(at).color, end, t + step)});
    // Done after the spline, which runs in degrees, so that a lock bends round the skull between
    // its rings.
    if (loft.kind == Loft::Kind::kLock) LayOnSkull(rows.back());
  }
  return rows;
}

class Grid {
 public:
  // An open arc needs one more column for its far edge: 8 sides make 9 columns, but 8 when the
  // ring closes on itself.
  explicit Grid(const Loft& loft)
      : loft_(loft), rows_(RowsOf(loft)), columns_(loft.sides + (loft.arc.y - loft.arc.x < 360 ? 1 : 0)) {
    for (int row = 0; row < Count(rows_); ++row) AddPoints(row);
    normals_.resize(points_.size());
    ForEachTriangle([this](int, std::array<int, 3> corners) {
      // Unit normals are summed, so large and small faces weigh the same.
      const Vec3 normal = Normalized(AreaOf(corners));
      for (const int corner : corners) normals_[corner] += normal;
    });
  }

  Surface Triangles() const {
    Surface surface;
    ForEachTriangle([&](int row, std::array<int, 3> corners) {
      for (const int corner : corners) {
        // Dividing a point's number by the columns gives its row, which tells the end of the face
        // where it lies.
        const Color color = corner / columns_ == row ? rows_[row].from : rows_[row].to;
        surface.push_back({points_[corner], Normalized(normals_[corner]), Darker(color, shadows_[corner])});
      }
    });
    return surface;
  }

 private:
  void AddPoints(int index) {
    const Row& row = rows_[index];
    const int last = Count(rows_) - 1;
    const bool parallel = loft_.kind == Loft::Kind::kLathe;
    const Vec3 along = Normalized(rows_[parallel ? last : std::min(index + 1, last)].centre -
                                  rows_[parallel ? 0 : std::max(index - 1, 0)].centre);
    // wide is only a hint: it is squared up against the path here, and must not run parallel to
    // it.
    const Vec3 deep = Normalized(glm::cross(along, row.wide));
    const Vec3 wide = glm::cross(deep, along);
    const float foldDepth = loft_.folds.y * static_cast<float>(index) / static_cast<float>(last);
    for (int column = 0; column < columns_; ++column) {
      const float angle =
          glm::radians(Lerp(loft_.arc.x, loft_.arc.y, static_cast<float>(column) / static_cast<float>(loft_.sides)));
      const float fold = foldDepth * std::cos(angle * loft_.folds.x);
      const Vec2 radius = row.radius * (1 + fold);
      // Only valleys are darkened. A fold of -0.02 gives a shadow of 0.44, and one deeper than
      // 1/22 of the radius gives the full step.
      shadows_.push_back(Clamp01(-fold * kFoldShadow));
      points_.push_back(row.centre + wide * (radius.x * std::sin(angle)) + deep * (radius.y * std::cos(angle)));
    }
  }

  // All the points of a ring without size are one, so that a tip has one normal.
  int Point(int row, int column) const {
    // In a closed ring the column after the last wraps round to the first.
    return row * columns_ + (glm::length(rows_[row].radius) < 1e-3F ? 0 : column % columns_);
  }

  Vec3 AreaOf(std::array<int, 3> corners) const {
    return glm::cross(points_[corners[1]] - points_[corners[0]], points_[corners[2]] - points_[corners[0]]);
  }

  template <class Visit>
  void ForEachTriangle(Visit visit) const {
    for (int row = 0; row + 1 < Count(rows_); ++row) {
      for (int column = 0; column < loft_.sides; ++column) {
        const int a = Point(row, column);
        const int b = Point(row, column + 1);
        const int c = Point(row + 1, column + 1);
        const int d = Point(row + 1, column);
        for (const std::array<int, 3>& corners : {std::array{a, c, b}, std::array{a, d, c}}) {
          // Where a row is a tip, two corners of the square are one point, and the triangle
          // without area is dropped.
          if (glm::length(AreaOf(corners)) > 1e-5F) visit(row, corners);
        }
      }
    }
  }

  const Loft& loft_;
  std::vector<Row> rows_;
  int columns_;
  std::vector<Vec3> points_;
  std::vector<Vec3> normals_;
  std::vector<float> shadows_;
};

}  // namespace

Surface SurfaceOf(const Loft& loft) { return Grid(loft).Triangles(); }

std::vector<Ring> BallRings(Vec3 centre, Vec3 radius, Color color, int rows) {
  std::vector<Ring> rings;
  for (int row = 0; row <= rows; ++row) {
    // Runs from the top down to the bottom. With 4 rows and a height radius of 10 the rings lie at
    // 10, 7.07, 0, -7.07 and -10, and the end ones close to tips.
    const float angle = glm::pi<float>() * static_cast<float>(row) / static_cast<float>(rows);
    rings.push_back({centre + kUp * (radius.y * std::cos(angle)), Vec2(radius.x, radius.z) * std::sin(angle), color});
  }
  return rings;
}

}  // namespace figures
