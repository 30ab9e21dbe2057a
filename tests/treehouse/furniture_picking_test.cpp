/*
 * Checks which piece a tap on the screen picks, and the rules for turning a piece and changing the
 * view while it is being placed. The picking tests fill a room, project a world point with TapOn
 * and give the result to ChkMoveFurniture with the same camera, so taps can be written as places
 * in the room. The tests of turns and views call functions of plain values and need neither room
 * nor camera.
 */
#include "treehouse/edit/furniture_picking.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/treehouse/placement_fixture.h"
#include "treehouse/edit/placement_turns.h"
#include "treehouse/rules/placement_geometry.h"

namespace treehouse {
namespace {

class PickingTest : public PlacementTest {
 protected:
  // The camera member is initialised before this body runs, so it can be set up here. TapOn
  // depends on the screen size as well as on the camera, so both are fixed before a test projects
  // a point.
  PickingTest() {
    platform::Screen::Current().SetResolution(1280, 720);
    camera.GetNode().SetPosition({0, 1, -4});
    camera.fieldOfView = 60;
    RunFrames();
  }
  // Full alpha makes the piece eligible, since picking passes over one as faint as 0.05. The
  // number no is 0 for a new piece and -1 for one going away.
  FurnitureCtrl& Seen(const Shared<FurnitureData>& kind, Vec3 pos, int no = 1) {
    FurnitureCtrl& piece = Put(kind, pos, 0, no);
    piece.alpha = 1;
    return piece;
  }
  Vec2 TapOn(Vec3 world) const { return Vec2(camera.WorldToScreen(world)); }

  gfx::Camera& camera = Node::Create("Camera").Add<gfx::Camera>();
  Shared<FurnitureData> bed = Kind(Category::LARGE_FURNITURE, {4, 2, 4}, {2, 0.6F, 2});
  Shared<FurnitureData> cup = Kind(Category::GENERAL_MERCHANDISE, {1, 1, 1}, {0.2F, 0.2F, 0.2F});
};

TEST_F(PickingTest, TheSmallerPieceUnderTheTapWinsAndAPieceOnAnotherByItsInnerBox) {
  FurnitureCtrl& large = Seen(bed, {0, 0, 0});
  // The bed is 2 wide and reaches from -1 to 1, the cup covers 0.2 to 0.4. So a tap at 0.3 lies on
  // both and the smaller has to win, while -0.7 lies on the bed alone.
  FurnitureCtrl& small = Seen(cup, {0.3F, 0, 0});
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, TapOn({0.3F, 0.1F, 0})), &small);
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, TapOn({-0.7F, 0.1F, 0})), &large);
  // Resting on another, the small one answers only inside the inner 80 % of its box.
  small.depend = AddSlot(large, {0.3F, 0, 0}, Vec3(0.5F));
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, TapOn({0.3F, 0.1F, 0})), &small);
  // A corner is on the rim of the cup's box, outside the inner part, so the tap passes to the bed.
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, TapOn(small.corner[3])), &large);  // its nearest lower corner
}

TEST_F(PickingTest, UnseenNewGoingAwayPapersAndPiecesBehindTheCameraAreNeverPicked) {
  // The pieces below share one room, so a single nullptr shows that none of them answers.
  const Vec2 tap = TapOn({0, 0.1F, 0});
  Seen(bed, {0, 0, 0}, 0);
  Seen(bed, {0, 0, 0}, -1);
  Put(bed, {0, 0, 0}).alpha = 0.05F;
  Seen(Kind(Category::FLOOR_PAPER, {0, 0, 0}, {0, 0.5F, 0}), {0, 0, 0});
  Seen(bed, {0, 0, -5});
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, tap), nullptr);
  // Nor one whose box is wider than the screen.
  Seen(Kind(Category::LARGE_FURNITURE, {40, 2, 40}, {20, 1, 20}), {0, 0, 0});
  EXPECT_EQ(ChkMoveFurniture(camera, room.furnitureList, tap), nullptr);
}

// Three grid turns of 60 degrees and four quarter turns reach the twelve headings in steps of 30,
// for example 150 = 1 * 60 + 90. moveRot may fall outside 0 to 270: 30 is 2 * 60 - 90, and 359
// ends at 360.
TEST(PlacementTurns, AHeadingSplitsIntoAGridTurnAndQuarterTurns) {
  struct Case {
    float yaw;
    int gridRot;
    float moveRot;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {30, 2, -90},
                                         {60, 1, 0},
                                         {90, 0, 90},
                                         {150, 1, 90},
                                         {180, 0, 180},
                                         {300, 2, 180},
                                         {330, 1, 270},
                                         {-30, 1, 270},
                                         {44.9F, 2, -90},
                                         {45, 1, 0},  // 1.5 steps: halves go to the even step
                                         {359, 0, 360}}) {
    const GridTurn turn = GridTurnOf(c.yaw);
    EXPECT_EQ(turn.gridRot, c.gridRot) << c.yaw;
    EXPECT_EQ(turn.moveRot, c.moveRot) << c.yaw;
    // The grid's turn and the turn on it give the heading back, in steps of 30.
    const float back = static_cast<float>(turn.gridRot) * 60 + turn.moveRot;
    // Both sides are wrapped because 360 and 0 are the same heading. fmod keeps the sign of a
    // negative number, so for -30 the sides agree only because Round30 itself lifts it to 330.
    EXPECT_EQ(std::fmod(Round30(back), 360.0F), std::fmod(Round30(c.yaw), 360.0F)) << c.yaw;
  }
}

// A curtain alternates between 2 and 4 and from elsewhere takes the next of them, 1 to 2 and 3 to
// 4. The ceiling kinds go to 5 from both 0 and 2, while the large piece and the hanging show the
// plain step, 3 to 4 and 4 back to 0.
TEST(PlacementTurns, ThePlacementViewButtonFollowsThePieceInHand) {
  struct Case {
    Category kind;
    int from, to;
  };
  for (const Case& c : std::vector<Case>{{Category::CURTAIN, 1, 2},
                                         {Category::CURTAIN, 2, 4},
                                         {Category::CURTAIN, 3, 4},
                                         {Category::CURTAIN, 4, 2},
                                         {Category::CURTAIN, 0, 2},
                                         {Category::WALL_PAPER, 4, 2},
                                         {Category::FLOOR_PAPER, 3, 0},
                                         {Category::CEIL_DECO, 0, 5},
                                         {Category::CEIL_LIGHT, 2, 5},
                                         {Category::LARGE_FURNITURE, 3, 4},
                                         {Category::WALL_HANGINGS, 4, 0}}) {
    EXPECT_EQ(NextPlaceView(c.from, c.kind), c.to) << ToInt(c.kind) << " " << c.from;
  }
}

}  // namespace
}  // namespace treehouse
