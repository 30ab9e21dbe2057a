/*
 * Builds one engine mesh out of all primitives of a glTF mesh. ReadGltfMesh fills a single
 * MeshData: first the bind poses of the skin, then one PrimitiveReader per primitive, which
 * appends vertices, indices, a part, influences and blend shape offsets. Since the primitives
 * share these arrays, everything that names a vertex is shifted by the number of vertices that
 * were there before. Positions, normals and matrices are mirrored on the way in, and the triangles
 * are turned round to match.
 */
#include "engine/render/gltf/gltf_mesh.h"

#include <numeric>

#include <tiny_gltf.h>

#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"

namespace gfx {
namespace {

using Attributes = std::map<std::string, int>;

struct MeshExtras {
  std::vector<std::string> targetNames;
  RECORD(targetNames);
};

// Appends one primitive to a mesh.
class PrimitiveReader {
 public:
  // Must run before this primitive adds vertices, as first_ is taken from the present size. A
  // primitive without POSITION makes at() throw.
  PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive, MeshData& mesh)
      : file_(file),
        primitive_(primitive),
        mesh_(mesh),
        first_(mesh.vertices.size()),
        count_(file.Model().accessors.at(primitive.attributes.at("POSITION")).count) {}

  // The order matters: DeriveNormals adds to vertices and walks the part that ReadTriangles has
  // just appended. Mode -1 means that the file names none, which in glTF stands for triangles.
  void Read() {
    if (primitive_.mode != TINYGLTF_MODE_TRIANGLES && primitive_.mode != -1) Fail("only triangles can be drawn");
    ReadVertices();
    ReadTriangles();
    if (!primitive_.attributes.contains("NORMAL")) DeriveNormals();
    if (!mesh_.bindPoses.empty()) ReadInfluences();
    ReadTargets();
  }

 private:
  // Gives exactly one entry per vertex, so callers can index every column by i. An absent
  // attribute is filled with `missing`.
  std::vector<Vec4> Column(const Attributes& attributes, const std::string& name, Vec4 missing = {}) const {
    if (!attributes.contains(name)) return {count_, missing};
    std::vector<Vec4> column = file_.Vectors(attributes.at(name));
    if (column.size() != count_) Fail("the {} of a mesh has the wrong length", name);
    return column;
  }

  void ReadVertices() {
    const auto positions = Column(primitive_.attributes, "POSITION");
    const auto normals = Column(primitive_.attributes, "NORMAL");
    const auto uvs = Column(primitive_.attributes, "TEXCOORD_0");
    const auto colors = Column(primitive_.attributes, "COLOR_0", Vec4(1));
    for (std::size_t i = 0; i < count_; ++i) {
      mesh_.vertices.push_back({Mirrored(positions[i]),
                                Mirrored(normals[i]),
                                {uvs[i].x, 1 - uvs[i].y},
                                PackColor(ToScreenColor(colors[i]))});
    }
  }

  void ReadTriangles() {
    // Without indices the vertices are used in order, as if the file listed 0, 1, 2 and so on.
    std::vector<float> corners(count_);
    std::iota(corners.begin(), corners.end(), 0);
    if (primitive_.indices >= 0) corners = file_.Numbers(primitive_.indices);
    const int start = Count(mesh_.indices);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      // Mirroring reverses the winding, so the last two corners change places to keep the front in
      // front: 0, 1, 2 is stored as 0, 2, 1.
      for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
        mesh_.indices.push_back(first_ + TruncateToInt<std::uint32_t>(corner));
      }
    }
    mesh_.parts.push_back({start, Count(mesh_.indices) - start});
  }

  void DeriveNormals() {
    for (std::size_t i = mesh_.parts.back().firstIndex; i < mesh_.indices.size(); i += 3) {
      const auto corner = [&](int which) -> Vertex& { return mesh_.vertices.at(mesh_.indices[i + which]); };
      // Left unnormalized, the cross product is as long as twice the triangle's area, so large
      // triangles weigh more in the sum at a shared vertex.
      const Vec3 normal = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      for (int which = 0; which < 3; ++which) corner(which).normal += normal;
    }
    for (Vertex& vertex : std::span(mesh_.vertices).subspan(first_)) {
      // A sum of zero, as for a vertex in no triangle, cannot be normalized and would give NaN.
      vertex.normal = vertex.normal == Vec3(0) ? kUp : glm::normalize(vertex.normal);
    }
  }

  // Adds an entry for every vertex even when the primitive has no joints, which keeps influences
  // parallel to vertices. Weights are scaled to a sum of 1: 0.5 and 0.25 become 2/3 and 1/3.
  void ReadInfluences() {
    const auto joints = Column(primitive_.attributes, "JOINTS_0");
    const auto weights = Column(primitive_.attributes, "WEIGHTS_0");
    for (std::size_t i = 0; i < count_; ++i) {
      const float sum = glm::dot(weights[i], Vec4(1));
      Influence& influence = mesh_.influences.emplace_back(Influence{.weights = sum > 0 ? weights[i] / sum : Vec4(0)});
      for (int slot = 0; slot < 4; ++slot) influence.bones[slot] = TruncateToInt<std::uint16_t>(joints[i][slot]);
    }
  }

  void ReadTargets() {
    // Primitives share blend shapes by target number. Taking the larger size keeps a primitive
    // with fewer targets from cutting off those of an earlier one.
    mesh_.blendShapes.resize(std::max(mesh_.blendShapes.size(), primitive_.targets.size()));
    for (std::size_t target = 0; target < primitive_.targets.size(); ++target) {
      const auto positions = Column(primitive_.targets[target], "POSITION");
      const auto normals = Column(primitive_.targets[target], "NORMAL");
      for (std::uint32_t i = 0; i < count_; ++i) {
        const BlendShape::Offset offset{first_ + i, Mirrored(positions[i]), Mirrored(normals[i])};
        // Only vertices that the shape moves are kept, which is why each offset carries its vertex
        // index.
        if (offset.position != Vec3(0) || offset.normal != Vec3(0)) mesh_.blendShapes[target].offsets.push_back(offset);
      }
    }
  }

  const GltfFile& file_;
  const tinygltf::Primitive& primitive_;
  MeshData& mesh_;
  std::uint32_t first_;
  std::size_t count_;
};

// One pose per joint, in the order of skin.joints, which the joint numbers of the influences count
// by. Joint 2 takes columns 8 to 11; too few columns make at() throw.
std::vector<Mat4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
  std::vector<Mat4> poses(skin.joints.size());
  if (skin.inverseBindMatrices < 0) return poses;
  const std::vector<Vec4> columns = file.Vectors(skin.inverseBindMatrices);
  for (std::size_t at = 0; Mat4 & pose : poses) {
    pose = MirroredMatrix({columns.at(at), columns.at(at + 1), columns.at(at + 2), columns.at(at + 3)});
    at += 4;
  }
  return poses;
}

}  // namespace

Shared<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin) {
  const tinygltf::Mesh& source = file.Model().meshes.at(mesh);
  MeshData data;
  // Comes before the primitives, because PrimitiveReader reads influences only when there are bind
  // poses.
  if (skin >= 0) data.bindPoses = ReadBindPoses(file, file.Model().skins.at(skin));
  for (const tinygltf::Primitive& primitive : source.primitives) PrimitiveReader(file, primitive, data).Read();

  const auto extras =
      source.extras_json_string.empty() ? MeshExtras() : FromJson<MeshExtras>(source.extras_json_string);
  for (int index = 0; BlendShape & shape : data.blendShapes) {
    // Animation tracks address a shape by this name, so a shape without one still needs its number
    // as a name.
    shape.name = HasIndex(extras.targetNames, index) ? extras.targetNames[index] : std::to_string(index);
    ++index;
  }
  const auto result = MakeShared<Mesh>(std::move(data));
  result->name = source.name;
  return result;
}

}  // namespace gfx
