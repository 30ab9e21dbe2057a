/*
 * Drives the widget that shows a character inside the UI, from loading and motions to touches and
 * the size of its texture. Setup loads in the background, so the tests wait in Settle until
 * FinishedSetup before they look at the model. As RUN moves the body one unit a second, the
 * pelvis's z tells how far a motion has come. Hiding the widget drops its listeners and queued
 * motions, and destroying it also ends what is still running and releases the assets.
 */
#include "render/render_texture/render_texture_chara.h"

#include "core/screen/safe_area_scaler.h"
#include "core/touch/touch_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "tests/support/render/puppet_test.h"

namespace {

class CharaPicture : public PuppetTest {
 protected:
  // The test figure counts as 1.8 m tall.
  static inline const Vec2 kFace{640, 690};
  static inline const Vec2 kBody{640, 200};
  static inline const Vec2 kBeside{300, 200};

  // The touch manager has to exist for Tap to reach the widget, which sits in a panel under a
  // canvas as on a real screen.
  static Node& MakePanel() {
    Node::Create("Touch").Add<ORVFW::Touch::Manager>();
    Node& canvas = Node::CreatePanel("Canvas");
    canvas.Add<ui::Canvas>();
    Node& panel = Node::CreatePanel("Panel", canvas);
    panel.Add<SafeAreaScaler>();
    return panel;
  }

  CharaModelHandle& Model() { return widget.GetChara().Require<CharaModelHandle>(); }
  ActKey Motion() { return Model().GetCurrentAnimation(); }
  void Settle() {
    // A failed assertion leaves only this helper, so a test goes on after a set-up that timed out.
    ASSERT_TRUE(RunUntil([this] { return widget.FinishedSetup; }));
  }
  void Poke(Vec2 point) {
    // The frame after the tap lets the widget answer before the motion is read.
    Tap(point);
    RunFrames();
  }

  RenderTextureChara& widget = RenderTextureChara::Create(MakePanel());
};

TEST_F(CharaPicture, ReloadsOnlyForAnotherCharacterOrCostume) {
  // The second call must not lose the first one's load.
  widget.Setup(1, 1, ActKey::STAND_BY);
  int finished = 0;
  widget.Setup(1, 1, ActKey::RUN, 0, false, false, Unowned([&] { ++finished; }));
  Settle();
  // The reference empties when its node is destroyed, which tells a reused model from a reloaded
  // one.
  const Ref<Node> pelvis = Model().GetNodeTransform("pelvis");
  EXPECT_EQ(pelvis->Layer(), GameLayer::kUIRenderChara + 1);
  // RUN takes 30 frames, so its callback has come by now, and only once.
  RunFrames(40);
  EXPECT_EQ(finished, 1);

  widget.Setup(1, 1, ActKey::RUN);
  // The same character in the same costume needs no load, so the set-up stays finished without a
  // frame passing.
  EXPECT_TRUE(widget.FinishedSetup);
  widget.Setup(1, 1, ActKey::JUMP_IN);
  Settle();
  EXPECT_TRUE(pelvis && widget.IsCurrentAnimation(ActKey::JUMP_IN));
  // The fourth argument is the costume: 1 loads ch_0001_b and destroys the model of ch_0001_a.
  widget.Setup(1, 1, ActKey::JUMP_IN, 1);
  Settle();
  EXPECT_TRUE(!pelvis && Model().modelName == "ch_0001_b");
}

// A picture that joins a motion partway, as the gacha's and the production's do, plays it on from there.
TEST_F(CharaPicture, AMotionJoinedPartwayPlaysOnFromThere) {
  widget.Setup(1, 0, ActKey::RUN, 0, false, false, nullptr, false, nullptr, 0.5F);
  Settle();
  const Node& pelvis = *Model().GetNodeTransform("pelvis");
  // The place is read instead of assumed, since a few frames may pass before Settle returns; the
  // speed check then starts from it.
  const float joined = pelvis.LocalPosition().z;
  EXPECT_NEAR(joined, 0.5F, 0.1F);
  RunFrames(6);
  EXPECT_NEAR(pelvis.LocalPosition().z - joined, 6 * kFrame, 0.02F) << "at the motion's own speed";
}

// The dress-up mirror stops the change's motion as it sets her up in the new costume, and starts it once its wipe
// has played: a stop while the model loads holds the motion at its start, and a set-up after it moves again.
TEST_F(CharaPicture, AMotionStoppedWhileItLoadsWaitsAtItsStartUntilRestarted) {
  widget.Setup(1, 0, ActKey::RUN, 0, false, false);
  widget.StopAnimation();
  Settle();
  RunFrames(10);
  const Node& pelvis = *Model().GetNodeTransform("pelvis");
  EXPECT_NEAR(pelvis.LocalPosition().z, 0, 1e-3) << "the motion ran while stopped";
  widget.RestartAnimation();
  RunFrames(6);
  EXPECT_NEAR(pelvis.LocalPosition().z, 6 * kFrame, 0.02F);

  widget.StopAnimation();
  // The stop belongs to the set-up before it, so this one moves without RestartAnimation.
  widget.Setup(1, 0, ActKey::RUN, 1, false, false);
  Settle();
  RunFrames(6);
  EXPECT_NEAR(Model().GetNodeTransform("pelvis")->LocalPosition().z, 6 * kFrame, 0.02F) << "a new set-up moves";
}

TEST_F(CharaPicture, ItsSetUpAndItsMotionsCanBeAwaited) {
  RoutineHost host;
  // Without a model the routine ends at once instead of waiting for one.
  EXPECT_FALSE(host.Start(widget.PlayToEnd(ActKey::RUN))) << "nothing plays before the set-up";
  widget.Setup(1, 1, ActKey::STAND_BY);
  const RoutineHandle setup = host.Start(widget.SetupFinished());
  EXPECT_TRUE(setup);
  ASSERT_TRUE(RunUntil([&] { return !setup; }));
  EXPECT_TRUE(widget.FinishedSetup);

  const RoutineHandle run = host.Start(widget.PlayToEnd(ActKey::RUN));
  // RUN's 30 frames lie between the two checks, at 20 and at 35.
  RunFrames(20);
  EXPECT_TRUE(run);
  EXPECT_TRUE(widget.IsCurrentAnimation(ActKey::RUN));
  RunFrames(15);
  EXPECT_FALSE(run);
}

TEST_F(CharaPicture, LeftAloneItFallsAsleepAndTouchesWakeIt) {
  widget.SetupEnableTouch(1, 0);
  Settle();
  int heard = 0;
  widget.AddOnTouchCharaModelListener(Unowned([&] { ++heard; }), Unowned([&] { ++heard; }));
  std::vector<ActKey> seen;
  // In 33 seconds without a touch she goes through the whole sequence. Only changes are noted, so
  // a motion that lasts many frames appears once.
  for (int frame = 0; frame < 33 * 30; ++frame, RunFrames()) {
    if (seen.empty() || seen.back() != Motion()) seen.push_back(Motion());
  }
  constexpr ActKey kIdle = ActKey::SCENARIO_STAND_BY;
  EXPECT_THAT(
      seen, testing::ElementsAre(ActKey::S_IN, kIdle, ActKey::S_WAIT1, kIdle, ActKey::S_WAIT2, kIdle, ActKey::S_WAIT3));

  // The order matters: a tap beside her leaves her asleep, the first touch on her wakes her
  // whatever it hits, and only later ones get the answer for body or face. Each answer cuts off
  // the motion before it.
  const std::pair<Vec2, ActKey> taps[] = {
      {kBeside, ActKey::S_WAIT3}, {kFace, ActKey::S_WAKEUP}, {kBody, ActKey::S_BODY}, {kFace, ActKey::S_FACETOUCH}};
  for (const auto& [point, answer] : taps) {
    Poke(point);
    EXPECT_EQ(Motion(), answer);
  }
  // With reactions on, the widget keeps touches to itself.
  EXPECT_EQ(heard, 0);
}

TEST_F(CharaPicture, WithoutReactionsListenersHearTouchesUntilItIsHidden) {
  widget.Setup(1, 0, ActKey::STAND_BY, 0, false, true, nullptr, false, nullptr, 0, nullptr, false, true);
  Settle();
  std::string heard;
  widget.AddOnTouchCharaModelListener(Unowned([&] { heard += "face "; }), Unowned([&] { heard += "body "; }));
  Poke(kBody);
  Poke(kFace);
  // Hiding removes the listeners for good, so the last tap adds nothing to what was heard.
  widget.GetNode().SetActive(false);
  widget.GetNode().SetActive(true);
  Poke(kFace);
  EXPECT_EQ(heard, "body face ");
  EXPECT_EQ(Motion(), ActKey::STAND_BY);
}

TEST_F(CharaPicture, InterruptionsQueueOverwriteAndEndWithTheWidget) {
  widget.SetupEnableTouch(1, 0);
  Settle();
  widget.SetupInterruptMotion({ActKey::RUN});
  widget.SetupInterruptMotion({ActKey::JUMP_IN});
  RunFrames(5);
  // A touch does not break into an interruption.
  Poke(kBody);
  EXPECT_EQ(Motion(), ActKey::RUN);
  widget.SetupInterruptMotion({ActKey::ATTACK1}, true);
  // The queued JUMP_IN still gets its turn before ATTACK1, and the idle motion returns once the
  // queue is empty. The 35 frames leave room for a motion of one second.
  for (const ActKey next : {ActKey::JUMP_IN, ActKey::ATTACK1, ActKey::SCENARIO_STAND_BY}) {
    EXPECT_TRUE(RunUntil([&] { return Motion() == next; }, 35)) << EnumName(next);
  }

  widget.SetupInterruptMotion({ActKey::RUN});
  RunFrames(2);
  widget.GetNode().SetActive(false);
  widget.GetNode().SetActive(true);
  // Showing the widget again starts over with the entrance; the interrupted RUN is not resumed.
  EXPECT_EQ(Motion(), ActKey::S_IN);

  widget.SetupInterruptMotion({ActKey::RUN});
  widget.DispQuillpodEyeEffect(true, 7);
  const Ref<Node> chara = widget.GetChara();
  // The widget is destroyed only once the effect hangs on the character, with a motion still
  // queued, so both have to be cleaned up.
  ASSERT_TRUE(RunUntil([&] { return chara->FindDescendant(EnginePath(kBlackEye + "(Clone)")); }, 20));
  widget.GetNode().Destroy();
  RunFrames(60);
  EXPECT_FALSE(chara);
  EXPECT_FALSE(AssetManager::IsLoadFinishAssetData("Effects/info/" + kBlackEye));
}

TEST_F(CharaPicture, DrawsAsManyPixelsAsItCoversOnTheScreenOnceAZoomHasRested) {
  widget.SetupRenderTexture(800, 600);
  const auto pixels = [&] { return widget.GetNode().At<ui::RawImage>("Texture"_path).GetTexture()->Size(); };
  RunFrames(2);
  EXPECT_EQ(pixels(), Vec2Int(800, 600)) << "at the scale of its canvas";
  // As a window that closes zooms out: the picture keeps its pixels while the scale changes in every frame.
  Node& panel = *widget.GetNode().Parent();
  for (const float scale : {0.9F, 0.8F, 0.7F}) {
    panel.SetLocalScale({scale, scale, 1});
    RunFrames(1);
    EXPECT_EQ(pixels(), Vec2Int(800, 600)) << scale;
  }
  // A frame without a change of scale counts as rest: 800 x 0.7 = 560 and 600 x 0.7 = 420.
  RunFrames(1);
  EXPECT_EQ(pixels(), Vec2Int(560, 420)) << "once it has rested";
  // A quarter would be 200 by 150 pixels, which is doubled to 400 by 300. The first of the two
  // frames sees the change, the second the rest.
  panel.SetLocalScale({0.25F, 0.25F, 1});
  RunFrames(2);
  EXPECT_EQ(pixels(), Vec2Int(400, 300)) << "shrunk to less than half, at twice the pixels";
  panel.SetLocalScale({2, 2, 1});
  RunFrames(2);
  EXPECT_EQ(pixels(), Vec2Int(800, 600)) << "never more than its own size";
}

}  // namespace
