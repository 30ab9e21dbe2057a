/*
 * Holds the geometry of a mesh, checks it, and uploads it when it is next drawn after a change.
 * Replace is the way in for all data, the constructor's too: it checks, then derives the bounds
 * and the outline directions. Each change raises a version, which Buffer compares with the one it
 * uploaded last. Bounds can be moved into another space and tested against a view, by which unseen
 * cells are skipped.
 */
#include "engine/render/mesh.h"

#include <array>
#include <map>

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"

namespace gfx {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The size of an empty box is minus infinity; multiplied by a zero in the matrix it would become
  // NaN, and IsEmpty would no longer notice.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  // Absolute axes add up the furthest reach of any corner without visiting all eight. A box of
  // size 2 turned by 45 degrees about y reaches 0.71 + 0.71 = 1.41 along x and z, and still 1
  // along y.
  const Vec3 reach = glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * Size() / 2.0F;
  return {center - reach, center + reach};
}

bool Bounds::MayShowIn(const Mat4& viewProjection) const {
  if (IsEmpty()) return false;
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point shows when -w <= x <= w in clip space, and likewise for y and z. As w + x is the
    // point times row 3 plus row 0, each sum or difference of rows is a plane with its inside
    // positive.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The corner furthest to the inside of the plane: max where the plane's normal is positive,
      // min elsewhere. If even this one is outside, the whole box is.
      const Vec3 innermost = glm::mix(min, max, glm::greaterThan(Vec3(plane), Vec3(0)));
      if (glm::dot(plane, Vec4(innermost, 1)) < 0) return false;
    }
  }
  return true;
}

std::span<const VertexField> Vertex::Layout() {
  using Type = VertexField::Type;
  static constexpr VertexField kFields[] = {{Attribute::kPosition, 3, Type::kFloat, offsetof(Vertex, position)},
                                            {Attribute::kNormal, 3, Type::kFloat, offsetof(Vertex, normal)},
                                            {Attribute::kUv, 2, Type::kFloat, offsetof(Vertex, uv)},
                                            {Attribute::kColor, 4, Type::kByte, offsetof(Vertex, color)},
                                            {Attribute::kExtra, 3, Type::kFloat, offsetof(Vertex, outward)}};
  return kFields;
}

Mesh::Mesh(MeshData data) { Replace(std::move(data)); }

void Mesh::Replace(MeshData data) {
  if (data.parts.empty()) data.parts.push_back({0, Count(data.indices)});
  // Check reads data_, so the new data goes in first and is swapped back when it fails. The mesh
  // then keeps its old data, bounds and version.
  std::swap(data_, data);
  try {
    Check();
  } catch (...) {
    std::swap(data_, data);
    throw;
  }
  bounds_ = {};
  for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
  FindOutwardDirections();
  ++version_;
}

int Mesh::FindBlendShape(std::string_view shapeName) const {
  return IndexWhere(data_.blendShapes, [shapeName](const BlendShape& shape) { return shape.name == shapeName; });
}

void Mesh::Paint(Color color) {
  for (Vertex& vertex : data_.vertices) vertex.color = PackColor(color);
  ++version_;
}

void Mesh::MoveVertices(const std::vector<Vec3>& positions) {
  data_.cells.clear();
  bounds_ = {};
  for (std::size_t i = 0; i < data_.vertices.size(); ++i) bounds_.Include(data_.vertices[i].position = positions.at(i));
  ++version_;
}

TriangleBuffer& Mesh::Buffer() {
  // The exchange notes the current version as uploaded and yields the one before: with 2 uploaded
  // and version 3 it uploads, and the next call finds 3 and does not.
  if (std::exchange(uploadedVersion_, version_) != version_ || !buffer_.IsUploaded()) {
    buffer_.SetVertices<Vertex>(data_.vertices, Vertex::Layout());
    buffer_.SetIndices(data_.indices);
  }
  return buffer_;
}

void Mesh::Check() const {
  const auto require = [](bool holds, std::string_view what) {
    if (!holds) Fail("{} of a mesh is out of range", what);
  };
  const std::size_t count = data_.vertices.size();
  for (const std::uint32_t index : data_.indices) require(index < count, "an index");
  const int perPrimitive = data_.primitive == Primitive::kLines ? 2 : 1;
  for (const MeshPart& part : data_.parts) {
    // Compared by subtraction, since firstIndex + indexCount could overflow before it is checked.
    require(part.firstIndex >= 0 && part.indexCount >= 0 && part.indexCount <= Count(data_.indices) - part.firstIndex &&
                part.indexCount % perPrimitive == 0,
            "a part");
  }
  // Cells must rise and not overlap, though gaps are allowed. MeshRenderer relies on the order: it
  // stops at the first cell outside the part.
  int cellsFrom = 0;
  for (const MeshCell& cell : data_.cells) {
    const auto* part = FindWhere(data_.parts, [&](const MeshPart& each) {
      return cell.firstIndex >= each.firstIndex &&
             cell.firstIndex + cell.indexCount <= each.firstIndex + each.indexCount;
    });
    require(part && cell.firstIndex >= cellsFrom && cell.indexCount > 0 && cell.indexCount % perPrimitive == 0 &&
                !cell.bounds.IsEmpty(),
            "a cell");
    cellsFrom = cell.firstIndex + cell.indexCount;
  }
  require(data_.influences.empty() || data_.influences.size() == count, "the skin");
  for (const Influence& influence : data_.influences) {
    for (int i = 0; i < 4; ++i)
      require(influence.weights[i] == 0 || influence.bones[i] < data_.bindPoses.size(), "a bone");
  }
  for (const BlendShape& shape : data_.blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets) require(offset.vertex < count, "a blend shape");
  }
}

void Mesh::FindOutwardDirections() {
  constexpr float kCellsPerUnit = 1e4F;
  std::map<std::array<int, 3>, Vec3> sums;
  // Vertices that round to the same 1/10000 of a unit share a sum of normals. The pointers stay
  // good while the map grows, and normalizing waits until every normal is in. At a cube's corner
  // three face normals add up to (1, 1, 1), so all three vertices get about 0.58 on each axis.
  const std::vector<Vec3*> places = Select(data_.vertices, [&sums](const Vertex& vertex) {
    const Vec3 cell = vertex.position * kCellsPerUnit;
    return &(sums[{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}] += vertex.normal);
  });
  for (std::size_t i = 0; i < places.size(); ++i) data_.vertices[i].outward = Normalized(*places[i]);
}

}  // namespace gfx
