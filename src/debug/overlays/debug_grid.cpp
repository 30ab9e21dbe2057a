/*
 * Builds a square grid as a line mesh and shows it through the node's MeshRenderer. The lines are
 * laid out in the plane of x and y, turned to the chosen face and written into one mesh that the
 * renderer shares. Every change of a setting goes through ReGrid, since size, colour and face are
 * all baked into the vertices.
 */
#include "debug/overlays/debug_grid.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(DebugGrid);

namespace {

constexpr float kLeastGridSize = 0.000001F;
constexpr int kVerticesPerStep = 4;

constexpr std::string_view kColorFragment = "in vec4 vColor; void main() { fragColor = vColor; }";
const gfx::Shader kBack({.name = DebugGrid::kBackShader,
                         .vertex = gfx::kMeshVertexSource,
                         .fragment = kColorFragment,
                         .state = {.blend = gfx::Blend::kAlpha, .cull = gfx::Cull::kNone, .depthWrite = false},
                         .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}}});
const gfx::Shader kFront({.name = DebugGrid::kFrontShader,
                          .vertex = gfx::kMeshVertexSource,
                          .fragment = kColorFragment,
                          .state = gfx::kPaintOver,
                          .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}}});

}  // namespace

std::vector<gfx::Vertex> DebugGrid::GridVertices(const Setting& setting) {
  const float g = setting.gridSize;
  const int n = setting.size;
  // Half the side, which centres the grid on the node. A cell width of 1 and a size of 20 give 10,
  // so the lines run from -10 to 10, and the 21 steps make 84 vertices, or 42 lines.
  const float h = g * static_cast<float>(n) / 2;
  const std::uint32_t color = gfx::PackColor(setting.color);
  std::vector<gfx::Vertex> vertices;
  vertices.reserve(static_cast<std::size_t>(kVerticesPerStep) * (n + 1));
  for (int k = 0; k <= n; ++k) {
    const float along = static_cast<float>(k) * g;
    for (const Vec3& position :
         {Vec3(-h + along, -h, 0), Vec3(-h + along, h, 0), Vec3(-h, h - along, 0), Vec3(h, h - along, 0)}) {
      vertices.push_back({.position = position, .uv = {0, 0}, .color = color});
    }
  }
  return vertices;
}

std::vector<gfx::Vertex> DebugGrid::RotationVertices(const std::vector<gfx::Vertex>& vertices, Vec3 direction) {
  // The flat grid faces along z, so turning z to the direction gives the plane its normal; colours
  // and uv stay as they are.
  const Quat rotation = LookRotation(direction);
  std::vector<gfx::Vertex> turned = vertices;
  for (gfx::Vertex& vertex : turned) vertex.position = rotation * vertex.position;
  return turned;
}

Vec3 DebugGrid::FaceDirection(Face face) {
  switch (face) {
    case Face::xy:
      return kForward;
    case Face::zx:
      return kUp;
    case Face::yz:
      return kRight;
  }
  return kForward;
}

void DebugGrid::OnStart() {
  setting = {};
  preSetting = {};
  mesh = MakeShared<gfx::Mesh>(gfx::MeshData{.primitive = gfx::Primitive::kLines});
  // The renderer gets the mesh while it is still empty; ReGrid then fills that same object in
  // place.
  GetNode().GetOrAdd<gfx::MeshRenderer>().mesh = mesh;
  ReGrid(mesh);
}

Shared<gfx::Mesh> DebugGrid::ReGrid(const Shared<gfx::Mesh>& target) {
  // Fields may change before OnStart has made the mesh; there is nothing to rebuild then.
  if (!target) return nullptr;
  if (auto* renderer = GetNode().Peek<gfx::MeshRenderer>()) {
    renderer->SetMaterial(MakeShared<gfx::Material>(setting.back ? kBackShader : kFrontShader));
  }
  gfx::MeshData data{.vertices = RotationVertices(GridVertices(setting), FaceDirection(setting.face)),
                     .primitive = gfx::Primitive::kLines};
  // Vertices are not shared between lines, so the indices simply count up and each pair is one
  // line.
  for (std::size_t i = 0; i < data.vertices.size(); ++i) data.indices.push_back(static_cast<std::uint32_t>(i));
  target->Replace(std::move(data));
  preSetting = setting;
  return target;
}

void DebugGrid::OnValidate() {
  // A width of zero or less would collapse or mirror the grid.
  if (setting.gridSize <= 0) setting.gridSize = kLeastGridSize;
  setting.size = std::max(setting.size, 1);
  ReGrid(mesh);
}
