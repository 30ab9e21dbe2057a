// Mesh: triangles (or lines) in one or more parts, perhaps with a skin and blend shapes.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"
#include "engine/render/gl.h"

namespace gfx {

// A box along the axes; it starts empty.
struct Bounds {
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0F; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds Transformed(const Mat4& matrix) const;
  // False only when it lies wholly outside what this projection shows.
  bool MayShowIn(const Mat4& viewProjection) const;

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

struct Vertex {
  static std::span<const VertexField> Layout();

  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  // Straight alpha; see PackColor.
  std::uint32_t color = UINT32_MAX;
  // Where the outline grows. The mesh works it out: the same for all vertices in one place, so that edges stay closed.
  Vec3 outward;
};

// Drawn with the renderer's material of the same index.
struct MeshPart {
  int firstIndex = 0;
  int indexCount = 0;
};

// A run of a part's triangles that lie near one another. A camera that cannot see its bounds skips it.
struct MeshCell {
  int firstIndex = 0;
  int indexCount = 0;
  // Holds all that the run draws, outlines included.
  Bounds bounds;
};

struct Influence {
  glm::u16vec4 bones;
  Vec4 weights;
};

struct BlendShape {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
  };
  std::string name;
  std::vector<Offset> offsets;
};

struct MeshData {
  std::vector<Vertex> vertices;
  // Clockwise, seen from the front; for lines, each pair of indices is one line.
  std::vector<std::uint32_t> indices;
  Primitive primitive = Primitive::kTriangles;
  // When empty, all the triangles are one part.
  std::vector<MeshPart> parts;
  // In the order of the indices, each within one part. A part that holds none is drawn whole.
  std::vector<MeshCell> cells;
  // One for each vertex, or none; and for each bone, the way from the mesh's space into the bone's.
  std::vector<Influence> influences;
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
};

class Mesh final : public Asset {
 public:
  // Throws when an index, a part, a bone or a blend shape points past what there is.
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data_; }
  const Bounds& LocalBounds() const { return bounds_; }
  // -1 for a name that no blend shape has.
  int FindBlendShape(std::string_view shapeName) const;
  // Everything anew, for a mesh that is built in code; throws as the constructor does.
  void Replace(MeshData data);
  // Gives every vertex this colour.
  void Paint(Color color);
  // One position for each vertex. The normals stay, so this is for small movements; the cells go, since their bounds
  // need not hold any more.
  void MoveVertices(const std::vector<Vec3>& positions);
  // Differs after every change.
  int Version() const { return version_; }

  // While drawing.
  TriangleBuffer& Buffer();

 private:
  void Check() const;
  void FindOutwardDirections();

  MeshData data_;
  Bounds bounds_;
  TriangleBuffer buffer_;
  int version_ = 0;
  int uploadedVersion_ = 0;
};

}  // namespace gfx
