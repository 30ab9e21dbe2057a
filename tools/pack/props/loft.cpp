/*
 * Builds a triangle mesh from a stack of loops, with normals that are rounded across soft edges
 * and split at sharp ones. FacesOf joins neighbouring loops, drops triangles without area and
 * turns the rest outwards; Skin then blends the normals around each point and shares equal
 * vertices. Positions are compared through a grid of cells, since points computed apart may differ
 * by rounding.
 */
#include "tools/pack/props/loft.h"

#include <array>
#include <map>

#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace {

// The cosine of the widest angle between two faces that still looks round.
constexpr float kCrease = 0.45F;
constexpr float kCellsPerUnit = 1e4F;

using Cell = std::array<int, 3>;

Cell CellOf(Vec3 point) {
  point *= kCellsPerUnit;
  return {RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z)};
}

struct Corner {
  Vec3 position;
  std::uint32_t color = 0;
};

struct Face {
  // As long as twice the area, so that large faces stay flat beside their rounded edges.
  Vec3 Normal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  }
  std::array<Corner, 3> corners;
};

// Needs at least one colour. With three, an along of 0.75 gives the place 1.5, halfway between the
// second and the third.
std::uint32_t ColorAt(const std::vector<Color>& colors, float along) {
  const float place = Clamp01(along) * static_cast<float>(colors.size() - 1);
  return gfx::PackColor(Lerp(colors.at(FloorToInt(place)), colors.at(CeilToInt(place)), place - std::floor(place)));
}

std::vector<Face> FacesOf(const Loft& loft, const std::vector<Color>& colors) {
  const auto at = [&](std::size_t loop, std::size_t point) {
    return Corner{loft[loop].points.at(point % loft[loop].points.size()), ColorAt(colors, loft[loop].along)};
  };
  std::vector<Face> faces;
  for (std::size_t low = 0; low + 1 < loft.size(); ++low) {
    for (std::size_t i = 0; i < loft[low].points.size(); ++i) {
      faces.push_back({{at(low, i), at(low + 1, i), at(low + 1, i + 1)}});
      faces.push_back({{at(low, i), at(low + 1, i + 1), at(low, i + 1)}});
    }
  }
  // A loop drawn together in one place leaves triangles without area, whose normals Skin could not
  // normalise.
  std::erase_if(faces, [](const Face& face) {
    const auto& [a, b, c] = face.corners;
    return CellOf(a.position) == CellOf(b.position) || CellOf(b.position) == CellOf(c.position) ||
           CellOf(c.position) == CellOf(a.position) || face.Normal() == Vec3(0);
  });

  // For a closed skin the sum is six times its signed volume. Below zero the faces look inwards,
  // and swapping two corners turns them.
  float volume = 0;
  for (const Face& face : faces) volume += glm::dot(face.corners[0].position, face.Normal());
  if (volume < 0) {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
  }
  return faces;
}

}  // namespace

gfx::MeshData Skin(const Loft& loft, const std::vector<Color>& colors) {
  const std::vector<Face> faces = FacesOf(loft, colors);
  std::map<Cell, std::vector<Vec3>> normalsAround;
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) normalsAround[CellOf(corner.position)].push_back(face.Normal());
  }

  gfx::MeshData mesh;
  std::map<std::tuple<Cell, Cell, std::uint32_t>, std::size_t> known;
  for (const Face& face : faces) {
    const Vec3 own = glm::normalize(face.Normal());
    for (const Corner& corner : face.corners) {
      Vec3 sum(0);
      for (const Vec3& other : normalsAround[CellOf(corner.position)]) {
        // The face itself passes, and whatever else passes leans its way, so the sum cannot cancel
        // out. At a cube's corner the other sides have a dot of 0 and stay out, which keeps the
        // edge sharp.
        if (glm::dot(glm::normalize(other), own) > kCrease) sum += other;
      }
      const Vec3 normal = glm::normalize(sum);
      const auto [entry, isNew] =
          known.emplace(std::tuple(CellOf(corner.position), CellOf(normal), corner.color), mesh.vertices.size());
      if (isNew) mesh.vertices.push_back({.position = corner.position, .normal = normal, .color = corner.color});
      mesh.indices.push_back(static_cast<std::uint32_t>(entry->second));
    }
  }
  return mesh;
}
