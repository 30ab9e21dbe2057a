#include "treehouse/edit/placement_furniture.h"

#include "engine/render/mesh_renderer.h"
#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

class OkButton final : public EditScreen {
 public:
  void Play(Transition /*transition*/) override {}
  void SetBtnOk(bool isOk, bool isView) override { ok = isOk, view = isView; }
  void ShowPlacementTools(bool /*rotate*/, bool /*carpetInfo*/) override {}
  void EnableButton(ButtonField /*field*/, bool /*enabled*/) override {}
  void Start(Routine /*routine*/) override {}
  void Perform(ButtonAction /*action*/) override {}
  Ref<Node> MakeFurniture(int /*no*/, const FurnitureData& /*kind*/, Vec3 /*pos*/, float /*rot*/) override {
    return nullptr;
  }
  void RebuildRoom() override {}
  bool FlipSwitch(Vec2 /*tap*/) override { return false; }

  bool ok = false, view = false;
};

class PlacementFurnitureTest : public PlacementTestOf<WorldTest, EditedRoom> {
 protected:
  PlacementFurnitureTest() {
    state.modes.Apply(Transition::Top2Edit);
    state.modes.Apply(Transition::Edit2Placement);
  }
  // One frame of the placement, the drag target (if any) left before it.
  void Frame(std::optional<Vec3> target = std::nullopt) {
    if (target) room.movePos = *target, room.moveNrm = kUp;
    PlacementFurniture(state, room, room, screen);
  }

  TreeHouseState state;
  OkButton screen;
  Shared<FurnitureData> chair = Kind(Category::LARGE_FURNITURE, {1, 1, 1}, {0.4F, 0.8F, 0.4F});
};

TEST_F(PlacementFurnitureTest, AFloorPieceFollowsTheFingerAndSnapsOnceItIsLifted) {
  FurnitureCtrl& piece = Move(Put(chair, {0, 0, 0}, 0, 0), {0, 0, 0});
  piece.board = Node::Create("board");
  room.touchView = true;
  Frame(Vec3(0.61F, 0, -0.33F));
  EXPECT_NEAR(piece.obj->Position().x, 0.61F, 1e-4F);
  EXPECT_FALSE(room.HasTarget());  // the target lives for one frame
  EXPECT_TRUE(room.floorGrid->IsActive());
  EXPECT_FALSE(room.wallGrid->IsActive());
  // While the finger rests the piece stays off the grid; it snaps in the first frame after.
  Frame();
  EXPECT_NEAR(piece.obj->Position().x, 0.61F, 1e-4F);
  room.touchView = false;
  Frame();
  EXPECT_NEAR(piece.obj->Position().x, 0.5F, 1e-4F);
  EXPECT_NEAR(piece.obj->Position().z, -0.25F, 1e-4F);
  EXPECT_TRUE(screen.ok);
  EXPECT_TRUE(screen.view);
  // Beyond the grid's edge it stops with its corner on the grid.
  Frame(Vec3(3.5F, 0, 0));
  EXPECT_LE(piece.obj->Position().x, 2 - 0.25F + 1e-4F);
}

TEST_F(PlacementFurnitureTest, AHangingSlidesOnItsWallStopsAtTheEdgeAndSnapsToWallCells) {
  const Shared<FurnitureData> picture = Kind(Category::WALL_HANGINGS, {2, 2, 0}, {0.5F, 0.5F, 0.02F});
  FurnitureCtrl& piece = Move(Put(picture, {-1, 1, 2}, 0, 0), {-1, 1, 2});
  piece.board = Node::Create("board");
  room.touchView = true;
  room.movePos = {-0.97F, 1.21F, 2};
  room.moveNrm = {0, 0, -1};
  PlacementFurniture(state, room, room, screen);
  EXPECT_TRUE(room.wallGrid->IsActive());
  EXPECT_FALSE(room.floorGrid->IsActive());
  EXPECT_NEAR(piece.obj->Position().x, -0.97F, 1e-3F);
  EXPECT_NEAR(piece.obj->Position().y, 1.21F, 1e-3F);
  // The wall grid is turned back within the same call.
  EXPECT_NEAR(room.wallGrid->Euler().y, 0, 1e-3F);
  // Past the wall's end the corner stops on the wall.
  room.movePos = {-2.5F, 1.21F, 2};
  room.moveNrm = {0, 0, -1};
  PlacementFurniture(state, room, room, screen);
  EXPECT_GE(piece.obj->Position().x, -2 + 0.25F - 1e-3F);
  // Lifted, it snaps to whole wall cells of 0.125.
  room.movePos = {-0.97F, 1.21F, 2};
  room.moveNrm = {0, 0, -1};
  PlacementFurniture(state, room, room, screen);
  room.touchView = false;
  PlacementFurniture(state, room, room, screen);
  EXPECT_NEAR(piece.obj->Position().x, -1, 1e-3F);
  EXPECT_NEAR(piece.obj->Position().y, 1.25F, 1e-3F);
  EXPECT_NEAR(piece.obj->Euler().y, 0, 1e-3F);
}

TEST_F(PlacementFurnitureTest, AFloorPieceTurnsInStepsOfThirty) {
  FurnitureCtrl& piece = Move(Put(chair, {0, 0, 0}, 0, 0), {0, 0, 0});
  for (const auto& [gridTurn, moveRot, expected] :
       std::vector<std::tuple<float, float, float>>{{60, 90, 150}, {120, -90, 30}, {0, 270, 270}, {60, 0, 60}}) {
    room.floorGrid->SetEuler({0, gridTurn, 0});
    room.moveRot = moveRot;
    Frame();
    EXPECT_NEAR(piece.obj->Euler().y, expected, 1e-3F) << gridTurn << " + " << moveRot;
  }
}

TEST_F(PlacementFurnitureTest, APieceWithoutABoardIsRefusedAndANewPaperAlwaysTaken) {
  Move(Put(chair, {0, 0, 0}, 0, 0), {0, 0, 0});
  Frame();
  EXPECT_FALSE(screen.ok);
  FurnitureCtrl& paper = Move(Put(Kind(Category::WALL_PAPER, {0, 0, 0}, {0, 0, 0}), {0, 0, 0}, 0, 0), {1, 1, 1});
  Frame();
  EXPECT_TRUE(screen.ok);
  EXPECT_FALSE(screen.view);
  EXPECT_EQ(paper.obj->Position(), Vec3(0));
  EXPECT_FALSE(room.floorGrid->IsActive());
  paper.no = 3;
  Frame();
  EXPECT_FALSE(screen.ok);
}

TEST_F(PlacementFurnitureTest, OnlyFreeRailsShowAndOnlyWhileACurtainIsPlaced) {
  const auto rail = [](const char* name) -> Ref<Node> {
    Node& node = Node::Create(name);
    node.Add<gfx::MeshRenderer>();
    return node;
  };
  room.curtainBoard = {rail("pos_curtain_a"), rail("pos_curtain_b"), rail("pos_curtain_c")};
  const Shared<FurnitureData> curtain = Kind(Category::CURTAIN, {4, 6, 0}, {1, 1.5F, 0});
  Put(curtain, {0, 2, 0}, 0, 1).board = room.curtainBoard[0];
  FurnitureCtrl& moving = Move(Put(curtain, {0, 2, 0}, 0, 0), {0, 2, 0});
  moving.board = room.curtainBoard[1];
  room.curtainBoard[2]->SetActive(false);
  Frame();
  EXPECT_TRUE(room.curtainBoard[0]->IsActive());  // left alone
  EXPECT_TRUE(room.curtainBoard[2]->IsActive());
  EXPECT_EQ(room.curtainBoard[2]->Get<gfx::MeshRenderer>()->GetMaterial().colors.at("_TintColor"), kFreeRailTint);
  EXPECT_TRUE(screen.ok);
  // A tap on the free rail moves the curtain there, turned as the rail is.
  room.curtainBoard[2]->SetEuler({0, 95, 0});
  room.curtainBoard[2]->SetPosition({1, 2, 0});
  room.moveCurtain = room.curtainBoard[2];
  Frame();
  EXPECT_EQ(moving.board, room.curtainBoard[2]);
  EXPECT_EQ(moving.obj->Position(), Vec3(1, 2, 0));
  EXPECT_NEAR(moving.obj->Euler().y, 90, 1e-3F);
  EXPECT_FALSE(room.moveCurtain);
  // Outside the placement every free rail and both grids hide.
  state.modes.Apply(Transition::Placement2Edit);
  Frame();
  EXPECT_FALSE(room.curtainBoard[1]->IsActive());
  EXPECT_FALSE(room.floorGrid->IsActive());
  EXPECT_FALSE(room.wallGrid->IsActive());
}

}  // namespace
}  // namespace treehouse
