#include "treehouse/edit/edit_touch.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "tests/treehouse/placement_fixture.h"
#include "tests/treehouse/test_flows.h"

namespace treehouse {
namespace {

using Info = ORVFW::Touch::Info;

// A sequence that runs until it is dropped.
Routine Forever() {
  for (;;) co_await std::suspend_always{};
}

class Transitions final : public EditScreen {
 public:
  void Play(Transition transition) override { played.push_back(transition); }
  void SetBtnOk(bool /*ok*/, bool /*view*/) override {}
  void ShowPlacementTools(bool /*rotate*/, bool /*carpetInfo*/) override {}
  void EnableButton(ButtonField /*field*/, bool /*enabled*/) override {}
  void Start(Routine /*routine*/) override {}
  void Perform(ButtonAction action) override { acted.push_back(action); }
  Ref<Node> MakeFurniture(int /*no*/, const FurnitureData& /*kind*/, Vec3 /*pos*/, float /*rot*/) override {
    return nullptr;
  }
  void RebuildRoom() override {}
  // Counts the looks for a switch under a tap, and answers whether one lay there.
  bool FlipSwitch(Vec2 /*tap*/) override {
    ++flipped;
    return switchUnder;
  }
  std::vector<Transition> played;
  std::vector<ButtonAction> acted;
  int flipped = 0;
  bool switchUnder = true;
};

class EditTouchTest : public PlacementTestOf<WorldTest, EditedRoom> {
 protected:
  EditTouchTest() {
    platform::Screen::Current().SetResolution(1280, 720);
    camera.GetNode().SetPosition({0, 1.5F, -3});
    camera.GetNode().SetEuler({20, 0, 0});
    camera.fieldOfView = 50;
    state.modes.Apply(Transition::Top2Edit);
    RunFrames();
  }
  static Info At(Vec2 position, Vec2 delta = {0, 0}) { return {.CurrentPosition = position, .DeltaPosition = delta}; }
  // A whole tap: the finger down, up, and the tap that the touch manager delivers after it.
  void Tap(Vec2 position) {
    touch.OnTouchStart(At(position));
    touch.OnTouchEnd(At(position));
    touch.OnTap(At(position));
  }

  gfx::Camera& camera = Node::Create("Camera").Add<gfx::Camera>();
  TreeHouseState state;
  TestFlows flows{state};
  Transitions screen;
  FurnitureEdit edit{state, room, room, screen};
  EditTouch touch{state, room, room, edit, screen, camera};
};

TEST_F(EditTouchTest, ATouchWhileASequenceRunsNeitherTurnsTheViewNorTaps) {
  flows.Run(Forever());
  touch.OnTouchStart(At({640, 360}));
  touch.OnTouchMove(At({650, 360}, {10, 0}));
  EXPECT_EQ(state.moveView, Vec2(0, 0));
  touch.OnTouchEnd(At({650, 360}));
  touch.OnTap(At({650, 360}));
  EXPECT_EQ(screen.flipped, 0);
  // Once it is over, the next touch behaves normally.
  flows.Clear();
  touch.OnTouchStart(At({640, 360}));
  touch.OnTouchMove(At({650, 360}, {10, -4}));
  EXPECT_EQ(state.moveView, Vec2(10, -4));
  touch.OnTouchEnd(At({650, 360}));
  touch.OnTap(At({650, 360}));
  EXPECT_EQ(screen.flipped, 1);
}

TEST_F(EditTouchTest, TheTapAfterADoubleTapIsSwallowedAndTheOneAfterItCounts) {
  touch.OnTouchStart(At({640, 360}));
  touch.OnDoubleTap(At({640, 360}));
  touch.OnTap(At({640, 360}));
  EXPECT_EQ(screen.flipped, 0);
  Tap({640, 360});
  EXPECT_EQ(screen.flipped, 1);
}

// In the placement a double tap turns the floor piece in hand to the right, as the right turn's button does; a wall
// hanging in hand, or the Edit mode with the piece still down, turns nothing.
TEST_F(EditTouchTest, ADoubleTapInThePlacementTurnsAFloorPieceRight) {
  const struct {
    Category kind;
    bool placing;
    bool turns;
  } cases[] = {{Category::LARGE_FURNITURE, true, true},
               {Category::RUG, true, true},
               {Category::WALL_HANGINGS, true, false},
               {Category::LARGE_FURNITURE, false, false}};
  for (const auto& c : cases) {
    state.modes.Reset();
    state.modes.Apply(Transition::Top2Edit);
    if (c.placing) state.modes.Apply(Transition::Edit2Placement);
    Move(Put(Kind(c.kind, {2, 2, 2}, {1, 0.7F, 1}), {0, 0, 0}, 0, 1), {0, 0, 0});
    screen.acted.clear();
    touch.OnDoubleTap(At({640, 360}));
    EXPECT_EQ(screen.acted, c.turns ? std::vector{ButtonAction::kRotateRight} : std::vector<ButtonAction>{})
        << EnumName(c.kind) << (c.placing ? " in the placement" : " in the edit");
  }
}

TEST_F(EditTouchTest, TwoFingersTurnTheViewOnlyWhenTheyMoveAlike) {
  touch.OnTouchStart2(At({500, 360}), At({780, 360}), 280, 0);
  struct Case {
    Vec2 a, b;
    bool turns;
  };
  for (const Case& c : std::vector<Case>{{{10, 0}, {10, 1}, true},
                                         {{10, 0}, {-10, 0}, false},    // apart: a pinch
                                         {{10, 0}, {40, 0}, false},     // more than 20 pixels a frame apart
                                         {{0.05F, 0}, {10, 0}, false},  // one finger rests
                                         {{10, 0}, {3, 9}, false}}) {   // not parallel
    state.moveView = {0, 0};
    touch.OnTouchMove2(At({500, 360}, c.a), At({780, 360}, c.b), 280, 0);
    EXPECT_EQ(state.moveView != Vec2(0, 0), c.turns) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
  }
}

TEST_F(EditTouchTest, TheWheelNeverZoomsWhileAFingerIsDown) {
  touch.OnTouchStart(At({640, 360}));
  touch.OnWheel(At({640, 360}), 0.1F);
  EXPECT_EQ(state.wheelView, 0);
  touch.OnTouchEnd(At({640, 360}));
  touch.OnWheel(At({640, 360}), 0.1F);
  EXPECT_FLOAT_EQ(state.wheelView, 1);
}

TEST_F(EditTouchTest, InThePlacementADragMovesThePieceAndNeverTheView) {
  const Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {1, 0.7F, 1});
  FurnitureCtrl& piece = Move(Put(table, {0, 0, 0}, 0, 1), {0, 0, 0});
  state.modes.Apply(Transition::Edit2Placement);
  touch.OnTouchStart(At({640, 360}));
  touch.OnTouchMove(At({740, 360}, {100, 0}));
  EXPECT_EQ(state.moveView, Vec2(0, 0));
  ASSERT_TRUE(room.HasTarget());
  // Along the camera's right axis, by fov/5000 units a pixel.
  EXPECT_NEAR(room.movePos.x, 1, 1e-4F);
  EXPECT_NEAR(room.movePos.z, 0, 1e-4F);
  EXPECT_EQ(room.moveNrm, kUp);
  // A switch does not flip while a piece is in hand.
  touch.OnTouchEnd(At({740, 360}));
  touch.OnTap(At({740, 360}));
  EXPECT_EQ(screen.flipped, 0);
  EXPECT_EQ(piece.obj->Position(), Vec3(0));
}

TEST_F(EditTouchTest, ALongPressTakesAPieceUpWhateverTheMoveButtonSays) {
  const Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {1, 0.7F, 1});
  FurnitureCtrl& piece = Put(table, {0, 0, 1}, 150, 3);
  piece.alpha = 1;
  const Vec2 onIt = Vec2(camera.WorldToScreen({0, 0.3F, 1}));
  // With the move button off a tap does not pick; a long press does.
  Tap(onIt);
  EXPECT_EQ(room.furnitureMove, nullptr);
  touch.OnLongTap(At(onIt));
  ASSERT_EQ(room.furnitureMove, &piece);
  EXPECT_EQ(state.isMove, EditMove::kTakenUp);
  EXPECT_EQ(screen.played.back(), Transition::Edit2Placement);
  // 150 degrees: the grid turned by 60 and a quarter turn on it.
  EXPECT_EQ(room.gridRot, 1);
  EXPECT_EQ(room.moveRot, 90);
}

TEST_F(EditTouchTest, ATapOnTheFloorDropsThePieceThereUnlessAnotherPiecesBoardLiesUnderIt) {
  const Shared<FurnitureData> table = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {1, 0.7F, 1});
  Move(Put(table, {0, 0, 0}, 0, 1), {0, 0, 0});
  FurnitureCtrl& other = Put(table, {-1, 0, 1}, 0, 2);
  // The board's collider is on a part of its model, below the board's own node.
  Node& board = Node::Create("board", other.obj);
  Node::Create("part", board).Add<gfx::BoxCollider>().size = {1, 0.05F, 1};
  other.board = board;
  state.modes.Apply(Transition::Edit2Placement);
  room.floorGrid->SetActive(true);
  room.movePos.y = kNoTarget;
  Tap(Vec2(camera.WorldToScreen({1, 0, 1})));
  ASSERT_TRUE(room.HasTarget());
  EXPECT_NEAR(room.movePos.x, 1, 1e-3F);
  EXPECT_NEAR(room.movePos.z, 1, 1e-3F);
  room.movePos.y = kNoTarget;
  Tap(Vec2(camera.WorldToScreen({-1, 0, 1})));
  EXPECT_FALSE(room.HasTarget());
}

// With the eye cameras showing instead of the view camera, a tap only brings the hint, a long press also centres the
// view while the gyroscope turns it, and a double tap leaves; no switch is looked for.
TEST_F(EditTouchTest, InTheStereoViewTheGesturesOnlyHintCentreAndLeave) {
  state.modes.Reset();
  state.modes.Apply(Transition::Top2Camera);
  state.modes.Apply(Transition::Camera2Hide);
  state.eyes.main = camera;
  // No switch lies under the finger; while the view camera shows, the hidden camera mode's buttons come back.
  screen.switchUnder = false;
  Tap({640, 360});
  EXPECT_EQ(screen.acted, std::vector{ButtonAction::kHide2Camera});
  EXPECT_EQ(screen.flipped, 1);
  screen.flipped = 0;
  const GyroMode gyroMode = std::exchange(TreeHouseState::gyroMode, GyroMode::kDevice);
  camera.GetNode().SetActive(false);
  enum class Gesture { kTap, kLongPress, kDoubleTap };
  const struct {
    GyroMode gyroMode;
    Gesture gesture;
    std::vector<ButtonAction> want;
  } cases[] = {
      {GyroMode::kDevice, Gesture::kTap, {ButtonAction::kInfoVR}},
      {GyroMode::kDevice, Gesture::kLongPress, {ButtonAction::kInfoVR, ButtonAction::kResetGyro}},
      {GyroMode::kDrag, Gesture::kLongPress, {ButtonAction::kInfoVR}},
      {GyroMode::kDrag, Gesture::kDoubleTap, {ButtonAction::kEndVR}},
  };
  for (const auto& [mode, gesture, want] : cases) {
    TreeHouseState::gyroMode = mode;
    screen.acted.clear();
    if (gesture == Gesture::kTap) Tap({640, 360});
    if (gesture == Gesture::kLongPress) touch.OnLongTap(At({640, 360}));
    if (gesture == Gesture::kDoubleTap) touch.OnDoubleTap(At({640, 360}));
    EXPECT_EQ(screen.acted, want) << static_cast<int>(mode) << " " << static_cast<int>(gesture);
  }
  EXPECT_EQ(screen.flipped, 0);
  TreeHouseState::gyroMode = gyroMode;
}

}  // namespace
}  // namespace treehouse
