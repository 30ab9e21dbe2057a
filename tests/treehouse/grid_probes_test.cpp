#include "treehouse/rules/grid_probes.h"

#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance(a, b), 1e-4F) << (a).x << "," << (a).y << "," << (a).z

// The fixture's floor runs from -8 to 8 floor units each way; its wall from x = -16 to -0.8 and 0.8 to 16 wall units,
// y from 0 to 24, at a depth of 16.
class GridProbes : public PlacementTest {};

TEST_F(GridProbes, TheFloorGridAndTheWallAnswerOnlyForTheirOwnColliders) {
  EXPECT_TRUE(ChkFloorGrid(room, {7.9F, 0, -7.9F}));
  EXPECT_FALSE(ChkFloorGrid(room, {8.1F, 0, 0}));
  // The floor grid turned and raised: the probe goes through its frame, and a grid higher than 1 is never found.
  EXPECT_FALSE(FloorGridBelow(room, {0, 0, 2.6F}));
  room.floorGrid->SetEuler({0, 45, 0});
  EXPECT_TRUE(ChkFloorGrid(room, {7.6F, 0, 7.6F}));
  EXPECT_TRUE(FloorGridBelow(room, {0, 0, 2.6F}));
  room.floorGrid->SetPosition({0, 1.5F, 0});
  EXPECT_FALSE(ChkFloorGrid(room, {}));
  // Another collider under the point is not the floor.
  Node& box = Node::Create("Table");
  box.Add<gfx::BoxCollider>();
  EXPECT_FALSE(FloorGridBelow(room, {0, 0, 0}));

  EXPECT_NEAR(ChkWallGrid(room, {4, 8, 12}), 16, 1e-4F);
  EXPECT_EQ(ChkWallGrid(room, {0, 8, 12}), kNoWall);
  EXPECT_EQ(ChkWallGrid(room, {4, 25, 12}), kNoWall);
  // Too far in front of it, the ray of two units does not reach it; behind it, the face is turned away.
  EXPECT_EQ(ChkWallGrid(room, {4, 8, -1}), kNoWall);
  EXPECT_EQ(ChkWallGrid(room, {4, 8, 32}), kNoWall);
}

TEST_F(GridProbes, AFloorMoveIsPulledBackUntilTheCornerStandsOnTheGrid) {
  struct Case {
    Vec3 nxt;
    Vec2 offset;
    Vec3 clamped;
  };
  const Case cases[] = {
      {{3.2F, 0.5F, 1}, {1, 1}, {3.2F, 0.5F, 1}},  // already on the floor: unchanged
      {{7.5F, 0.5F, 0}, {1, 1}, {7, 0.5F, 0}},     // half a cell beyond: the edge on the last line
      {{-7.5F, 0, 0}, {-1, -1}, {-7, 0, 0}},
      {{7.5F, 0, 7.5F}, {1, 1}, {7, 0, 7}},
      // A line that has come back to the previous place stops there, and the result keeps that step: the trailing x
      // line moves the centre from 1 to 2, the z line from 0 to -1.
      {{1, 0, 9.6F}, {-2, 1}, {2, 0, 7}},
      {{30, 0, 0}, {1, 1}, {7, 0, -1}},
  };
  for (const Case& item : cases) {
    EXPECT_CLOSE(ChkFloorColli(room, {}, item.nxt, item.offset.x, item.offset.y), item.clamped);
  }
}

TEST_F(GridProbes, AWallMoveIsPulledBackOntoTheWallWithItsDepth) {
  struct Case {
    Vec3 prv;
    Vec3 nxt;
    Vec2 offset;
    Vec3 clamped;
  };
  const Case cases[] = {
      {{4, 8, 12}, {5, 8, 12}, {1, 1}, {5, 8, 16}},       // on the wall: unchanged, at its depth
      {{4, 8, 12}, {15.5F, 8, 12}, {1, 1}, {15, 8, 16}},  // past its end: back along x
      {{4, 8, 12}, {4, 23.5F, 12}, {1, 1}, {4, 23, 16}},  // past its top: back along y
      {{4, 8, 12}, {15.5F, 23.5F, 12}, {1, 1}, {15, 23, 16}},
      {{0, 8, 0}, {3, 8, 0}, {1, 1}, {0, 8, 0}},  // no wall within reach: the last lines, the old depth
  };
  for (const Case& item : cases) {
    EXPECT_CLOSE(ChkWallColli(room, item.prv, item.nxt, item.offset.x, item.offset.y), item.clamped);
  }
}

}  // namespace
}  // namespace treehouse
