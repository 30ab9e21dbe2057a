/*
 * Exercises the animation widgets frame by frame: a script is compiled into a clip, AEImage turns
 * the clip's time into a mesh, and CguiAECtrl plays named segments of it by callback or by a
 * routine to wait for. The AEImageTest cases share one moving, fading dot, so positions and
 * opacity can be worked out from the time. The last two tests stand apart, one on a curve's mesh
 * and one on a lock that opens a button from a prefab.
 */
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/ui/widget_test.h"
#include "ui/ae/ae_layer_constraint.h"
#include "ui/ae/ae_util.h"
#include "ui/ae/bezier_line.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/clip_script.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace AEAuth3 {
namespace {

using enum CguiAECtrl::AmimeType;

class AEImageTest : public WorldTest {
 protected:
  AEImageTest() {
    // Over two seconds the dot goes from (0, 0) to (200, 100) and fades from 1 to 0, so at one
    // second it is half way and half faded.
    script.layers["Dot"] = {.sprite = MakeShared<ui::Sprite>(gfx::Texture::White()),
                            .size = Vec2(10),
                            .move = {{0, {0, 0}}, {2, {200, 100}}},
                            .opacity = {{0, {1}}, {2, {0}}}};
    node.AddRect().SetSizeDelta(script.size);
    image.SetSourceClip(Compile(script));
  }

  ClipScript script{.segments = {{"START", {0, 0.5F}}, {"LOOP", {0.5F, 1}}}};
  Node& node = Node::Create("AE");
  AEImage& image = node.Add<AEImage>();
  CguiAECtrl& control = node.Add<CguiAECtrl>();
};

TEST_F(AEImageTest, EndsOneFrameAfterItReachesItsBound) {
  image.playLoop = false;
  image.SetPlayInTime(1);
  // The out time lies before the in time, which leaves no span to play: the time rests at 1 and
  // does not fall back to 0.5.
  image.SetPlayOutTime(0.5F);
  ASSERT_TRUE(RunUntil([&] { return image.playTime() == 1; }));
  EXPECT_FALSE(image.end());
  RunFrames();
  EXPECT_TRUE(image.end());
  const int tick = image.updateTick();
  RunFrames(3);
  EXPECT_EQ(image.updateTick(), tick) << "a finished animation costs no evaluation";

  image.playLoop = true;
  image.playSpeed = -1;
  // Played backwards from 0.5, outside the range, a looping image is brought back to 1 and does
  // not count as ended.
  image.SetPlayTime(0.5F);
  RunFrames();
  EXPECT_EQ(image.playTime(), 1);
  EXPECT_FALSE(image.end());
}

// A time set from outside, as a pause on a segment's last frame sets it, shows at once, without a frame played.
TEST_F(AEImageTest, ASetTimeShowsItsFrameAtOnce) {
  const Rect atStart = image.GetMesh().Bounds();
  EXPECT_EQ(atStart, (Rect{-5, -5, 10, 10}));
  image.SetPlayTime(1);
  EXPECT_GT(image.GetMesh().Bounds().x, atStart.x) << "the dot has moved on";
  image.SetPlayTime(0);
  EXPECT_EQ(image.GetMesh().Bounds(), atStart);
}

TEST_F(AEImageTest, LayerEditsBelongToOneImage) {
  AEImage& twin = node.Clone().Require<AEImage>();
  EXPECT_TRUE(image.SetLayerVisible("Dot", false));
  EXPECT_FALSE(image.SetLayerVisible("Nothing", false));
  EXPECT_TRUE(image.GetMesh().vertices.empty());
  EXPECT_EQ(twin.GetMesh().Bounds(), (Rect{-5, -5, 10, 10}));
  // Setting the same clip again is not skipped: it discards the image's own edits, and the hidden
  // dot is back as one quad of four vertices.
  image.SetSourceClip(image.sourceClip());
  EXPECT_EQ(image.GetMesh().vertices.size(), 4);
}

TEST_F(AEImageTest, ACallbackMayStartTheNextSegment) {
  int finished = 0;
  // The script has no END segment, so its times come from here. Of two entries for the same
  // segment the first counts, hence the stop at 1.25 and not at 2.
  control.m_AnimeParam = {{END, 1, 1.25F}, {END, 0, 2}};
  // The inner call happens while START's callback is still running. A control that cleared its
  // callback after calling it would lose END's, and finished would stay 0.
  control.PlayAnimation(START, Unowned([&] { control.PlayAnimation(END, Unowned([&] { ++finished; })); }));
  RunFrames(90);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(image.playTime(), 1.25F);

  control.PlayAnimation(START, Unowned([&] { ++finished; }));
  // The pause holds the callback back without dropping it: thirty frames leave the count at 1, and
  // resuming brings it to 2.
  control.PauseAnimationLastFrame(START);
  RunFrames(30);
  EXPECT_EQ(finished, 1);
  control.ResumeAnimation();
  RunFrames(2);
  EXPECT_EQ(finished, 2);

  control.PlayStartThenLoop();
  RunFrames(90);
  EXPECT_TRUE(control.IsPlaying());
  EXPECT_NEAR(image.playTime(), 0.75F, 0.25F);
}

TEST_F(AEImageTest, WhatIsWaitedForEnds) {
  // Steps the routine once a frame until it is empty. The waits below must end even for a segment
  // that loops, an image without a clip and an inactive node, or a flow waiting on them would
  // hang.
  const auto ends = [&](Routine wait) { return RunUntil([&] { return StepsRoutines::Step(wait), !wait; }, 90); };
  EXPECT_TRUE(ends(control.Play(LOOP)));
  image.SetSourceClip(nullptr);
  EXPECT_TRUE(ends(control.Play(START)));
  node.SetActive(false);
  EXPECT_TRUE(ends(control.Play(START)));
}

TEST_F(AEImageTest, ANodeStandsInForALayer) {
  Node& follower = Node::CreatePanel("Follower", node);
  const auto& group = follower.Add<ui::CanvasGroup>();
  auto& constraint = follower.Add<AELayerConstraint>();
  constraint.player = image;
  constraint.layerName = "Dot";
  // A scale of zero cannot be divided out again, so the follower's place has to come from the
  // layer's local values and not by way of world space.
  node.SetLocalScale(Vec3(0));
  // The 1.0 is a time in the clip, not a share of START, which ends at 0.5. The dot's centre is
  // then at (100, -50) with y upwards, and the follower gets its upper left corner, (95, -45).
  control.PauseAnimation(START, 1.0F);
  RunFrames();
  EXPECT_LT(glm::distance(follower.LocalPosition(), Vec3(95, -45, 0)), 1e-3);
  EXPECT_NEAR(group.alpha, 0.5F, 1e-4);
  // While the constraint is enabled the follower replaces the layer, so the image draws no dot;
  // disabling it, below, gives the dot back.
  EXPECT_TRUE(image.GetMesh().vertices.empty());

  image.SetSourceClip(image.sourceClip());
  RunFrames();
  EXPECT_TRUE(image.GetMesh().vertices.empty()) << "it finds the layer of the new copy";
  constraint.SetEnabled(false);
  EXPECT_FALSE(image.GetMesh().vertices.empty());
}

TEST_F(AEImageTest, AFaultyScriptIsRefused) {
  script.layers["Dot"].parent = "Nothing";
  EXPECT_THROW(Compile(script), Error);
  // The whole layer is replaced, so the missing parent is gone and the second error is due to the
  // scale keys, whose times run backwards.
  script.layers["Dot"] = {.scale = {{1, {0}}, {0, {1}}}};
  EXPECT_THROW(Compile(script), Error);
}

// A compiled clip is kept for as long as its screen, and holds its keys without room to spare.
TEST_F(AEImageTest, AnEasedSpanIsCompiledIntoStraightPiecesWithoutRoomToSpare) {
  script.layers["Dot"].move = {{0, {0, 0}}, {1, {200, 100}, anim::Ease::kInOut}, {2, {0, 0}, anim::Ease::kOut}};
  const Shared<SourceClip> clip = Compile(script);
  const Layer* dot = Util::GetLayer(clip->compositions, "Dot");
  ASSERT_TRUE(dot);
  for (const AnimCurve* curve : {&dot->positionX, &dot->positionY}) {
    EXPECT_GT(curve->keys.size(), 2U);
    EXPECT_EQ(curve->keys.capacity(), curve->keys.size());
  }
}

TEST_F(WorldTest, ABezierLineFollowsItsEnd) {
  auto& line = Node::Create("Line").Add<BezierLine>();
  // With start and control on one node the curve is a straight line along x, so the 20 units of
  // height in the bounds are the line's width alone.
  line.m_start = line.m_controll = Node::Create("Start");
  line.m_end = Node::Create("End");
  line.m_end->SetLocalPosition({80, 0, 0});
  line.SetSamples(2);
  RunFrames();
  EXPECT_EQ(line.GetMesh().Bounds(), (Rect{0, -10, 50, 20}));
  // A single sample gives no stretch to draw, and the mesh is empty.
  line.SetSamples(1);
  EXPECT_TRUE(line.GetMesh().vertices.empty());
}

using MarkLockTest = WidgetTest;

TEST_F(MarkLockTest, OpensOnceWhenItsConditionIsMet) {
  Node& bench = Show("prefab/CguiTestScene");
  auto& button = bench.At<CguiButtonCtrl>("Panel/Button"_path);
  auto& lock = bench.At<MarkLockCtrl>("Panel/Button/Lock"_path);
  int recorded = 0;
  const auto run = [&](bool released, bool met) {
    // The lock keeps these callbacks after run returns, so met is captured by value; recorded
    // belongs to the test and outlives them.
    lock.Setup({.releaseFlag = released,
                .tagetObject = button.GetNode(),
                .updateUserFlagDataCallback = Unowned([&] { ++recorded; }),
                .updateConditionCallback = Unowned([met] { return met; })});
    RunFrames(60);
    return std::tuple(lock.IsActive(), button.ActEnable(), recorded);
  };
  EXPECT_EQ(run(false, false), std::tuple(true, false, 0));
  EXPECT_EQ(run(false, true), std::tuple(false, true, 1));
  // A lock already released hides at once: no second record and, as the cues show, no second
  // sound.
  EXPECT_EQ(run(true, true), std::tuple(false, true, 1));
  EXPECT_EQ(TakeCues(), std::vector<std::string>{"prd_se_scenario_unlock"});
  // Forcing the opening records again although the release flag was set.
  lock.StartAEForce();
  RunFrames(60);
  EXPECT_EQ(recorded, 2);
  EXPECT_FALSE(lock.IsActive());
}

}  // namespace
}  // namespace AEAuth3
