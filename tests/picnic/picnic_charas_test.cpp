// The picnic's friends on a small field: one walks in from beside the viewer to her spot and stays there; with the
// energy used up she walks out to the side and her model is dropped; a slot being edited keeps her. The friends step
// once in each hook of the fade-in as in each frame, and in the records' order, also once a change has sorted them
// again.
#include "picnic/chara/picnic_charas.h"

#include <gtest/gtest.h>

#include "data/chara/chara_pack_data.h"
#include "engine/render/camera.h"
#include "picnic/panels/panel_rules.h"
#include "picnic/scene/picnic_models.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "render/effects/effect_data.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/picnic/picnic_field_test.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace picnic {
namespace {

using ActKey = CharaMotionDefine::ActKey;

class PicnicCharasTest : public PicnicFieldTest {
 protected:
  void SetUp() override {
    MakeField(GameType::Catch, 2, -1);
    Place(*state.charaList[0], 1);
    // The records' routines begin as the scene enters, and their friends come once it has control.
    visit.OnEnableScene();
    ASSERT_TRUE(visit.OnEnableSceneWait());
    visit.OnStartControl();
  }

  // Until every friend stands at her spot.
  void UntilAllStay() {
    ASSERT_TRUE(RunUntil(
        [&] {
          frame.Update();
          return std::ranges::all_of(state.charaList, [](const auto& cc) { return cc->ctrl && cc->mov == Mov::kStay; });
        },
        30 * 40));
  }

  // Until she stands at her spot.
  void UntilStays(const CharaCtrl& cc) {
    ASSERT_TRUE(RunUntil(
        [&] {
          frame.Update();
          return cc.mov == Mov::kStay && cc.ctrl;
        },
        30 * 30));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      frame.Update();
      RunFrames();
    }
  }

  PicnicCharas charas{state};
  // The scene's walks of the part, which step its routines; after the part, so that they go first.
  ScenePartList visit{&charas};
  ScenePartList frame{&charas};
};

TEST_F(PicnicCharasTest, AFriendWalksInFromBesideTheViewerStaysAndWalksOutWhenTheEnergyIsGone) {
  CharaCtrl& cc = *state.charaList[0];
  ASSERT_TRUE(RunUntil([&] {
    frame.Update();
    return static_cast<bool>(cc.ctrl);
  }));
  // She enters at the side point of her place, 2.5 to the left of the view camera.
  EXPECT_EQ(cc.pos.Key(), 50);
  EXPECT_EQ(cc.mov, Mov::kIn);
  const Vec3 entered = cc.hdl->GetNode().Position();
  EXPECT_NEAR(entered.x, -2.5F, 0.1F);
  EXPECT_NEAR(entered.z, -10, 0.1F);

  // Alone at the catch she stands on the anchor, facing along it, and waits with the ball game's motion.
  Step(30 * 20);
  EXPECT_EQ(cc.mov, Mov::kStay);
  const Vec3 at = cc.hdl->GetNode().Position();
  EXPECT_NEAR(at.x, 0, 0.05F);
  EXPECT_NEAR(at.z, 0, 0.05F);
  EXPECT_TRUE(cc.hdl->IsCurrentAnimation(ActKey::PIC_CATCHBALL_WAIT));

  // With the energy used up she walks out.
  state.energy = 0;
  Step();
  EXPECT_EQ(cc.mov, Mov::kOut);
  ASSERT_TRUE(RunUntil(
      [&] {
        frame.Update();
        return !cc.hdl;
      },
      30 * 30));
  EXPECT_EQ(cc.hid, -1);
  EXPECT_EQ(cc.pos.Key(), 0);
}

// The stage taken away while she walks in, as a reload does, she waits where she is; back, it has her at her spot.
TEST_F(PicnicCharasTest, AStageGoneWhileSheWalksInHasHerWaitAndTakeHerSpotOnceItIsBack) {
  CharaCtrl& cc = *state.charaList[0];
  ASSERT_TRUE(RunUntil([&] {
    frame.Update();
    return static_cast<bool>(cc.ctrl);
  }));
  Step(5);
  ASSERT_EQ(cc.mov, Mov::kIn);
  const auto stage = state.stageCtrl;
  state.stageCtrl = nullptr;
  Step(5);
  EXPECT_EQ(cc.mov, Mov::kStay);
  EXPECT_TRUE(cc.hdl->IsCurrentAnimation(ActKey::H_HOM_WAIT0));
  state.stageCtrl = stage;
  Step(30 * 2);
  const Vec3 at = cc.hdl->GetNode().Position();
  EXPECT_NEAR(at.x, 0, 0.05F);
  EXPECT_NEAR(at.z, 0, 0.05F);
  EXPECT_TRUE(cc.hdl->IsCurrentAnimation(ActKey::PIC_CATCHBALL_WAIT));
}

TEST_F(PicnicCharasTest, ASlotBeingEditedKeepsItsFriendAndARefillTurnsALeaverBack) {
  CharaCtrl& cc = *state.charaList[0];
  UntilStays(cc);
  cc.af = 2;  // the panel edits the slot
  Step(10);
  EXPECT_EQ(cc.mov, Mov::kStay);
  cc.af = cc.bf;

  state.energy = 0;
  Step(5);
  EXPECT_EQ(cc.mov, Mov::kOut);
  state.energy = 50;
  Step(2);
  EXPECT_EQ(cc.mov, Mov::kIn);
  EXPECT_TRUE(cc.hdl);
}

// A balloon holder who is looking up at her balloon as the energy runs out watches it to its end before she goes.
TEST_F(PicnicCharasTest, ALeaverLookingUpAtHerBalloonStandsUntilTheLookEnds) {
  CharaCtrl& cc = *state.charaList[0];
  UntilStays(cc);
  Balon& balloon = state.props.balon.emplace_back();
  balloon.eff = MakeShared<EffectData>(Node::Create("Balloon"), std::nullopt, "balloon");
  balloon.no = cc.no;
  cc.hdl->PlayAnimation(ActKey::PIC_BALLOON_LOOK, false, 1, 0, 0);
  const Vec3 before = cc.hdl->GetNode().Position();

  state.energy = 0;
  Step(5);
  ASSERT_EQ(cc.mov, Mov::kOut);
  ASSERT_TRUE(cc.hdl->IsCurrentAnimation(ActKey::PIC_BALLOON_LOOK));
  const Vec3 looking = cc.hdl->GetNode().Position();
  EXPECT_NEAR(looking.x, before.x, 1e-4F);
  EXPECT_NEAR(looking.z, before.z, 1e-4F);

  ASSERT_TRUE(RunUntil(
      [&] {
        Step();
        return !cc.hdl || !cc.hdl->IsCurrentAnimation(ActKey::PIC_BALLOON_LOOK);
      },
      30 * 30));
  Step(30);
  ASSERT_TRUE(cc.hdl);
  EXPECT_GT(glm::length(CharaYaw::Flat(cc.hdl->GetNode().Position() - before)), 0.1F) << "then she walks out";
}

TEST_F(PicnicCharasTest, TwoAtTheCatchFaceEachOtherAcrossTheRing) {
  Place(*state.charaList[1], 2);
  ASSERT_NO_FATAL_FAILURE(UntilAllStay());
  Step(5);
  const Vec3 first = state.charaList[0]->hdl->GetNode().Position();
  const Vec3 second = state.charaList[1]->hdl->GetNode().Position();
  // f + 45 and f - 45 on the ring of 5: dir(45) = (0.707, 0, -0.707).
  EXPECT_NEAR(first.x, 3.536F, 0.05F);
  EXPECT_NEAR(first.z, -3.536F, 0.05F);
  EXPECT_NEAR(second.x, -3.536F, 0.05F);
  EXPECT_NEAR(second.z, -3.536F, 0.05F);
  const float yaw = CharaYaw::Of(state.charaList[0]->hdl->GetNode());
  EXPECT_NEAR(CharaYaw::Delta(yaw, CharaYaw::Facing(first, second)), 0, 1);
}

TEST_F(PicnicCharasTest, AloneOnTheSnowSheRollsTheSnowballAndItGrows) {
  state.gameType = GameType::Snow;
  CharaCtrl& cc = *state.charaList[0];
  ASSERT_TRUE(RunUntil(
      [&] {
        frame.Update();
        return cc.hdl && cc.hdl->IsCurrentAnimation(ActKey::PIC_SNOWROLING_LP);
      },
      30 * 20));
  // An odd count: the one whose hands are free rolls, on the snowball's own seat.
  EXPECT_EQ(cc.pos.Key(), 124);
  const float size = charas.snowBall().snowBallSiz;
  Step(30);
  EXPECT_GT(charas.snowBall().snowBallSpd, 0);
  EXPECT_GT(charas.snowBall().snowBallSiz, size);
  EXPECT_GT(charas.snowBall().snowBallRot, 0);
}

TEST_F(PicnicCharasTest, OnEntryWithEnergyTheLoadedFriendsStandAtTheirSpotsAtOnce) {
  Place(*state.charaList[1], 2);
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::all_of(state.charaList, [](const auto& cc) { return cc->hdl->IsFinishInitialize(); });
  }));
  state.energy = 0;
  charas.StayAtEntry();
  EXPECT_FALSE(state.charaList[0]->ctrl) << "without energy they stay hidden";
  state.energy = 100;
  charas.StayAtEntry();
  for (const Shared<CharaCtrl>& cc : state.charaList) {
    EXPECT_TRUE(cc->ctrl);
    EXPECT_TRUE(cc->hdl->IsModelActive());
    EXPECT_TRUE(cc->pos.In(GameType::Catch));
  }
  Step();
  // The two stand on their spots of the catch's ring, not at the side.
  EXPECT_NEAR(glm::length(CharaYaw::Flat(state.charaList[0]->hdl->GetNode().Position())), 5, 0.05F);
  EXPECT_EQ(state.charaList[0]->mov, Mov::kStay);
}

// The snowball's roller rolls it on by one step in each of the fade-in's hooks, as in each frame: the fade's first
// frame (its start and its first wait) rolls it twice as far as a frame, the start of control as far.
TEST_F(PicnicCharasTest, EachHookOfTheFadeInStepsTheFriendsOnce) {
  state.gameType = GameType::Snow;
  CharaCtrl& cc = *state.charaList[0];
  ASSERT_TRUE(RunUntil(
      [&] {
        frame.Update();
        return cc.hdl && cc.hdl->IsCurrentAnimation(ActKey::PIC_SNOWROLING_LP) &&
               charas.snowBall().snowBallSpd >= snowBallTopSpeed;
      },
      30 * 20));
  const auto rolled = [&](auto hooks) {
    const float before = charas.snowBall().snowBallRot;
    hooks();
    RunFrames();
    return charas.snowBall().snowBallRot - before;
  };
  const float aFrame = rolled([&] { frame.Update(); });
  ASSERT_GT(aFrame, 0);
  EXPECT_NEAR(rolled([&] {
                visit.OnStartSceneFade();
                visit.OnStartSceneFadeWait();
              }),
              2 * aFrame, aFrame / 100);
  EXPECT_NEAR(rolled([&] { visit.OnStartSceneFadeWait(); }), aFrame, aFrame / 100);
  EXPECT_NEAR(rolled([&] { visit.OnStartControl(); }), aFrame, aFrame / 100);
  EXPECT_TRUE(cc.hdl->IsCurrentAnimation(ActKey::PIC_SNOWROLING_LP)) << "the roll went on at its top speed throughout";
}

// Two friends change slots: the confirm keeps each with her record and sorts the records by slot again, and from then
// on the friend of the first slot steps first. When the stage comes back from a reload, each takes the first place of
// the catch that nobody before her in that order holds.
TEST_F(PicnicCharasTest, AfterTheSlotsAreSortedAgainTheFriendOfTheFirstSlotStepsFirst) {
  Place(*state.charaList[1], 2);
  ASSERT_NO_FATAL_FAILURE(UntilAllStay());
  const Shared<CharaCtrl> first = state.charaList[0];
  const Shared<CharaCtrl> second = state.charaList[1];
  ASSERT_EQ(first->pos.Key(), 50);
  ASSERT_EQ(second->pos.Key(), 51);

  // The panel's confirm: slot 1 takes friend 2 and slot 2 friend 1.
  first->af = 2;
  second->af = 1;
  CommitPending(state.charaList);
  KeepModels(state.charaList);
  ASSERT_EQ(state.charaList[0], second);
  ASSERT_EQ(state.charaList[0]->no, 1);
  charas.FollowSlotOrder();

  // The reload: the stage goes, every place is given up, and the stage comes back.
  const auto stage = state.stageCtrl;
  state.stageCtrl = nullptr;
  for (const Shared<CharaCtrl>& cc : state.charaList) cc->pos = {};
  Step(3);
  state.stageCtrl = stage;
  Step();
  EXPECT_EQ(second->pos.Key(), 50) << "the friend of the first slot chooses first";
  EXPECT_EQ(first->pos.Key(), 51);
}

}  // namespace
}  // namespace picnic
