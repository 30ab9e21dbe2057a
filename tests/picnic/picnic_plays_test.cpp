// The plays' props on a small field, with the friends' routines: the catch's ball lies below the ground for one
// friend alone and goes back and forth between two, held at the thrower's wrist through her throw; the train waits
// until every placed friend has taken her car, then calls and sets off with its ropes between the cars.
#include "picnic/plays/picnic_plays.h"

#include <gtest/gtest.h>

#include "data/chara/chara_pack_data.h"
#include "engine/render/camera.h"
#include "picnic/chara/picnic_charas.h"
#include "picnic/plays/flight_rules.h"
#include "picnic/scene/picnic_effect_names.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "render/effects/effect_manager.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/picnic/picnic_field_test.h"
#include "tests/support/assets/served_assets.h"

namespace picnic {
namespace {

using ActKey = CharaMotionDefine::ActKey;

class PicnicPlaysTest : public PicnicFieldTest {
 protected:
  void SetUp() override {
    MakeField(GameType::Catch, 3, 0);
    Node::Create("Effects").Add<EffectManager>();
    state.energy = 1000;
    for (const std::string& name :
         {ruberEffName + "_a", train1EffName, train2EffName, trWhistleEffName, trNoteEffName}) {
      EffectManager::ReqLoadEffect(name, AssetManager::OWNER::PicnicStage);
      ASSERT_TRUE(RunUntil([&] { return EffectManager::IsLoadFinishEffect(name); }));
    }
    state.props.catchName = ruberEffName + "_a";
    visit.OnEnableScene();
    ASSERT_TRUE(visit.OnEnableSceneWait());
    visit.OnStartControl();
  }

  // One frame as the scene runs it: the records, the plays, the world's frame, the late pins.
  void Frame() {
    walk.Update();
    RunFrames();
    plays.LateUpdate();
  }
  [[nodiscard]] bool FrameUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  Node& Ball() const { return *state.props.catchEff->effectObject; }

  PicnicCharas charas{state};
  PicnicPlays plays{state};
  // The scene's walks of the two; after the parts, so that they go first.
  ScenePartList visit{&charas};
  ScenePartList walk{&charas, &plays};
};

TEST_F(PicnicPlaysTest, AloneAtTheCatchTheBallLiesBelowTheGroundAndNobodyThrows) {
  state.gameType = GameType::Catch;
  CharaCtrl& cc = *state.charaList[0];
  Place(cc, 1);
  bool threw = false;
  for (int i = 0; i < 30 * 20; ++i) {
    Frame();
    threw = threw || cc.hdl->IsCurrentAnimation(ActKey::PIC_CATCHBALL_THROW);
  }
  ASSERT_TRUE(state.props.catchEff);
  EXPECT_EQ(cc.mov, Mov::kStay);
  EXPECT_FALSE(threw);
  EXPECT_EQ(state.props.catchEffNo, -1);
  EXPECT_NEAR(Ball().LocalPosition().y, kBelowGround, 1e-4F);
}

TEST_F(PicnicPlaysTest, TwoPlayCatchTheThrowerHoldsTheBallAtHerWristAndSendsItToTheOther) {
  state.gameType = GameType::Catch;
  Place(*state.charaList[0], 1);
  Place(*state.charaList[1], 2);
  const auto holding = [&] { return static_cast<bool>(state.props.catchEffBone); };
  ASSERT_TRUE(FrameUntil(holding, 30 * 60));
  const Shared<CharaCtrl> thrower = *std::ranges::find_if(state.charaList, [](const auto& cc) {
    return cc->hdl && cc->hdl->IsCurrentAnimation(ActKey::PIC_CATCHBALL_THROW);
  });
  const Shared<CharaCtrl> other = thrower == state.charaList[0] ? state.charaList[1] : state.charaList[0];
  // Her throw chose the other as the next receiver.
  EXPECT_EQ(state.props.catchEffReq, other->pos.Key());
  Frame();
  ASSERT_TRUE(holding());
  const Vec3 wrist = state.props.catchEffBone->TransformPoint({-0.06F, 0, 0.08F});
  EXPECT_NEAR(glm::length(Ball().Position() - wrist), 0, 1e-3F);
  // She lets it go, high toward the other.
  ASSERT_TRUE(FrameUntil([&] { return state.props.catchEffNo == other->pos.Key() && !holding(); }, 30 * 10));
  float top = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    top = std::max(top, Ball().LocalPosition().y);
  }
  EXPECT_GT(top, 3);
  // And the other throws it back in her turn.
  ASSERT_TRUE(FrameUntil([&] { return other->hdl->IsCurrentAnimation(ActKey::PIC_CATCHBALL_THROW); }, 30 * 10));
}

TEST_F(PicnicPlaysTest, TheTrainWaitsForEveryCarThenCallsAndSetsOffWithItsRopes) {
  state.gameType = GameType::Train;
  Place(*state.charaList[0], 1);
  Place(*state.charaList[1], 2);
  // While one still walks to her car there is no train.
  ASSERT_TRUE(FrameUntil([&] { return state.charaList[0]->ctrl && state.charaList[1]->ctrl; }, 30 * 5));
  Frame();
  EXPECT_TRUE(state.props.trainChr.empty());
  EXPECT_EQ(state.props.trainSpd, 0);
  ASSERT_TRUE(FrameUntil([&] { return state.props.trainChr.size() == 2; }, 30 * 40));
  // The front car is the first place of the train; she calls, a note rises, and the cars start.
  EXPECT_EQ(state.props.trainChr.front()->pos.Key(), 100);
  ASSERT_TRUE(FrameUntil([&] { return state.props.trainStep == TrainStep::kCalling; }, 30 * 5));
  EXPECT_FALSE(state.props.trNote.empty());
  ASSERT_TRUE(FrameUntil([&] { return state.props.trainSpd > 1.1F; }, 30 * 20));
  EXPECT_GT(state.props.trainDist, trainDistMin);
  const float rot = state.props.trainRot;
  Frame();
  EXPECT_NE(state.props.trainRot, rot);
  // A third friend placed stops the train until she too has her car.
  Place(*state.charaList[2], 3);
  Frame();
  EXPECT_TRUE(state.props.trainChr.empty());
  EXPECT_EQ(state.props.trainSpd, 0);
}

// The front car's call raises its note over her head once its moment comes, and the two bars that end the rope are
// held by the front car facing ahead and by the last car facing back.
TEST_F(PicnicPlaysTest, TheCallsNoteWaitsItsMomentAndTheLastCarHoldsItsBarFacingBack) {
  state.gameType = GameType::Train;
  Place(*state.charaList[0], 1);
  Place(*state.charaList[1], 2);
  ASSERT_TRUE(FrameUntil([&] { return state.props.trainStep == TrainStep::kCalling; }, 30 * 60));
  ASSERT_EQ(state.props.trNote.size(), 1U);
  const Shared<CharaCtrl> caller = state.props.trNote.front().chr;
  ASSERT_TRUE(caller);
  EXPECT_FALSE(state.props.trNote.front().eff);
  Frame();
  EXPECT_FALSE(state.props.trNote.front().eff);
  ASSERT_TRUE(FrameUntil([&] { return !state.props.trNote.empty() && state.props.trNote.front().eff; }, 30 * 2));
  EXPECT_NEAR(
      glm::distance(state.props.trNote.front().eff->effectObject->Position(), caller->hdl->GetNodePos("j_head")), 0,
      1e-3F);

  ASSERT_TRUE(FrameUntil([&] { return state.props.trainSpd > 1.1F; }, 30 * 20));
  Frame();
  std::vector<Ref<Node>> bars;
  for (const Ref<Node>& node : state.field->Subtree(Search::kActive)) {
    if (node->Name().starts_with(train1EffName)) bars.push_back(node);
  }
  ASSERT_EQ(bars.size(), 2U);
  for (const Ref<Node>& bar : bars) {
    const auto nearest = std::ranges::min_element(state.props.trainChr, {}, [&](const Shared<CharaCtrl>& car) {
      return glm::distance(car->hdl->GetNode().Position(), bar->Position());
    });
    const bool front = *nearest == state.props.trainChr.front();
    const float turned = CharaYaw::Delta(CharaYaw::Of((*nearest)->hdl->GetNode()), CharaYaw::Of(*bar));
    EXPECT_NEAR(std::abs(turned), front ? 0 : 180, 1) << (front ? "front" : "last");
  }
}

// On a stage with a launch point the small fireworks burst there, as large as the point and turned as it is.
TEST_F(PicnicPlaysTest, AFireworkBurstsAtTheStagesLaunchPoint) {
  std::vector<std::string> names(fwSmlEffName.begin(), fwSmlEffName.end());
  names.push_back(sheetEffName);
  for (const std::string& name : names) {
    EffectManager::ReqLoadEffect(name, AssetManager::OWNER::PicnicStage);
    ASSERT_TRUE(RunUntil([&] { return EffectManager::IsLoadFinishEffect(name); }));
  }
  Node& launch = Node::Create("pos_fireworks", *state.field);
  launch.SetPosition({4, 12, 30});
  launch.SetEuler({0, 30, 0});
  launch.SetLocalScale(Vec3(2));
  state.fwPos = launch;
  Place(*state.charaList[0], 1);
  const auto burst = [&]() -> Ref<Node> {
    for (const Ref<Node>& node : state.field->Subtree(Search::kActive)) {
      if (node->Name().starts_with("Ef_stage_surface_fws_")) return node;
    }
    return nullptr;
  };
  ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(burst()); }, 30 * 5));
  const Ref<Node> firework = burst();
  EXPECT_NEAR(glm::distance(firework->Position(), launch.Position()), 0, 1e-4F);
  EXPECT_NEAR(CharaYaw::Of(*firework), 30, 1e-3F);
  EXPECT_NEAR(firework->LocalScale().x, 2, 1e-5F);
}

TEST_F(PicnicPlaysTest, TheCatchersEyesFollowTheBallWhileItIsInTheAir) {
  state.gameType = GameType::Catch;
  Place(*state.charaList[0], 1);
  Place(*state.charaList[1], 2);
  ASSERT_TRUE(FrameUntil([&] { return state.props.catchEff && Ball().LocalPosition().y > 2; }, 30 * 60));
  for (const Shared<CharaCtrl>& cc : {state.charaList[0], state.charaList[1]}) {
    EXPECT_EQ(cc->hdl->headFollowObj, state.props.catchEff->effectObject);
    EXPECT_EQ(cc->hdl->eyeFollowObj, state.props.catchEff->effectObject);
  }
}

TEST_F(PicnicPlaysTest, TheHopperStopsHerHopsAtFrame260CheersAndMakesWay) {
  state.gameType = GameType::Kenpa;
  state.props.kenpaName = ringEffName + "_g";
  CharaCtrl& cc = *state.charaList[0];
  Place(cc, 1);
  ASSERT_TRUE(FrameUntil([&] { return cc.hdl->IsCurrentAnimation(ActKey::PIC_KENKENPA_LP); }, 30 * 30));
  EXPECT_EQ(cc.pos.Key(), 70);
  const std::string hops(EnumName(ActKey::PIC_KENKENPA_LP));
  float frames = 0;
  ASSERT_TRUE(FrameUntil(
      [&] {
        if (cc.hdl->IsCurrentAnimation(ActKey::PIC_KENKENPA_ED)) return true;
        frames = cc.hdl->GetAnimationTime(hops) * cc.hdl->GetAnimationLength(hops) * 30;
        return false;
      },
      30 * 12));
  // The hops' clip runs to frame 270; she stops at 260.
  EXPECT_GE(frames, 255);
  EXPECT_LT(frames, 262);
  ASSERT_TRUE(FrameUntil([&] { return cc.hdl->IsCurrentAnimation(ActKey::PIC_KENKENPA_JOY); }, 30 * 10));
  // Done cheering, she walks off to the last place and the start is free again.
  ASSERT_TRUE(FrameUntil([&] { return cc.pos.Key() == 79; }, 30 * 10));
  EXPECT_EQ(cc.mov, Mov::kIn);
}

}  // namespace
}  // namespace picnic
