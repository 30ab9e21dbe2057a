/*
 * Builds the floor and wall grids of a hexagonal room and sends probes at them from both sides of
 * their edges. The grids start inactive, so the test switches them on before probing.
 */
#include "treehouse/edit/room_grids.h"

#include "tests/support/engine/scene/world_test.h"
#include "treehouse/rules/grid_probes.h"
#include "treehouse/stage/camera_views.h"

namespace treehouse {
namespace {

class RoomGridsTest : public WorldTest {
 protected:
  RoomGridsTest() {
    Node& rail = Node::Create("pos_curtain_a");
    rail.SetPosition({0, 2, 5.2F});
    grids = MakeRoomGrids(Node::Create("Field"), FloorCorners(5.27F), {rail});
    room.floorGrid = grids.floorGrid;
    room.wallGrid = grids.wallGrid;
  }

  RoomGrids grids;
  PlacementRoom room;
};

TEST_F(RoomGridsTest, TheFloorGridLiesUnderTheHexagonAndTheWallsFaceIn) {
  EXPECT_FALSE(grids.floorGrid->IsActive());
  grids.floorGrid->SetActive(true);
  grids.wallGrid->SetActive(true);
  // The walls stand 5.27 from the middle, so z = -5.2 is inside and 5.4 outside. The corners on
  // the x axis lie at 5.27 / cos 30°, about 6.09, which leaves 6.2 outside.
  for (const Vec3& inside : {Vec3(0), Vec3(4, 0, 2), Vec3(-5, 0, 0), Vec3(0, 0, -5.2F)}) {
    EXPECT_TRUE(FloorGridBelow(room, inside)) << inside.x << " " << inside.z;
  }
  EXPECT_FALSE(FloorGridBelow(room, {0, 0, 5.4F}));
  EXPECT_FALSE(FloorGridBelow(room, {6.2F, 0, 0}));
  // Every wall answers a ray from the middle, and none a ray from outside.
  for (const float yaw : {0.0F, 60.0F, 120.0F, 180.0F, 240.0F, 300.0F}) {
    // One direction for each wall: the first ray starts 4 out, before the wall, and the second 6
    // out, behind it and looking back.
    const Vec3 out = AngleAxis(yaw, kUp) * kForward;
    EXPECT_TRUE(WallFaceAhead(room, out * 4.0F + Vec3(0, 1, 0), out)) << yaw;
    EXPECT_FALSE(WallFaceAhead(room, out * 6.0F + Vec3(0, 1, 0), -out)) << yaw;
  }
  ASSERT_EQ(grids.curtainBoard.size(), 1U);
  EXPECT_EQ(grids.curtainBoard[0]->Position(), Vec3(0, 2, 5.2F));
}

}  // namespace
}  // namespace treehouse
