/*
 * Checks how a character model times, blends, places and ends its motions, and how production
 * events start motions on it. RUN serves as the measuring stick: it lasts one second and carries
 * the body one unit along z, so RunTime reads the clip time straight from the pose. Play requests
 * a motion and runs one frame, so the frame counts in the tests come on top of that one.
 * ProductionMotions binds an event handler to the same model, with or without a production clock
 * to follow.
 */
#include "core/animation/ex_animator.h"
#include "engine/scene/engine_path.h"
#include "render/production/auth_chara_data.h"
#include "render/production/motion_event_handler.h"
#include "tests/support/render/puppet_test.h"

namespace {

class CharaMotions : public PuppetTest {
 protected:
  float RunTime() const { return model.GetHaraLocalPos().z; }
  // The signed difference from 0 keeps an angle just below 360 from reading as a large bend.
  float Bend() { return DeltaAngle(0, Bone(model, "j_chest").LocalEuler().x); }
  bool Shows(std::string_view option) {
    return model.GetNode().FindDescendant(EnginePath(fmt::format("j_osg_ch_0001_{}", option)))->IsActiveInHierarchy();
  }
  void Play(ActKey key, bool loop = false, float speed = 1, float fade = 0) {
    model.PlayAnimation(key, loop, speed, fade, fade);
    RunFrames();
  }

  CharaModelHandle& model = Load();
};

TEST_F(CharaMotions, TheClockEndsLoopsAndStretches) {
  Play(ActKey::RUN);
  // The frame inside Play shows time 0, so 28 more show 28/30 s, and the motion counts as ended
  // one frame later.
  RunFrames(28);
  EXPECT_TRUE(model.IsPlaying());
  EXPECT_NEAR(RunTime(), 28 * kFrame, 1e-3);
  RunFrames();
  EXPECT_FALSE(model.IsPlaying());

  // The next motion goes on from the overrun.
  RunFrames(5);
  // With -2 the one-second clip takes two seconds. After 30 frames the motion time is 1 and the
  // clip stands at 0.5. Another 45 frames make 2.5 s, which is 0.5 s into the second pass and so
  // 0.25 s into the clip.
  Play(ActKey::RUN, true, -2);
  RunFrames(29);
  EXPECT_NEAR(model.GetMotionTime(), 1, 1e-3);
  EXPECT_NEAR(RunTime(), 0.5F, 1e-3);
  RunFrames(45);
  EXPECT_TRUE(model.IsPlaying());
  EXPECT_NEAR(model.GetAnimationTime(), 0.25F, 1e-3);
  EXPECT_EQ(model.GetAnimationTime("STAND_BY"), 0);

  // Frame 6 counts at the stretched pace: 0.2 s of the motion is 0.1 s of the clip.
  model.SetMotionFrame(6);
  RunFrames();
  EXPECT_NEAR(RunTime(), 0.1F, 1e-3);
  Play(ActKey::SORROW);
  EXPECT_FALSE(model.IsPlaying());
}

TEST_F(CharaMotions, AnAwaitedMotionEndsAtItsEndWhenReplacedOrWhenHidden) {
  RoutineHost host;
  const RoutineHandle run = host.Start(model.PlayToEnd(ActKey::RUN));
  RunFrames(20);
  EXPECT_TRUE(run);
  RunFrames(15);
  EXPECT_FALSE(run);

  const RoutineHandle replaced = host.Start(model.PlayToEnd(ActKey::RUN));
  RunFrames(3);
  model.PlayAnimation(ActKey::STAND_BY, true);
  // The routine notices the replacement only when it next gets a frame.
  EXPECT_TRUE(replaced);
  RunFrames();
  EXPECT_FALSE(replaced);
  EXPECT_FALSE(host.Start(model.MotionEnded())) << "a loop never ends by itself";

  const RoutineHandle hidden = host.Start(model.PlayToEnd(ActKey::RUN));
  RunFrames(3);
  model.GetNode().SetActive(false);
  RunFrames();
  EXPECT_FALSE(hidden);
}

TEST_F(CharaMotions, GoesOnAfterItsNodeWasHidden) {
  Play(ActKey::RUN, true);
  model.GetNode().SetActive(false);
  // Hidden frames do not count: the six after the node is shown again give 0.2 s.
  RunFrames(3);
  model.GetNode().SetActive(true);
  RunFrames(6);
  EXPECT_NEAR(RunTime(), 0.2F, 1e-3);
}

TEST_F(CharaMotions, APlaceBelongsToTheRequestBeforeIt) {
  model.SetRotation(45);
  Play(ActKey::STAND_BY);
  // Starting a motion resets the turn made before it, while a place set after the request survives
  // its first frame.
  EXPECT_EQ(model.GetNode().LocalEuler().y, 0);
  model.PlayAnimation(ActKey::STAND_BY);
  model.SetRotation(-90);
  model.SetPosition({1, 0, 2});
  RunFrames();
  EXPECT_NEAR(model.GetNode().LocalEuler().y, 270, 1e-3);
  EXPECT_EQ(model.GetNode().LocalPosition(), Vec3(1, 0, 2));
}

TEST_F(CharaMotions, ALongSkirtTakesItsVariantUnderTheSameName) {
  CharaModelHandle& lady = Load({"ch_0001_a", true, false});
  lady.PlayAnimation(ActKey::PVP_ENTRY);
  RunFrames();
  // The clip differs, but callers still compare and read back the key they asked for.
  EXPECT_EQ(lady.GetEnableAnimationList()[0]->Current()->Name(), "PVP_ENTRY_LONG");
  EXPECT_TRUE(lady.IsCurrentAnimation(ActKey::PVP_ENTRY));
  EXPECT_EQ(lady.GetCurrentAnimation(), ActKey::PVP_ENTRY);
}

TEST_F(CharaMotions, ACrossFadeIsLinearAlsoOnBonesThatTheNewMotionLeavesAlone) {
  Play(ActKey::JUMP_IN);
  Play(ActKey::STAND_BY, true, 1, 1);
  RunFrames(6);
  // A shorter fade leaves the running one as it is.
  Play(ActKey::RUN, true, 1, 0.1F);
  // The one-second fade has now run 1 + 6 + 1 + 7 = 15 frames, so half of the jump's bend is left.
  // Had RUN's 0.1 s fade taken over, the bend would be gone already.
  RunFrames(7);
  EXPECT_NEAR(Bend(), 30, 1);
  RunFrames(16);
  EXPECT_NEAR(Bend(), 0, 0.01F);

  // GACHA_LP cuts in even when a fade is asked for, and a negative fade cuts with any motion tried
  // here. Both also drop the fade that is still running.
  for (const auto& [key, fade] : {std::pair(ActKey::GACHA_LP, 1.0F), std::pair(ActKey::RUN, -1.0F)}) {
    Play(ActKey::JUMP_IN, false, 1, -1);
    Play(ActKey::STAND_BY, true, 1, 1);
    Play(key, true, 1, fade);
    EXPECT_NEAR(Bend(), 0, 0.01F);
  }
}

// A character that is put down elsewhere as its motion changes does not slide there from its last pose.
TEST_F(CharaMotions, TheBodyFadesIntoTheNextMotionUnlessTheCharacterIsPutDownElsewhere) {
  for (const bool putDown : {false, true}) {
    Play(ActKey::RUN, true);
    RunFrames(14);
    const float ran = RunTime();
    ASSERT_GT(ran, 0.3F);
    // The last argument fades the body's place apart from the bones, which switch at once here.
    model.PlayAnimation(ActKey::STAND_BY, true, 1, 0, 1);
    if (putDown) model.SetPosition({2, 0, 0});
    RunFrames();
    // A second's fade: a thirtieth of the way in the first frame.
    EXPECT_NEAR(RunTime(), putDown ? 0 : ran * 29 / 30, 0.01F) << putDown;
    RunFrames(3);
    EXPECT_NEAR(RunTime(), putDown ? 0 : ran * 26 / 30, 0.01F) << putDown;
  }
}

TEST_F(CharaMotions, EarsTailAndRootFollowTheMotion) {
  Play(ActKey::ATTACK1);
  // The ears swap partway through the attack, between these two checks, and the next motion puts
  // the first pair back.
  RunFrames(9);
  EXPECT_TRUE(Shows("a_ear") && !Shows("x_ear"));
  RunFrames(2);
  EXPECT_TRUE(!Shows("a_ear") && Shows("x_ear"));
  Play(ActKey::MYR_SLEEP_1);
  EXPECT_TRUE(Shows("a_ear") && !Shows("a_tail"));
  EXPECT_FLOAT_EQ(model.GetHaraPos().y, 1.25F);
  Play(ActKey::H_ITEM_BED_LP);
  EXPECT_FLOAT_EQ(model.GetHaraPos().y, 1);
}

TEST(MotionEvents, AreParsed) {
  const auto parse = [](const char* text) { return MotionEventHandler::AnimeEventParse({.argument = text}); };
  // The index becomes zero-based, frames become seconds (15 / 30 = 0.5), and sp is a divisor, so
  // sp2 gives half speed.
  const auto own = parse("CHARA_2_A__WAVE___s15__e30__sp2");
  EXPECT_EQ(std::tie(own.charaIndex, own.motion, own.speed, own.loop), std::tuple(1, "AUTH_WAVE_", 0.5F, false));
  EXPECT_FLOAT_EQ(own.start, 0.5F);
  EXPECT_FLOAT_EQ(own.end, 1);
  // KEYTYPELP_ makes a loop of the plain key without the AUTH_ prefix; an empty end reads as -1
  // and a missing sp as speed 1.
  const auto loop = parse("CHARA_1_A__KEYTYPELP_RUN__s0__e");
  EXPECT_EQ(std::tie(loop.motion, loop.end, loop.speed, loop.loop), std::tuple("RUN", -1.0F, 1.0F, true));
  for (const char* text : {"", "CHARA_1", "CHARA__RUN__s0__e1", "CHARA_1__RUN__s0__e1__sp0"}) {
    EXPECT_ANY_THROW(parse(text)) << text;
  }
}

class ProductionMotions : public CharaMotions {
 protected:
  ProductionMotions() {
    handler.charaModelList = {Share(AuthCharaData())};
    handler.charaModelList[0]->charaModelHandle = model;
  }

  anim::ClipState& StartProduction(float seconds) {
    // The handler follows this state's time, so changing the returned state's speed slows or halts
    // the motions it has fired.
    auto& animator = handler.GetNode().Add<anim::Animator>();
    handler.animeState = animator.AddState("Custom", MakeShared<anim::Clip>(anim::ClipData{.length = seconds}));
    return animator.Play("Custom");
  }
  void Fire(const std::string& motion) { handler.AuthMotPlay({.argument = "CHARA_1_A__KEYTYPE_" + motion}); }

  MotionEventHandler& handler = Node::Create("Production").Add<MotionEventHandler>();
};

TEST_F(ProductionMotions, KeepInStepWithTheProduction) {
  anim::ClipState& production = StartProduction(10);
  RunFrames(2);
  Fire("RUN__s0__e15__sp2");
  // The motion joins at the production's time: two frames at half speed are one frame of the
  // motion. Ten frames later it is 12 / 2 = 6 frames, or 0.2 s.
  EXPECT_NEAR(model.GetMotionTime(), kFrame, 1e-4);
  RunFrames(10);
  EXPECT_NEAR(RunTime(), 0.2F, 1e-3);
  production.speed = 0;
  RunFrames(5);
  EXPECT_NEAR(RunTime(), 0.2F, 1e-3);
  production.speed = 1;
  // By now 52 production frames would give 26 frames of the motion, but it holds at its end, frame
  // 15.
  RunFrames(40);
  EXPECT_NEAR(RunTime(), 0.5F, 1e-3);
}

TEST_F(ProductionMotions, StopAtTheirEndWithoutAProductionClock) {
  Fire("RUN__s0__e15");
  RunFrames(25);
  EXPECT_NEAR(RunTime(), 0.5F, 1e-3);
  EXPECT_FALSE(model.IsPlaying());
}

TEST_F(ProductionMotions, TheGachaEntranceOutlastsTheProductionAndThenLoops) {
  StartProduction(0.2F);
  Fire("GACHA_ST__s0__e0");
  // The production is over after six frames, yet the entrance plays on by its own length before
  // the loop takes over.
  RunFrames(25);
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::GACHA_ST));
  RunFrames(10);
  EXPECT_TRUE(model.IsCurrentAnimation(ActKey::GACHA_LP) && model.IsLoopAnimation());
}

}  // namespace
