// The debug camera's mouse and keys, the line grid and the safe-area preview.
#include <gmock/gmock.h>

#include "debug/overlays/debug_camera.h"
#include "debug/overlays/debug_disp_safe_area.h"
#include "debug/overlays/debug_grid.h"
#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using Drag = DebugCamera::Drag;
using platform::Input;
using platform::Key;

// The buttons are tried in the order left, middle, right, and the first one held decides. Left
// without Alt therefore gives None even when the right button is down too. The middle switch
// affects the middle button alone, and with both Shift keys held the left one wins.
TEST(DebugCameraRules, OneDragBranchRunsAndTheLeftButtonComesFirst) {
  struct Case {
    DebugCamera::Held held;
    bool middleOn;
    Drag drag;
  };
  const Case cases[] = {
      {{.left = true, .leftAlt = true, .leftCommand = true}, false, Drag::Pan},
      {{.left = true, .leftAlt = true}, true, Drag::Rotate},
      {{.left = true}, true, Drag::None},
      {{.left = true, .right = true}, true, Drag::None},
      {{.left = true, .right = true, .leftAlt = true}, true, Drag::Rotate},
      {{.middle = true}, true, Drag::Pan},
      {{.middle = true}, false, Drag::None},
      {{.middle = true, .right = true}, true, Drag::Pan},
      {{.right = true, .leftShift = true}, true, Drag::ModelYaw},
      {{.right = true, .leftShift = true, .rightShift = true}, true, Drag::ModelYaw},
      {{.right = true, .rightShift = true}, true, Drag::ModelPitch},
      {{.right = true, .leftAlt = true}, true, Drag::Rotate},
      {{.leftAlt = true, .leftCommand = true}, true, Drag::None},
  };
  for (const Case& c : cases) {
    // The loop variable is a reference into the array, so this difference is the row's index.
    EXPECT_EQ(DebugCamera::ChooseDrag(c.held, c.middleOn), c.drag) << &c - cases;
  }
}

// The distance to the focus is multiplied by one plus the amount: 10 becomes 15 at 0.5 and 5 at
// -0.5.
TEST(DebugCameraRules, TheWheelZoomsByItsFractionAndNeverOntoTheFocus) {
  const Vec3 focus(1, 0, 0);
  EXPECT_EQ(DebugCamera::Zoomed({1, 0, -10}, focus, 0.5F), Vec3(1, 0, -15));
  EXPECT_EQ(DebugCamera::Zoomed({1, 0, -10}, focus, -0.5F), Vec3(1, 0, -5));
  EXPECT_FALSE(DebugCamera::Zoomed({1, 0, -10}, focus, -1));
  // Landing exactly on the focus is refused, and so is landing just short of it: 10 times 0.0005
  // would leave a distance of 0.005. Without this the camera would have no direction to look in.
  EXPECT_FALSE(DebugCamera::Zoomed({1, 0, -10}, focus, -0.9995F));
}

class DebugCameraTest : public WorldTest {
 protected:
  // The camera is placed before the first frames, because its starting position fixes the orbit
  // and the reset. The pointer also gets a known place from which the drags are measured.
  DebugCameraTest() {
    cameraNode.SetLocalPosition({0, 0, -10});
    Input::Current().MoveTouch({100, 100});
    RunFrames();
  }
  // Holds the key (a mouse button among them) and drags the pointer by that much.
  void DragWith(Key key, Vec2 by) {
    // A frame passes with the key down before the pointer moves, so the whole movement counts as
    // the drag. The key is released before the pointer returns, or the way back would undo it.
    Input::Current().PressKey(key);
    RunFrames();
    Input::Current().MoveTouch(Vec2(100, 100) + by);
    RunFrames();
    Input::Current().ReleaseKey(key);
    Input::Current().MoveTouch({100, 100});
    RunFrames(2);
  }

  Node& cameraNode = Node::Create("Camera");
  DebugCamera& camera = cameraNode.Add<DebugCamera>();
  Node& model = Node::Create("Model");
};

TEST_F(DebugCameraTest, StartsOrbitingAFocusObjectAndResetsToIt) {
  ASSERT_TRUE(camera.focusObj);
  EXPECT_EQ(camera.focusObj->Name(), "CameraFocusObject");
  // The camera hangs under the focus object, so turning that object swings the camera around it.
  // Changing the parent must not move the camera in the world, which the next check confirms.
  EXPECT_EQ(cameraNode.Parent(), camera.focusObj);
  EXPECT_NEAR(glm::distance(cameraNode.Position(), Vec3(0, 0, -10)), 0, 1e-4);

  DragWith(Key::RightButton, {30, 0});
  // Taking out the rest rotation leaves the turn made by the drag. Thirty pixels give thirty
  // degrees.
  const Quat turn = glm::inverse(camera.resetFocusRotation) * camera.focusObj->LocalRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 30, 0.1F);
  EXPECT_NEAR(glm::distance(cameraNode.Position(), Vec3(0)), 10, 1e-3) << "an orbit keeps its distance";
  EXPECT_GT(glm::distance(cameraNode.Position(), Vec3(0, 0, -10)), 1);

  // One notch of the wheel adds the full distance again, from 10 to 20.
  Input::Current().TurnWheel(1);
  RunFrames();
  EXPECT_NEAR(glm::distance(cameraNode.Position(), Vec3(0)), 20, 1e-3);

  // The reset has to undo both the orbit and the zoom, and leave the focus at the origin.
  Input::Current().PressKey(Key::R);
  RunFrames();
  EXPECT_NEAR(glm::distance(cameraNode.Position(), Vec3(0, 0, -10)), 0, 1e-3);
  EXPECT_EQ(camera.focus, Vec3(0));
}

TEST_F(DebugCameraTest, AMiddleDragPansAHundredPixelsAUnitUnlessSwitchedOff) {
  DragWith(Key::MiddleButton, {100, -200});
  const Vec3 right = camera.focusObj->Right();
  const Vec3 up = camera.focusObj->Up();
  // A hundred pixels are one unit along the view's own axes. Sideways the sign is kept and
  // vertically it is reversed, so -200 moves the focus 2 up.
  EXPECT_NEAR(glm::distance(camera.focus, right * 1.0F + up * 2.0F), 0, 1e-3);
  EXPECT_EQ(camera.focus, camera.focusObj->Position());

  // The switch turns off the wheel along with the middle drag, so after both the camera must stand
  // exactly where it was.
  camera.enableMouseButtonDownMiddle = false;
  const Vec3 before = cameraNode.Position();
  DragWith(Key::MiddleButton, {100, 0});
  Input::Current().TurnWheel(1);
  RunFrames();
  EXPECT_EQ(cameraNode.Position(), before);
}

TEST_F(DebugCameraTest, ShiftedRightDragsTurnTheModelOnlyWhenThereIsOne) {
  // Shift is pressed here and stays down through the drags, as DragWith releases just the key it
  // was given.
  Input::Current().PressKey(Key::LeftShift);
  RunFrames();
  DragWith(Key::RightButton, {20, 0});
  EXPECT_EQ(model.LocalEuler(), Vec3(0));
  // Without a model the drag is still a model turn and does not fall back to rotating the view.
  EXPECT_EQ(camera.focusObj->LocalRotation(), camera.resetFocusRotation) << "the view does not turn either";

  camera.modelObj = &model;
  DragWith(Key::RightButton, {20, 0});
  EXPECT_NEAR(model.LocalEuler().y, 20, 0.1F);
  // The left Shift has to be let go first, because it wins while both are held and the drag would
  // turn the model about y instead of x.
  Input::Current().ReleaseKey(Key::LeftShift);
  Input::Current().PressKey(Key::RightShift);
  RunFrames(2);
  DragWith(Key::RightButton, {0, 15});
  EXPECT_NEAR(model.LocalEuler().x, 15, 0.1F);
}

TEST_F(DebugCameraTest, TheIKeySwitchesTheHelpBox) {
  EXPECT_FALSE(camera.showInstWindow);
  Input::Current().PressKey(Key::I);
  RunFrames();
  EXPECT_TRUE(camera.showInstWindow);
}

class DebugGridTest : public WorldTest {
 protected:
  DebugGrid& Grid() {
    auto& grid = Node::Create("Grid").Add<DebugGrid>();
    RunFrames();
    return grid;
  }
};

TEST_F(DebugGridTest, StartsFromTheDefaultsAsLinesInTheFloor) {
  DebugGrid& grid = Grid();
  const gfx::MeshData& data = grid.mesh->Data();
  EXPECT_EQ(data.primitive, gfx::Primitive::kLines);
  // Twenty cells need 21 lines in each of two directions, and with two ends a line that makes 84
  // vertices. They reach 10 units to either side of the centre.
  ASSERT_EQ(data.vertices.size(), 84U);
  EXPECT_EQ(data.indices.size(), 84U);
  for (const gfx::Vertex& vertex : data.vertices) {
    EXPECT_NEAR(vertex.position.y, 0, 1e-5);
    EXPECT_LE(std::abs(vertex.position.x), 10.0001F);
    EXPECT_LE(std::abs(vertex.position.z), 10.0001F);
  }
  EXPECT_EQ(grid.GetNode().Require<gfx::MeshRenderer>().mesh, grid.mesh);
  // The setting last built is remembered in preSetting.
  EXPECT_EQ(grid.preSetting.size, 20);
}

TEST_F(DebugGridTest, OneCellIsItsFourBorderLinesInTheNamedPlane) {
  DebugGrid& grid = Grid();
  // One cell has two lines each way, so eight vertices, and in the yz plane their x stays 0.
  grid.setting = {.gridSize = 2, .size = 1, .face = DebugGrid::Face::yz};
  grid.ReGrid(grid.mesh);
  const auto& vertices = grid.mesh->Data().vertices;
  ASSERT_EQ(vertices.size(), 8U);
  const auto at = [&](int i) { return vertices[i].position; };
  // The first pair runs along the grid's y, the next along its x, each a side of the 2-unit cell.
  EXPECT_NEAR(glm::distance(at(0), at(1)), 2, 1e-5);
  EXPECT_NEAR(glm::distance(at(2), at(3)), 2, 1e-5);
  for (const gfx::Vertex& vertex : vertices) EXPECT_NEAR(vertex.position.x, 0, 1e-5);
  EXPECT_EQ(grid.preSetting.face, DebugGrid::Face::yz);

  // Each step along the grid adds four vertices, a line along y and then one along x. Index 4 thus
  // begins the second step, whose lines run through the middle of a grid from -1 to 1.
  const auto flat = DebugGrid::GridVertices({.gridSize = 1, .size = 2});
  EXPECT_EQ(flat[4].position, Vec3(0, -1, 0));
  EXPECT_EQ(flat[7].position, Vec3(1, 0, 0));
}

TEST_F(DebugGridTest, AnEditKeepsTheCellsPositiveAndRebuilds) {
  DebugGrid& grid = Grid();
  // A negative cell size and a count of 0 would give no usable grid. They are raised to 0.000001
  // and 1, and OnValidate rebuilds at once, so the mesh has the eight vertices of a single cell.
  grid.setting.gridSize = -3;
  grid.setting.size = 0;
  grid.setting.back = false;
  grid.OnValidate();
  EXPECT_FLOAT_EQ(grid.setting.gridSize, 0.000001F);
  EXPECT_EQ(grid.setting.size, 1);
  EXPECT_EQ(grid.mesh->Data().vertices.size(), 8U);
  // Without a mesh to fill, the rebuild reports failure and does not crash.
  EXPECT_FALSE(grid.ReGrid(nullptr));
}

// The anchors are fractions of the screen, and the box has a 16:9 shape. A width of 2400 at height
// 1080 leaves room for 1920, which is 0.8 of it, so 0.1 is left free on either side. On the tall
// screen the same 240 pixels are left above and below.
TEST(DebugDispSafeAreaRules, TheChildIsTheLargestCentredBoxOfTheScreensShape) {
  using Anchors = DebugDispSafeArea::Anchors;
  EXPECT_EQ(DebugDispSafeArea::ChildAnchors({1080, 1920}, true), (Anchors{{0, 0}, {1, 1}}));
  EXPECT_EQ(DebugDispSafeArea::ChildAnchors({2400, 1080}, false), (Anchors{{0.1F, 0}, {0.9F, 1}}));
  const Anchors tall = DebugDispSafeArea::ChildAnchors({1080, 2400}, true);
  EXPECT_FLOAT_EQ(tall.min.y, 240.0F / 2400);
  EXPECT_FLOAT_EQ(tall.max.x, 1);
}

}  // namespace
