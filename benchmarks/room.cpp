// A furnished room with five skinned figures, drawn at 1280x720 with so many samples, or as the game chooses.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace {

using gfx::Shape;

// A coloured shape, scaled by `size` and placed relative to the origin of whatever it belongs to.
// Room and table pieces become nodes of their own, while a figure's are merged into one mesh,
// where `bone` is an index into the renderer's bones: 0 the figure, 1 its head.
struct Piece {
  Shape shape;
  Vec3 position;
  Vec3 size;
  const char* color;
  // In a figure.
  int bone = 0;
};

const Piece kRoom[] = {
    {Shape::kPlane, {0, 0, 0}, {14, 1, 12}, "#d9a96b"},  {Shape::kBox, {0, 3, 4}, {14, 6, 0.2F}, "#fff1d6"},
    {Shape::kBox, {-5, 3, 0}, {0.2F, 6, 12}, "#f0e2c4"}, {Shape::kBox, {5, 3, 0}, {0.2F, 6, 12}, "#f0e2c4"},
    {Shape::kDisc, {0, 0.01F, 0}, {6, 1, 4}, "#4fa3a5"}, {Shape::kBox, {0, 2.2F, 3.9F}, {2.4F, 1.4F, 0.1F}, "#a8dcf5"}};

const Piece kTable[] = {{Shape::kBox, {0, 0.7F, 0}, {1, 0.08F, 0.7F}, "#b5763f"},
                        {Shape::kCylinder, {-0.4F, 0.35F, -0.25F}, {0.08F, 0.7F, 0.08F}, "#8a5a33"},
                        {Shape::kCylinder, {0.4F, 0.35F, -0.25F}, {0.08F, 0.7F, 0.08F}, "#8a5a33"},
                        {Shape::kCylinder, {0, 0.35F, 0.25F}, {0.08F, 0.7F, 0.08F}, "#8a5a33"},
                        {Shape::kCylinder, {-0.2F, 0.84F, 0}, {0.22F, 0.2F, 0.22F}, "#e5484d"},
                        {Shape::kSphere, {-0.2F, 1.1F, 0}, Vec3(0.4F), "#6cbf43"},
                        {Shape::kCone, {0.25F, 0.94F, 0}, {0.3F, 0.4F, 0.3F}, "#ffab2e"}};

// The first five pieces follow the figure's own node; the last four carry bone 1 and turn with the
// head.
const Piece kFigure[] = {{Shape::kCone, {0, 0.65F, 0}, {0.6F, 0.7F, 0.5F}, "#7a6fe0"},
                         {Shape::kSphere, {-0.1F, 0.2F, 0}, {0.14F, 0.42F, 0.16F}, "#3b2f2a"},
                         {Shape::kSphere, {0.1F, 0.2F, 0}, {0.14F, 0.42F, 0.16F}, "#3b2f2a"},
                         {Shape::kSphere, {-0.25F, 0.72F, 0}, {0.36F, 0.12F, 0.12F}, "#ffe0c4"},
                         {Shape::kSphere, {0.25F, 0.72F, 0}, {0.36F, 0.12F, 0.12F}, "#ffe0c4"},
                         {Shape::kSphere, {0, 1.15F, 0}, Vec3(0.6F), "#ffe0c4", 1},
                         {Shape::kSphere, {0, 1.22F, 0.07F}, Vec3(0.66F), "#ff9a5c", 1},
                         {Shape::kSphere, {-0.11F, 1.12F, -0.27F}, {0.07F, 0.12F, 0.04F}, "#1f6f78", 1},
                         {Shape::kSphere, {0.11F, 1.12F, -0.27F}, {0.07F, 0.12F, 0.04F}, "#1f6f78", 1}};

// Makes a separate node and renderer for each piece, with no batching here: the room's 6 pieces
// and ten tables of 7 come to 76 renderers. The nodes have no parent, so `at` is added to each
// position by hand.
void Furnish(std::span<const Piece> pieces, Vec3 at) {
  for (const Piece& piece : pieces) {
    Node& node = Node::Create("Piece");
    node.SetLocalPosition(at + piece.position);
    node.SetLocalScale(piece.size);
    auto& renderer = node.Add<gfx::MeshRenderer>();
    renderer.shape = piece.shape;
    renderer.color = Color::Parse(piece.color).value();
  }
}

// About 5,500 triangles.
Shared<gfx::Mesh> FigureMesh() {
  // Both bind poses are the identity because the vertices are already in the figure's space and
  // the head's node is given no offset from the figure.
  gfx::MeshData mesh{.bindPoses = {Mat4(), Mat4()}};
  for (const Piece& piece : kFigure) {
    const gfx::MeshData part = gfx::BuildShape(piece.shape);
    // The indices go in before the part's vertices, while the vertex count is still the part's
    // base: after a first part of 100 vertices, index 0 of the second becomes 100. Swapping the
    // two loops would shift every index too far.
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(mesh.vertices.size() + index);
    for (const gfx::Vertex& vertex : part.vertices) {
      // The normal is divided by the size where the position is multiplied by it, which keeps it
      // perpendicular to a surface stretched unevenly; it then needs normalizing again.
      mesh.vertices.push_back({piece.position + vertex.position * piece.size,
                               glm::normalize(vertex.normal / piece.size), vertex.uv,
                               gfx::PackColor(Color::Parse(piece.color).value())});
      // One influence for each vertex, in the same order. A head vertex follows the head by 0.9
      // and the figure by 0.1; for a body vertex both weights fall on bone 0 and add up to 1.
      mesh.influences.push_back({{piece.bone, 0, 0, 0}, {0.9F, 0.1F, 0, 0}});
    }
  }
  return MakeShared<gfx::Mesh>(std::move(mesh));
}

// Returns the heads.
std::vector<Ref<Node>> BuildRoom() {
  Node& eye = Node::Create("Camera");
  // The position comes before LookAt, which takes its direction from it.
  eye.SetLocalPosition({0.6F, 2.8F, -6.5F});
  eye.LookAt({0, 0.9F, 0});
  eye.Add<gfx::Camera>().fieldOfView = 32;
  Furnish(kRoom, {});
  // Two rows of five tables: table 7 stands at x = 2 * 1.8 - 3.6 = 0 in the nearer row, z = 1.7.
  for (int i = 0; i < 10; ++i) Furnish(kTable, Vec3(i % 5 * 1.8 - 3.6, 0, i < 5 ? 3.2 : 1.7));

  auto& sparkles = Node::Create("Sparkles").Add<gfx::ParticleSystem>();
  // Looping keeps the sparkles coming however many frames the benchmark runs.
  sparkles.loop = true;
  sparkles.rate = 30;
  sparkles.speed = {1, 3};
  sparkles.look = gfx::ParticleLook::kSparkle;

  std::vector<Ref<Node>> heads;
  const Shared<gfx::Mesh> mesh = FigureMesh();
  for (int i = 0; i < 5; ++i) {
    Node& figure = Node::Create("Figure");
    figure.SetLocalPosition(Vec3(i * 1.1 - 2.2, 0, i % 2 - 1));
    auto& renderer = figure.Add<gfx::SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    // The order has to match the bone numbers in kFigure. The five figures share one mesh, but
    // each has its own head, which is also kept for the caller to turn.
    renderer.bones = {figure, heads.emplace_back(Node::Create("Head", figure))};
  }
  return heads;
}

void RoomFrame(benchmark::State& state, FrameSamples samples) {
  SteppedClock clock{DateTime::Of(2026, 6, 10)};
  World world;
  gfx::Display& display = gfx::Display::Get();
  AimDisplay(state, samples);
  const std::vector<Ref<Node>> heads = BuildRoom();
  float turn = 0;
  const auto frame = [&] {
    // `turn` grows for each head, not each frame, so the five are slightly out of step and a frame
    // adds 0.05 in all. A full swing, 30 either way, takes about 126 frames, so the skinning gets
    // a new pose each time.
    for (const Ref<Node>& head : heads) head->SetLocalEuler({0, 30 * std::sin(turn += 0.01F), 0});
    clock.AdvanceFrame();
    world.RunFrame();
    display.Finish();
  };
  // Shaders compile in the first frames.
  for (int i = 0; i < 10; ++i) frame();
  for ([[maybe_unused]] auto iteration : state) frame();
}

BENCHMARK_CAPTURE(RoomFrame, Frame, FrameSamples::kArgument)->Name("Room/Frame")->Apply(OneAndFourSamples);
BENCHMARK_CAPTURE(RoomFrame, Chosen, FrameSamples::kChosen)->Name("Room/Frame/chosen")->Apply(TimedFrame);

}  // namespace
