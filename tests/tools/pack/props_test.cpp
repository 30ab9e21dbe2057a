/*
 * Builds props from one-line YAML and checks the resulting meshes by geometry instead of by stored
 * reference data. Volumes show that solids are closed and wound outwards, triangle heights show
 * the drawing order, and index ranges show how parts and cells divide the mesh. Some tests pass
 * the mesh through EncodeMesh and DecodeMesh first, so that they also prove what storage keeps.
 */
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/render/mesh_file.h"
#include "tools/pack/props/prop_builder.h"

namespace {

// The name given to the parser is the one that error messages start with. The theme and the
// template library are empty, so a shape that refers to another prop by name cannot be resolved.
Prop Build(const std::string& shapes) {
  return BuildProp(Yaml::Parse(shapes, "props.yaml"), Theme(), TemplateLibrary());
}

// Positive only when the triangles face outwards.
float VolumeOf(const gfx::MeshData& mesh) {
  // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
  // closed mesh the parts outside it cancel, wherever it stands; with a hole the sum would shift
  // with the position, which is why the solids are tested away from the origin.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int corner) { return mesh.vertices.at(mesh.indices.at(i + corner)).position; };
    volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
  }
  return volume;
}

TEST(Props, SolidsAreClosedAndFaceOutwardsWhereverTheyAreCopied) {
  // The first size of a round shape is its diameter: cylinder 2 1 has radius 1 and height 1, so
  // its volume is pi. The last entry makes 2 repeats, 3 around and 4 by mirroring in x and z, 24
  // unit boxes; a mirrored copy with unreversed winding would count as negative.
  const std::map<std::string, float> volumes = {{"box: 1 2 3, round: 0", 6},
                                                {"box: 2, round: 0.1", 7.93F},
                                                {"cylinder: 2 1, round: 0", 3.14F},
                                                {"cone: 2 3", 3.14F},
                                                {"ball: 2", 4.19F},
                                                {"lathe: [0 1, 1 1, 1 0, 0 0]", 3.14F},
                                                {"slab: [0 0, 0 2, 2 0], thick: 1", 2},
                                                {"tube: [0 0 0, 0 0 30], thick: 0.4", 3.78F},
                                                {"box: 1, round: 0, repeat: [2, 0 2 0], around: 3, mirror: xz", 24}};
  for (const auto& [shape, volume] : volumes) {
    EXPECT_NEAR(VolumeOf(Build("[{" + shape + ", sides: 64, at: 5 6 7}]").mesh), volume, 0.05) << shape;
  }
}

TEST(Props, MergeIntoOnePartForEachFinishAndSurviveStorage) {
  const Prop prop = Build("[{ball: 1, on: 0 2 0, finish: glow}, {shapes: [{box: 1}, {ball: 1}], on: 0 1 0}]");
  const std::string bytes = gfx::EncodeMesh(prop.mesh);
  const gfx::Mesh mesh(gfx::DecodeMesh(bytes));
  // The box and the second ball share the default finish and so one part, although they sit in a
  // nested list; glow needs the other.
  EXPECT_EQ(mesh.Data().parts.size(), 2);
  EXPECT_EQ(prop.materials.Items().at(1)["shader"].Text(), "unlit");
  // A shape given with on rests its base on that point: the group starts at 1, and the ball of
  // diameter 1 on height 2 ends at 3.
  EXPECT_FLOAT_EQ(mesh.LocalBounds().min.y, 1);
  EXPECT_FLOAT_EQ(mesh.LocalBounds().max.y, 3);
  // Data that is a single byte short must be refused, not read as a smaller mesh.
  EXPECT_THROW(gfx::DecodeMesh(bytes.substr(0, bytes.size() - 1)), Error);
}

// The height of each triangle that faces straight up, in the order drawn; nothing for the others.
std::vector<std::optional<float>> LayersInOrder(const gfx::MeshData& mesh, const gfx::MeshPart& part) {
  std::vector<std::optional<float>> layers;
  for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
    const auto at = [&](int corner) { return mesh.vertices.at(mesh.indices.at(i + corner)); };
    const bool flat =
        at(0).normal.y > 0.999F && at(0).position.y == at(1).position.y && at(1).position.y == at(2).position.y;
    layers.push_back(flat ? std::optional(at(0).position.y) : std::nullopt);
  }
  return layers;
}

TEST(Props, FloorsWithoutOutlinesAreDrawnFromTheTopLayerDownAheadOfTheRest) {
  // Authored from the bottom up, as grounds are: the lowest disc first, a box standing on them between.
  const std::string layers = "{disc: 10, at: 0 -0.02 0}, {box: 1, on: 3 0 0, round: 0}, {disc: 4, at: 0 -0.01 0}";
  const Prop plain = Build("[{finish: plain, shapes: [" + layers + "]}]");
  const std::vector<std::optional<float>> drawn = LayersInOrder(plain.mesh, plain.mesh.parts.at(0));
  // The box's top, then each disc, then the box's other sides in their own order.
  const auto firstSide = std::ranges::find_if(drawn, [](const auto& layer) { return !layer; });
  // Equal heights may follow one another, as each disc has 12 triangles at one height. Together
  // with the next check, this proves that no upward face comes after a side.
  EXPECT_TRUE(std::ranges::is_sorted(drawn.begin(), firstSide, std::greater<>())) << "upper layers first";
  EXPECT_TRUE(std::all_of(firstSide, drawn.end(), [](const auto& layer) { return !layer; }));
  EXPECT_EQ(std::ranges::count(drawn, std::optional(-0.01F)), 12);
  EXPECT_EQ(std::ranges::count(drawn, std::optional(-0.02F)), 12);
  EXPECT_EQ(drawn.front(), std::optional(1.0F));

  // Outlined and see-through finishes keep the order in which they were authored.
  for (const char* finish : {"toon", "glass"}) {
    // The doubled braces are for fmt; the braces inside layers are left alone, because that text
    // is an argument and not part of the format.
    const Prop kept = Build(fmt::format("[{{finish: {}, shapes: [{}]}}]", finish, layers));
    const std::vector<std::optional<float>> order = LayersInOrder(kept.mesh, kept.mesh.parts.at(0));
    EXPECT_EQ(order.front(), std::optional(-0.02F)) << finish;
    EXPECT_EQ(order.back(), std::optional(-0.01F)) << finish;
  }
}

TEST(Props, AStageIsCutIntoCellsOfNearbyTrianglesThatHoldThemAndSurviveStorage) {
  EXPECT_TRUE(Build("[{box: 1, repeat: [4, 2 0 0]}]").mesh.cells.empty()) << "a prop a few metres wide";

  // Boxes in a row 40 m long and a floor as wide under them.
  const Prop stage = Build("[{box: 1, repeat: [21, 2 0 0], at: -20 0 0}, {disc: 40, finish: plain}]");
  const gfx::Mesh mesh(gfx::DecodeMesh(gfx::EncodeMesh(stage.mesh)));
  const gfx::MeshData& data = mesh.Data();
  ASSERT_GT(data.cells.size(), 4);
  int covered = 0;
  for (const gfx::MeshCell& cell : data.cells) {
    // Each cell must start where the last one ended, and the final sum must equal the index count,
    // so no triangle is left out or held twice.
    EXPECT_EQ(cell.firstIndex, covered) << "cells follow one another";
    covered += cell.indexCount;
    for (int i = cell.firstIndex; i < cell.firstIndex + cell.indexCount; ++i) {
      const Vec3 corner = data.vertices.at(data.indices.at(i)).position;
      ASSERT_TRUE(glm::all(glm::lessThanEqual(cell.bounds.min, corner)) &&
                  glm::all(glm::lessThanEqual(corner, cell.bounds.max)));
    }
    // A cell of boxes is at most a few metres wide; the floor's wide triangles go together.
    const Vec3 size = cell.bounds.Size();
    // Picks the cells of the boxes, which form the first part and therefore occupy the indices
    // below its count. The floor's cells are exempt from the width limit.
    if (cell.firstIndex < data.parts.at(0).indexCount) EXPECT_LT(std::max(size.x, size.z), 7);
  }
  EXPECT_EQ(covered, Count(data.indices));
}

// All the text is on one line, hence the 1. The cases are an unknown shape, an unknown key, points
// with two numbers where a tube takes three, and a missing prop.
TEST(Props, MistakesNameTheirPlace) {
  for (const char* shapes : {"[{cube: 1}]", "[{box: 1, colour: red}]", "[{tube: [0 0, 1 1]}]", "[{prop: Nothing}]"}) {
    EXPECT_THAT([&] { Build(shapes); }, testing::ThrowsMessage<Error>(testing::StartsWith("props.yaml:1"))) << shapes;
  }
}

}  // namespace
