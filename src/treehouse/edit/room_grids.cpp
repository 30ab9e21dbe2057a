#include "treehouse/edit/room_grids.h"

#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"

namespace treehouse {

namespace {

// The walls' grid reaches this high; the floor's lies this little above the planks, so that it shows over them.
constexpr float kWallHeight = 3.2F;
constexpr float kFloorLift = 0.01F;
// A curtain's board, about its rail: as wide and high as a curtain, thin.
constexpr Vec3 kBoardSize{2.4F, 2.2F, 0.04F};
const Color kGridColour{0.12F, 0.44F, 0.47F, 1};

Shared<gfx::Mesh> MeshOf(gfx::MeshData data) { return MakeShared<gfx::Mesh>(std::move(data)); }

Ref<Node> Shown(Node& node, const Shared<gfx::Mesh>& mesh) {
  node.Add<gfx::MeshCollider>().sharedMesh = mesh;
  auto& renderer = node.Add<gfx::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.color = kGridColour;
  node.SetActive(false);
  return node;
}

}  // namespace

RoomGrids MakeRoomGrids(Node& parent, const std::array<Vec3, 6>& floorCorners,
                        const std::vector<Ref<Node>>& curtainRails) {
  RoomGrids grids;
  // The floor: a fan from the middle, clockwise as seen from above.
  gfx::MeshData floor;
  floor.vertices.push_back({.position = {0, kFloorLift, 0}, .normal = kUp});
  for (const Vec3& corner : floorCorners) floor.vertices.push_back({.position = corner + Vec3(0, kFloorLift, 0)});
  for (std::uint32_t i = 0; i < floorCorners.size(); ++i) {
    const auto next = static_cast<std::uint32_t>((i + 1) % floorCorners.size());
    floor.indices.insert(floor.indices.end(), {0, next + 1, i + 1});
  }
  grids.floorGrid = Shown(Node::Create("floor_grid", parent), MeshOf(std::move(floor)));

  // The walls: one quad between each two corners, its front turned to the middle.
  gfx::MeshData walls;
  for (std::size_t i = 0; i < floorCorners.size(); ++i) {
    const Vec3 a = floorCorners[i];
    const Vec3 b = floorCorners[(i + 1) % floorCorners.size()];
    const auto first = static_cast<std::uint32_t>(walls.vertices.size());
    for (const Vec3& corner : {a, a + Vec3(0, kWallHeight, 0), b + Vec3(0, kWallHeight, 0), b}) {
      walls.vertices.push_back({.position = corner});
    }
    walls.indices.insert(walls.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  }
  grids.wallGrid = Shown(Node::Create("wall_grid", parent), MeshOf(std::move(walls)));

  for (const Ref<Node>& rail : curtainRails) {
    Node& board = Node::Create("board_" + rail->Name(), parent);
    board.SetPosition(rail->Position());
    board.SetRotation(rail->Rotation());
    board.SetLocalScale(kBoardSize);
    board.Add<gfx::BoxCollider>();
    auto& renderer = board.Add<gfx::MeshRenderer>();
    renderer.shape = gfx::Shape::kBox;
    board.SetActive(false);
    grids.curtainBoard.push_back(board);
  }
  return grids;
}

}  // namespace treehouse
