/*
 * Builds a small binary glTF file in memory, loads it as a template and checks how its instances
 * are posed, drawn and animated. The description holds the structure and kArrays the numbers, and
 * LoadModel joins the two into one file, so the byte offsets in the one must match the array sizes
 * in the other. One test fills a MeshData by hand instead, and the last spoils the description
 * piece by piece and expects loading to throw.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/bundle.h"
#include "engine/templates/template.h"
#include "tests/support/engine/scene/world_test.h"

namespace gfx {
namespace {

// A triangle that faces +z. Its tip follows the bone "arm", which "Wave" turns a quarter about z; "smile" pulls its
// second corner up.
constexpr std::string_view kDescription = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
  "nodes": [{"name": "root", "children": [1]}, {"name": "arm", "translation": [0, 1, 0]},
            {"name": "model", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
  "meshes": [{"extras": {"targetNames": ["smile"]}, "primitives": [{"material": 0, "targets": [{"POSITION": 3}],
              "attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1]}, "extras": {"shader": "unlit"}}],
  "animations": [{"name": "Wave", "extras": {"events": [{"time": 0.5, "name": "Sound"}]},
    "samplers": [{"input": 5, "output": 6}, {"input": 5, "output": 5}],
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}},
                 {"sampler": 1, "target": {"node": 2, "path": "weights"}}]}],
  "buffers": [{"byteLength": 336}], "bufferViews": [{"buffer": 0, "byteLength": 336}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 36},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 84},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3, "byteOffset": 132},
                {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 2, "byteOffset": 168},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 296},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 304}]})";

// One array for each accessor, except that the two matrices take an array each. With four bytes a
// number, the offsets are running sums: 9 numbers end at 36, 12 more at 84, 12 more at 132, and so
// on to 336, the buffer's length. A changed array size moves the offsets behind it. The second
// matrix shifts by -1 in y, which undoes the arm's height of 1. The times 0 and 1 also serve as
// the weights of "smile", which thus rises from nothing to full.
const std::vector<float> kArrays[] = {{-1, 0, 0, 1, 0, 0, 0, 2, 0},
                                      {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
                                      {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                                      {0, 0, 0, 0, 0.5F, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                                      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
                                      {0, 1},
                                      {0, 0, 0, 1, 0, 0, 0.7071068F, 0.7071068F}};

Shared<Template> LoadModel(std::string description) {
  // Takes the first four bytes of the number, which are its low ones on a little-endian machine,
  // the byte order that glTF asks for.
  const auto word = [](std::size_t number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
  std::string buffer;
  for (const auto& array : kArrays)
    buffer.append(reinterpret_cast<const char*>(array.data()), array.size() * sizeof(float));
  // A chunk's length must be a multiple of four, and spaces are harmless in JSON. A length that
  // already fits gets four more. The buffer, at 336 bytes, needs no padding.
  description.append(4 - description.size() % 4, ' ');
  // Each chunk is its length, its type and its bytes. The zero that ends the second type is added
  // as a character, since a literal would be cut off there.
  const std::string chunks =
      word(description.size()) + "JSON" + description + word(buffer.size()) + "BIN" + '\0' + buffer;
  // The length in the header covers the whole file, hence 12 more for the header's own three
  // words.
  return Bundle::Of({{"Models/figure.glb", "glTF" + word(2) + word(chunks.size() + 12) + chunks}})
      ->Load<Template>("figure");
}

using ModelTest = WorldTest;

TEST_F(ModelTest, EachInstanceIsPosedByItsOwnBonesAndBlendShapes) {
  const Shared<Template> model = LoadModel(std::string(kDescription));
  Node& still = model->Instantiate();
  Node& waving = model->Instantiate();
  waving.SetLocalPosition({10, 0, 0});
  auto& animator = waving.Require<anim::Animator>();
  EXPECT_EQ(animator.Play("Wave").GetClip()->Events().at(0).name, "Sound");
  // The clip runs to its end, so the pose checked below is that of its last keys.
  ASSERT_TRUE(RunUntil([&] { return !animator.IsPlaying(); }));

  const auto& posed = waving.At<SkinnedMeshRenderer>("model"_path).PosedVertices();
  // Loading mirrors x, and the posed positions include the node's place at x = 10. The second
  // corner (1, 0, 0) becomes (-1, 0, 0), is lifted by 0.5 and lands at (9, 0.5, 0). The tip lies 1
  // above the arm; the quarter turn lays it to the side, at (11, 1, 0).
  EXPECT_LT(glm::distance(posed.at(1).position, Vec3(9, 0.5F, 0)), 1e-4);
  EXPECT_LT(glm::distance(posed.at(2).position, Vec3(11, 1, 0)), 1e-4);
  EXPECT_EQ(still.At<SkinnedMeshRenderer>("model"_path).PosedVertices().at(2).position, Vec3(0, 2, 0));
}

TEST_F(ModelTest, APosedVertexKeepsWhatTheBonesAndShapesDoNotMove) {
  MeshData data;
  data.vertices = {{.position = {1, 0, 0}, .normal = {0, 0, 1}, .uv = {0.25F, 0.5F}, .color = 0x11223344},
                   {.position = {0, 1, 0}, .normal = {0, 1, 0}, .uv = {0.75F, 1}, .color = 0x55667788}};
  data.indices = {0, 1, 0};
  // Both vertices hang wholly on the one bone, whose shift of 5 in z moves positions but leaves
  // normals alone.
  data.influences.assign(2, {.bones = glm::u16vec4(0), .weights = {1, 0, 0, 0}});
  data.bindPoses = {Mat4()};
  data.blendShapes = {{.name = "lift", .offsets = {{.vertex = 1, .position = {0, 2, 0}}}}};
  Node& bone = Node::Create("Bone");
  bone.SetLocalPosition({0, 0, 5});
  auto& figure = Node::Create("Figure").Add<SkinnedMeshRenderer>();
  figure.mesh = MakeShared<Mesh>(data);
  figure.bones = {bone};

  for (const float lift : {0.0F, 0.5F}) {
    // The shape is addressed by its name after "blend.". At half weight its offset of 2 adds 1, so
    // the second vertex rises from y = 1 to 2, while the first has no offset and stays.
    figure.AnimatedNumbers("blend.lift")[0] = lift * SkinnedMeshRenderer::kFullWeight;
    const std::vector<Vertex>& posed = figure.PosedVertices();
    ASSERT_EQ(posed.size(), 2) << "lifted " << lift;
    EXPECT_EQ(posed[0].position, Vec3(1, 0, 5)) << "lifted " << lift;
    EXPECT_EQ(posed[1].position, Vec3(0, 1 + 2 * lift, 5)) << "lifted " << lift;
    for (std::size_t index = 0; index < posed.size(); ++index) {
      EXPECT_EQ(posed[index].normal, data.vertices[index].normal) << "lifted " << lift;
      EXPECT_EQ(posed[index].uv, data.vertices[index].uv) << "lifted " << lift;
      EXPECT_EQ(posed[index].color, data.vertices[index].color) << "lifted " << lift;
    }
  }
}

TEST_F(ModelTest, ItShowsItsFrontInItsColourAndFollowsItsBones) {
  Node& figure = LoadModel(std::string(kDescription))->Instantiate();
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.GetNode().SetLocalPosition({0, 1, 3});
  camera.GetNode().LookAt(kUp);
  Display::Get().SetTarget({64, 36});
  // Frames run before the picture is read, so that it shows what was changed since the last call.
  const auto centre = [&] {
    RunFrames();
    return Display::Get().ReadPicture().At(32, 18).ToHex();
  };
  // The factor 0.214 is linear light; in sRGB it is about 0.5, or 127.5 of 255, so rounding may
  // give 7F or 80.
  EXPECT_THAT(centre(), testing::AnyOf("FF8000FF", "FF7F00FF"));
  EXPECT_TRUE(figure.At<Renderer>("model"_path).IsSeenBy(camera));
  // The tip drops from y = 2 to -0.5, so the triangle no longer reaches the height of 1 that the
  // camera looks at.
  figure.At("root/arm"_path).SetLocalPosition({0, -1.5F, 0});
  EXPECT_EQ(centre(), "000000FF");
  figure.SetLocalPosition({50, 0, 0});
  EXPECT_FALSE(figure.At<Renderer>("model"_path).IsSeenBy(camera));
}

TEST_F(ModelTest, DamagedFilesAreRefused) {
  // In turn: the last accessor would end at 330 + 32 = 362, past the buffer's 336 bytes; the root
  // is its own child; the tip's joint 1 is missing; there is no accessor 4000; the shape's offsets
  // are two single numbers instead of three vectors; the buffer points to an outside file.
  const std::pair<const char*, const char*> damages[] = {
      {R"("byteOffset": 304)", R"("byteOffset": 330)"},
      {R"("children": [1])", R"("children": [0])"},
      {R"("joints": [0, 1])", R"("joints": [0])"},
      {R"("material": 0)", R"("material": 0, "indices": 4000)"},
      {R"("POSITION": 3)", R"("POSITION": 5)"},
      {R"([{"byteLength": 336}])", R"([{"byteLength": 336, "uri": "CMakeLists.txt"}])"}};
  for (const auto& [sound, damaged] : damages) {
    // LoadModel works out the lengths anew for each text, so the file around the damaged
    // description stays well formed.
    EXPECT_THROW(LoadModel(Replace(kDescription, sound, damaged)), std::exception) << damaged;
  }
}

}  // namespace
}  // namespace gfx
