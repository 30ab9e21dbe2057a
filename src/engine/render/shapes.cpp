/*
 * Builds the vertices and indices of simple solids and keeps one shared mesh for each shape.
 * Everything is made of AddSheet grids: faces are single quads, while caps, walls and the sphere
 * bend a grid around the vertical axis. BuildShape returns fresh data at each call, and
 * MeshOfShape builds on first request and then reuses the result.
 */
#include "engine/render/shapes.h"

#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/scene/world.h"

namespace gfx {
namespace {

constexpr float kHalf = 0.5F;
constexpr int kSegments = 24;
// A disc is flat and cheap, and often as large as a rug.
constexpr int kDiscSegments = 64;
constexpr int kSphereRings = 14;

// Adds a sheet of quads. Seen from its front, u runs to the right and v up.
template <class VertexAt>
void AddSheet(MeshData& mesh, int columns, int rows, VertexAt vertexAt) {
  // Indices count from here, so that several sheets can share one mesh.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
      // The last row and column only close the quads before them. A 1 by 1 sheet has vertices 0 to
      // 3 and triangles 0, 2, 3 and 0, 3, 1, clockwise from the front.
      if (row == rows || column == columns) continue;
      const std::uint32_t low = first + row * (columns + 1) + column;
      const std::uint32_t high = low + columns + 1;
      mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
}

// The normal and up must be perpendicular unit vectors, or the face is not one unit across.
void AddFace(MeshData& mesh, Vec3 normal, Vec3 up, float offset) {
  const Vec3 right = glm::cross(normal, up);
  AddSheet(mesh, 1, 1,
           [&](Vec2 uv) { return Vertex{normal * offset + right * (uv.x - kHalf) + up * (uv.y - kHalf), normal, uv}; });
}

// The seam lies at +z, away from a camera that looks along +z.
Vec3 Around(float turns) {
  const float angle = turns * glm::two_pi<float>();
  // A quarter turn gives (-1, 0, 0). The minus makes u run to the right when seen from outside, as
  // AddSheet's winding needs.
  return {-std::sin(angle), 0, std::cos(angle)};
}

void AddCap(MeshData& mesh, float height, Vec3 normal, int segments = kSegments) {
  AddSheet(mesh, segments, 1, [&](Vec2 at) {
    // One edge of the sheet shrinks to the centre. Which one depends on the normal, since swapping
    // them reverses the winding and keeps the front outward.
    const Vec3 point = Around(at.x) * kHalf * (normal.y > 0 ? 1 - at.y : at.y);
    return Vertex{point + kUp * height, normal, Vec2(point.x, point.z) + kHalf};
  });
}

void AddWall(MeshData& mesh, float topRadius) {
  AddSheet(mesh, kSegments, 1, [&](Vec2 uv) {
    // The normal leans up by as much as the radius shrinks over the unit height: 0.5 for a cone, 0
    // for a cylinder.
    return Vertex{Around(uv.x) * Lerp(kHalf, topRadius, uv.y) + kUp * (uv.y - kHalf),
                  glm::normalize(Around(uv.x) + kUp * (kHalf - topRadius)), uv};
  });
}

struct ShapeCache {
  std::map<Shape, Shared<Mesh>> meshes;
};

}  // namespace

MeshData BuildShape(Shape shape) {
  MeshData mesh;
  switch (shape) {
    case Shape::kNone:
      break;
    case Shape::kQuad:
      AddFace(mesh, -kForward, kUp, 0);
      break;
    case Shape::kPlane:
      AddFace(mesh, kUp, kForward, 0);
      break;
    case Shape::kDisc:
      AddCap(mesh, 0, kUp, kDiscSegments);
      break;
    case Shape::kBox:
      for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) AddFace(mesh, side, kUp, kHalf);
      // The top and bottom need another up vector, as the cross product of kUp with itself is
      // zero.
      for (const Vec3& side : {kUp, -kUp}) AddFace(mesh, side, kForward, kHalf);
      break;
    case Shape::kSphere:
      AddSheet(mesh, kSegments, kSphereRings, [](Vec2 uv) {
        // Runs from the bottom pole at v = 0 through the equator at 0.5 to the top at 1.
        const float angle = uv.y * glm::pi<float>();
        const Vec3 normal = Around(uv.x) * std::sin(angle) - kUp * std::cos(angle);
        return Vertex{normal * kHalf, normal, uv};
      });
      break;
    case Shape::kCylinder:
      AddWall(mesh, kHalf);
      AddCap(mesh, kHalf, kUp);
      AddCap(mesh, -kHalf, -kUp);
      break;
    case Shape::kCone:
      AddWall(mesh, 0);
      AddCap(mesh, -kHalf, -kUp);
      break;
  }
  return mesh;
}

const Shared<Mesh>& MeshOfShape(Shape shape) {
  // A first request creates a null slot, filled below. The returned reference holds while other
  // shapes are added, as map entries stay in place.
  Shared<Mesh>& mesh = World::System<ShapeCache>().meshes[shape];
  if (!mesh) mesh = MakeShared<Mesh>(BuildShape(shape));
  return mesh;
}

}  // namespace gfx
