/*
 * Checks two rules of the camera mode: how the view steps from one camera point to the next across
 * the placed furniture, and which transitions hide and restore the mode's buttons around the
 * stereo view. The first test puts pieces into the fixture's room and fills their camera lists by
 * hand. The second drives a ScreenModes through the transitions, for the player's own room and for
 * a visit, and asks which mode stands after the stereo ones.
 */
#include "treehouse/stage/camera_mode.h"

#include <gtest/gtest.h>

#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

class CameraModeTest : public PlacementTest {};

TEST_F(CameraModeTest, TheNextCameraPointIsTheNextOfItsPieceThenTheFirstOfTheNextPiece) {
  const Shared<FurnitureData> kind = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {0.5F, 1, 0.5F});
  FurnitureCtrl& first = Put(kind, {0, 0, 0});
  FurnitureCtrl& second = Put(kind, {2, 0, 0});
  // Two points on the first piece tell a step within a piece from the step on to the next one.
  for (const char* name : {"cam_pos_direction_a", "cam_pos_direction_b"})
    first.cam.push_back(Node::Create(name, first.obj));
  second.cam.push_back(Node::Create("cam_pos_direction_a", second.obj));
  const std::vector<Shared<FurnitureCtrl>>& pieces = room.furnitureList;
  EXPECT_EQ(NextGyroCamera(pieces, first.cam[0].Get()), first.cam[1]);
  EXPECT_EQ(NextGyroCamera(pieces, first.cam[1].Get()), second.cam[0]);
  EXPECT_EQ(NextGyroCamera(pieces, second.cam[0].Get()), first.cam[0]);  // after the last, the first
  // A node in no piece's list has no next point, and neither has null: both give an empty result,
  // not the first point.
  const Node& stranger = Node::Create("elsewhere");
  EXPECT_FALSE(NextGyroCamera(pieces, &stranger));
  EXPECT_FALSE(NextGyroCamera(pieces, nullptr));
}

// The stereo view hides the camera mode's buttons of the screen that shows, and its end brings them back.
TEST(StereoView, EntersAndLeavesOnTheScreenThatShows) {
  const struct {
    bool visit;
    Transition entry;
    Mode hidden;
    Transition exit;
    Mode camera;
  } cases[] = {
      {false, Transition::Camera2Hide, Mode::CameraHide, Transition::Hide2Camera, Mode::Camera},
      {true, Transition::OtherCamera2Hide, Mode::OtherCameraHide, Transition::Hide2OtherCamera, Mode::OtherCamera},
  };
  for (const auto& [visit, entry, hidden, exit, camera] : cases) {
    ScreenModes modes;
    modes.Reset();
    if (visit) {
      // The visit is shown first, so that the camera mode entered from it is the visit's own.
      modes.ShowVisit("START");
      modes.Apply(Transition::Other2Camera);
    } else {
      modes.Apply(Transition::Top2Camera);
    }
    EXPECT_EQ(StereoEntry(visit), entry);
    modes.Apply(StereoEntry(visit));
    EXPECT_TRUE(modes.Is(hidden)) << visit;
    // The hint plays on the main screen and leaves a visit's mode alone.
    modes.Apply(Transition::InfoVR);
    EXPECT_TRUE(modes.Is(hidden)) << visit;
    EXPECT_EQ(StereoExit(visit), exit);
    modes.Apply(StereoExit(visit));
    EXPECT_TRUE(modes.Is(camera)) << visit;
  }
}

}  // namespace
}  // namespace treehouse
