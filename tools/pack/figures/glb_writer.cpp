/*
 * Builds a glTF model in memory from a figure and returns it as binary bytes. Writer adds nodes,
 * materials and meshes to one tinygltf model; Primitive welds a surface into indexed vertices, and
 * Accessor packs the arrays into one shared buffer. Bones have to be added before other nodes,
 * because joints, skin weights and eye meshes refer to nodes by bone index. Positions, normals and
 * rotations are mirrored on the way, so the winding of the triangles is reversed with them.
 */
#include "tools/pack/figures/glb_writer.h"

#include <sstream>

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include "engine/base/collections.h"
#include "engine/render/gltf/gltf_file.h"

namespace figures {
namespace {

using gfx::Mirrored;
using tinygltf::Value;

constexpr double kOutlineMetres = 0.008;
constexpr float kBodyShade = 0.8F;

// The file's space is the mirror image of the engine's.
Vec3 FilePosition(Vec3 position) { return Mirrored(position) * kMetresPerUnit; }
Quat FileRotation(Quat rotation) { return gfx::MirroredRotation({rotation.x, rotation.y, rotation.z, rotation.w}); }
std::vector<double> Doubles(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Unlike the vertex colours, these four numbers are passed on as they are, with no conversion to
// linear.
Value ColorValue(Color color) {
  return Value(
      Value::Array{Value(double{color.r}), Value(double{color.g}), Value(double{color.b}), Value(double{color.a})});
}

// Which corners become vertices, and the triangles over those.
struct Welded {
  // Corners are one vertex when they are alike in the surface and in all of its blend shapes.
  Welded(const Surface& surface, const std::vector<Surface>& targets) {
    std::map<std::string, std::uint16_t> known;
    // Walks each triangle backwards: indices 0, 1, 2 read corners 2, 1, 0, and 3, 4, 5 read 5, 4,
    // 3.
    for (std::size_t index = 0; index < surface.size(); ++index) {
      // The mirror image has the other winding.
      const std::size_t corner = index - index % 3 + 2 - index % 3;
      std::string bytes(reinterpret_cast<const char*>(&surface[corner]), sizeof(Corner));
      // A target adds its positions alone, the leading Vec3 of a Corner, since Primitive writes no
      // other offsets. Targets must list their corners in the same order as the surface.
      for (const Surface& target : targets) bytes.append(reinterpret_cast<const char*>(&target[corner]), sizeof(Vec3));
      // For a known key emplace changes nothing and returns the earlier entry, so the corner
      // reuses that vertex number.
      const auto [place, isNew] = known.emplace(std::move(bytes), corners.size());
      if (isNew) corners.push_back(corner);
      indices.push_back(place->second);
    }
    // 65534 vertices pass and 65535 fail, which keeps the index 65535, reserved by glTF, out of
    // use. The numbers in the map have 16 bits, but corners counts in full, so an overflow is
    // still noticed here.
    if (corners.size() >= UINT16_MAX) Fail("a figure has too many vertices");
  }

  // For each vertex, the surface corner that it is read from; indices has one entry for each
  // corner of the surface.
  std::vector<std::size_t> corners;
  std::vector<std::uint16_t> indices;
};

// Good for one Write, because the model keeps growing with every call that adds to it.
class Writer {
 public:
  explicit Writer(const Figure& figure) : figure_(figure) {
    model_.asset.version = "2.0";
    model_.buffers.emplace_back();
    // The scene names node 0 before it exists; the first call of AddNode makes it.
    model_.scenes.emplace_back().nodes = {0};
  }

  std::string Write(const Pose& rest) {
    AddSkeleton(rest);
    AddFlags();
    AddMesh(AddNode("model"), {Primitive(figure_.body, Solid("body", kBodyShade))});
    AddFace();
    AddMesh(AddNode("md_cheek"), {Primitive(figure_.face->Blush(), Paint("cheek", "_BaseColor", Color::White()))});
    // Made once, so that both eyes share one material.
    const int glow = Paint("eye", "_EyeColor", Color::Clear());
    AddMesh(figure_.skeleton.Find("md_eye_r"), {Primitive(figure_.face->EyeGlow(1), glow)});
    AddMesh(figure_.skeleton.Find("md_eye_l"), {Primitive(figure_.face->EyeGlow(-1), glow)});

    std::ostringstream bytes;
    // The two flags ask for no pretty printing and for the binary container.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model_, bytes, false, true)) Fail("the model cannot be written");
    return bytes.str();
  }

 private:
  // Without a parent it lies beside the root.
  int AddNode(std::string_view name, int parent = -1) {
    const int index = Count(model_.nodes);
    model_.nodes.emplace_back().name = name;
    // Node 0 is already listed in the scene, so it is not linked again. A parent must exist before
    // its child, as its list of children is extended here.
    if (index > 0) (parent < 0 ? model_.scenes[0].nodes : model_.nodes[parent].children).push_back(index);
    return index;
  }

  // Bones come first, so that a bone's index is also its node's.
  void AddSkeleton(const Pose& rest) {
    const Skeleton& skeleton = figure_.skeleton;
    tinygltf::Skin& skin = model_.skins.emplace_back();
    std::vector<Mat4> inverseBinds;
    for (const Bone& bone : skeleton.Bones()) {
      const int index = AddNode(bone.name, bone.parent);
      const Quat rotation = FileRotation(skeleton.LocalRotation(index, rest));
      model_.nodes[index].translation = Doubles(FilePosition(skeleton.LocalPosition(index, rest)));
      model_.nodes[index].rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
      skin.joints.push_back(index);
      // The bind matrix comes from the bone's own position and axes, not from the rest pose, so a
      // rest pose that differs from the modelled one bends the skin.
      inverseBinds.push_back(
          glm::inverse(ComposeMatrix(FilePosition(bone.position), FileRotation(bone.axes), Vec3(1))));
    }
    // Skinned vertices follow the joints and not the node of their mesh, so a scale on the root
    // bone also reaches meshes whose nodes lie beside it.
    model_.nodes[0].scale = Doubles(Vec3(figure_.scale));
    skin.inverseBindMatrices = Accessor(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  void AddFlags() {
    // A flag is a node without a mesh under the root, and its scale holds its value.
    for (const FaceFlag& flag : kFaceFlags) model_.nodes[AddNode(flag.name, 0)].scale = Doubles(Vec3(kFlagAtRest));
  }

  void AddFace() {
    std::vector<Surface> targets;
    Value::Array names;
    for (const FaceShape shape : EnumValues<FaceShape>()) {
      Expression expression;
      // One target for each shape at full weight. Names are collected in the same loop, so name
      // and target share an index.
      expression.weights[ToInt(shape)] = 1;
      targets.push_back(figure_.face->Features(expression));
      names.emplace_back(BlendShapeName(shape));
    }
    // Every primitive of a mesh has the same targets, so the head's all leave it as it is.
    tinygltf::Primitive head = Primitive(figure_.head, Solid("face", figure_.glossy ? kBodyShade : kFaceShade));
    // Zero offsets, as many as the head has vertices, because glTF wants a target to match its
    // base in count. All the head's targets share this one accessor.
    const std::vector<Vec3> still(model_.accessors[head.attributes["POSITION"]].count);
    head.targets.assign(targets.size(), {{"POSITION", Positions(still)}});
    AddMesh(AddNode("md_face"), {head, Primitive(figure_.face->Features({}), Paint("features"), targets)});
    model_.meshes.back().extras = Value(Value::Object{{"targetNames", Value(names)}});
  }

  void AddMesh(int node, std::vector<tinygltf::Primitive> primitives) {
    // The count before the mesh is added is the index it will get. at() throws when the node does
    // not exist.
    model_.nodes.at(node).mesh = Count(model_.meshes);
    model_.nodes[node].skin = 0;
    tinygltf::Mesh& mesh = model_.meshes.emplace_back();
    mesh.name = model_.nodes[node].name;
    mesh.primitives = std::move(primitives);
  }

  int AddMaterial(std::string_view name, double shade, double outline, Value::Object colors, Value::Array keywords) {
    tinygltf::Material& material = model_.materials.emplace_back();
    material.name = name;
    // The floats are written for every material, but colors and keywords are left out when empty.
    Value::Object extras{{"floats", Value(Value::Object{{"_Shade", Value(shade)}, {"_Outline", Value(outline)}})}};
    if (!colors.empty()) extras["colors"] = Value(colors);
    if (!keywords.empty()) extras["keywords"] = Value(keywords);
    material.extras = Value(extras);
    return Count(model_.materials) - 1;
  }

  int Solid(std::string_view name, float shade) {
    Value::Object colors{{"_OutlineColor", ColorValue(kOutlineTint)}};
    if (figure_.glossy) colors["_RimColor"] = ColorValue(Color::White().WithAlpha(0.22F));
    return AddMaterial(name, shade, kOutlineMetres, colors, {});
  }

  // Blended and without depth, so that its layers cover each other in their order.
  int Paint(std::string_view name, const std::string& tint = "", Color color = {}) {
    // With the tint "_BaseColor" the material gets a colour of that name and the keyword
    // "TINT=_BaseColor"; without a tint it gets neither.
    const int index = tint.empty() ? AddMaterial(name, 0, 0, {}, {})
                                   : AddMaterial(name, 0, 0, {{tint, ColorValue(color)}}, {Value("TINT=" + tint)});
    model_.materials[index].alphaMode = "BLEND";
    model_.materials[index].doubleSided = true;
    return index;
  }

  tinygltf::Primitive Primitive(const Surface& surface, int material, const std::vector<Surface>& targets = {}) {
    // Welding once for the surface and its targets gives all attributes and offsets the same
    // length and order.
    const Welded welded(surface, targets);
    const auto column = [&](auto valueOf) {
      return Select(welded.corners, [&](std::size_t corner) { return valueOf(surface[corner]); });
    };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    primitive.indices = Accessor(welded.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = Positions(column([](const Corner& at) { return FilePosition(at.position); }));
    attributes["NORMAL"] = Accessor(column([](const Corner& at) { return Mirrored(at.normal); }), TINYGLTF_TYPE_VEC3);
    // glTF vertex colours are linear. A channel of 0.5 becomes about 0.214, while alpha is kept.
    attributes["COLOR_0"] =
        Accessor(column([](const Corner& at) {
                   return glm::convertSRGBToLinear(Vec4(at.color.r, at.color.g, at.color.b, at.color.a));
                 }),
                 TINYGLTF_TYPE_VEC4);
    // glTF takes joints in fours, so the unused fourth is bone 0 with weight 0. Bone indices have
    // to fit in a byte.
    attributes["JOINTS_0"] = Accessor(
        column([](const Corner& at) { return glm::u8vec4(at.skin.bones[0], at.skin.bones[1], at.skin.bones[2], 0); }),
        TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    attributes["WEIGHTS_0"] =
        Accessor(column([](const Corner& at) { return Vec4(at.skin.weights, 0); }), TINYGLTF_TYPE_VEC4);
    for (const Surface& target : targets) {
      // Mirroring and scaling are linear, so the difference can be converted like a position.
      const auto offsetOf = [&](std::size_t at) { return FilePosition(target[at].position - surface[at].position); };
      primitive.targets.push_back({{"POSITION", Positions(Select(welded.corners, offsetOf))}});
    }
    return primitive;
  }

  int Positions(const std::vector<Vec3>& positions) {
    const int index = Accessor(positions, TINYGLTF_TYPE_VEC3);
    // glTF requires the bounds of positions. at(0) throws for an empty list, so a surface needs at
    // least one triangle.
    Vec3 least = positions.at(0);
    Vec3 most = least;
    for (const Vec3& position : positions) {
      least = glm::min(least, position);
      most = glm::max(most, position);
    }
    model_.accessors[index].minValues = Doubles(least);
    model_.accessors[index].maxValues = Doubles(most);
    return index;
  }

  // Copies the values as raw bytes, so T must be laid out just as type and componentType say;
  // nothing here checks it.
  template <class T>
  int Accessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& data = model_.buffers[0].data;
    // Starts each view at a multiple of four, as floats need. Three 16-bit indices take 6 bytes,
    // so the next view begins at 8.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView& view = model_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model_.accessors.emplace_back();
    accessor.bufferView = Count(model_.bufferViews) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return Count(model_.accessors) - 1;
  }

  const Figure& figure_;
  tinygltf::Model model_;
};

}  // namespace

std::string WriteGlb(const Figure& figure, const Pose& rest) { return Writer(figure).Write(rest); }

}  // namespace figures
