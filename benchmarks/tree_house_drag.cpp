// A stand dragged across a furnished tree-house floor of 40 pieces: one frame of the placement for each step of the
// drag (the corners clamped to the floor grid, the placement check, the OK button's verdict).
#include <benchmark/benchmark.h>

#include "engine/render/collider.h"
#include "engine/scene/world.h"
#include "treehouse/edit/placement_furniture.h"

namespace {

using Category = FurnitureCtrl::Category;
using treehouse::EditTarget;
using treehouse::PlacementRoom;

// The screens, as far as the placement tells them anything.
class OkButton final : public treehouse::EditScreen {
 public:
  void Play(treehouse::Transition /*transition*/) override {}
  // The only answer that the benchmark takes from the placement; Drag reads it after each step.
  void SetBtnOk(bool isOk, bool /*view*/) override { ok = isOk; }
  void ShowPlacementTools(bool /*rotate*/, bool /*carpetInfo*/) override {}
  void EnableButton(treehouse::ButtonField /*field*/, bool /*enabled*/) override {}
  // The drag starts no flow, asks for no action and makes no piece.
  void Start(Routine /*routine*/) override {}
  void Perform(treehouse::ButtonAction /*action*/) override {}
  Ref<Node> MakeFurniture(int /*no*/, const FurnitureData& /*kind*/, Vec3 /*pos*/, float /*rot*/) override {
    return nullptr;
  }
  void RebuildRoom() override {}
  bool FlipSwitch(Vec2 /*tap*/) override { return false; }
  // Keeps the last verdict, and is false until the first one comes.
  bool ok = false;
};

// Five rows of eight.
constexpr int kPieces = 40;
// The floor is a square of 8 by 8 around the origin, so pieces and drag have to stay within 4 of
// it on x and z.
constexpr float kHalfFloor = 4;
constexpr int kSteps = 64;

// Every kind has the same id, so only the category and the two sizes tell them apart.
Shared<FurnitureData> Kind(Category category, Vec3Int siz, Vec3 objSiz) {
  MstMasterRoomFurnitureData row{.id = 600001};
  row.categoryMain = ToInt(category);
  auto kind =
      MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
  kind->siz = siz;
  kind->objSiz = objSiz;
  return kind;
}

Ref<Node> Floor() {
  gfx::MeshData data;
  for (const Vec3& corner : {Vec3(-kHalfFloor, 0, -kHalfFloor), Vec3(-kHalfFloor, 0, kHalfFloor),
                             Vec3(kHalfFloor, 0, kHalfFloor), Vec3(kHalfFloor, 0, -kHalfFloor)}) {
    data.vertices.push_back({.position = corner});
  }
  // Two triangles that share the diagonal from corner 0 to corner 2. Both are wound the same way,
  // with the normal towards +y; changing the order of the corners would turn them over.
  data.indices = {0, 1, 2, 0, 2, 3};
  Node& node = Node::Create("FloorGrid");
  node.Add<gfx::MeshCollider>().sharedMesh = MakeShared<gfx::Mesh>(std::move(data));
  return node;
}

void Drag(benchmark::State& state) {
  World world;
  treehouse::TreeHouseState house;
  // The modes are passed through in order, from the top to editing and from there to placement,
  // before anything is placed.
  house.modes.Apply(treehouse::Transition::Top2Edit);
  house.modes.Apply(treehouse::Transition::Edit2Placement);
  PlacementRoom& room = house.room;
  EditTarget target;
  room.floorGrid = Floor();
  OkButton screen;
  const Shared<FurnitureData> kinds[] = {Kind(Category::LARGE_FURNITURE, {2, 1, 2}, {1, 0.8F, 1}),
                                         Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, Vec3(0.2F)),
                                         Kind(Category::RUG, {4, 0, 4}, {2, 0.01F, 2}),
                                         Kind(Category::STAND, {2, 1, 2}, {1, 0.5F, 1})};
  // Node name and furniture number both come from the list's size before the push, so they agree
  // and start at 1. The returned reference stays good while the list grows, since the list holds
  // shared pointers and not the pieces themselves.
  const auto put = [&](const Shared<FurnitureData>& kind, Vec3 at, float dir) -> FurnitureCtrl& {
    Node& obj = Node::Create("M" + std::to_string(room.furnitureList.size() + 1));
    obj.SetPosition(at);
    obj.SetEuler({0, dir, 0});
    room.furnitureList.push_back(
        MakeShared<FurnitureCtrl>(static_cast<int>(room.furnitureList.size()) + 1, kind, at, dir, obj, false));
    return *room.furnitureList.back();
  };
  for (int i = 0; i < kPieces; ++i) {
    const int row = i / 8;
    // Piece 13 is in row 1 and column 5, so it stands at x 1.5 and z -1.9, turned by 30 degrees.
    // Eight columns and four kinds give each column a single kind, ten pieces of each in all.
    const Vec3 at(-3.5F + static_cast<float>(i % 8), 0, -3.5F + static_cast<float>(row) * 1.6F);
    put(kinds[i % 4], at, static_cast<float>(30 * (i % 3)));
  }
  // The dragged stand is in the furniture list too, as number 41, beside being the piece that
  // furnitureMove points to.
  FurnitureCtrl& stand = put(kinds[3], {}, 0);
  const Ref<Node> slotPlace = Node::Create("pos_obj_interior_a", stand.obj);
  stand.grid.push_back({Node::Create("depend_a", slotPlace), Vec3(0.5F)});
  stand.board = Node::Create("board", stand.obj);
  room.furnitureMove = &stand;
  target.touchView = true;
  int step = 0;
  for (auto _ : state) {
    // Goes from 0 to 63/64 and then jumps back to the start. Step 16 gives 0.25, which puts the
    // target at x -1.75 and z -1.5.
    const float along = static_cast<float>(step++ % kSteps) / kSteps;
    target.movePos = {-3.5F + 7 * along, 0, -3 + 6 * along};
    // No frame of the world is run in the loop, so the time is that of the placement alone.
    treehouse::PlacementFurniture(house, room, target, screen);
    benchmark::DoNotOptimize(screen.ok);
  }
}
BENCHMARK(Drag)->Name("TreeHouse/Drag")->Unit(benchmark::kMicrosecond);

}  // namespace
