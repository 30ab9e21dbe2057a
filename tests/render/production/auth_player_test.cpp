/*
 * Plays a whole production on a stage and checks that it takes over the camera, lights, air and
 * stage for its time and gives them back afterwards. Initialize loads in the background, PlayAuth
 * starts the production, and DestroyProcessing clears it so that the same player can load again. A
 * test that needs special content changes the template through Authored before Load, as the player
 * builds its own copy from it.
 */
#include "render/production/auth_player.h"

#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "render/camera/line_effects.h"
#include "render/chara/chara_model_handle.h"
#include "render/production/auth_config_param.h"
#include "tests/support/problems.h"
#include "tests/support/render/field_test.h"

namespace {

constexpr const char* kArts = "AT@AT_ART_ATTACK_";

class Production : public FieldTest {
 protected:
  void Load(const std::string& name = kArts, bool maxArts = false) {
    player.Initialize(name, {{"ch_0002_a", false, false}}, stage, maxArts);
    // Loading also finishes when the production does not exist, so this wait holds for a missing
    // one too.
    ASSERT_TRUE(RunUntil([&] { return player.IsFinishInitialize(); }));
  }
  // To change before it is loaded.
  Node& Authored() {
    Finish(AssetManager::Load(std::string("Auth/") + kArts, kOwner));
    // The shared pointer keeps the changed template alive for the rest of the test.
    authored = AssetManager::GetAssetData<Template>(std::string("Auth/") + kArts);
    return authored->Root();
  }

  StagePresetCtrl& stage = LoadStage("SD_grassland_noon_a");
  AuthPlayer& player = AuthPlayer::InstantiateAuthPlayer(nullptr);
  Shared<Template> authored;
};

TEST_F(Production, PlaysToItsEndAndPutsEverythingBack) {
  Authored().Add<RenderSettingParam>().ambientIntensity = 2;
  EffectManager::SetBillboardCamera(camera);
  // The state before the first play is the measure for both rounds, so something left behind by
  // the first would show in the second.
  const gfx::Atmosphere air = gfx::Atmosphere::Current();
  const LayerMask lit = stage.lightByPlayer->CullingMask();
  for (const bool maxArts : {true, false}) {
    Load(kArts, maxArts);
    const Ref<CharaModelHandle> model = player.GetCharaData(1)->charaModelHandle;
    EXPECT_EQ(model->modelName, "ch_0002_a");
    EXPECT_FALSE(model->IsDisp());
    EXPECT_FALSE(player.IsFinished());

    player.PlayAuth(false);
    Node& eye = player.AuthCameraObj->Trans();
    EXPECT_EQ(eye.Position(), Vec3(2.8F, 0.4F, 2.6F));
    EXPECT_NEAR(player.AuthCameraObj->cam->fieldOfView, 43.29, 0.01) << "32 mm";
    RunFrames(50);
    EXPECT_TRUE(model->IsDisp());
    EXPECT_TRUE(model->IsCurrentAnimation("POSITIVE"));
    EXPECT_TRUE(eye.Require<FocusLine>().IsEnabled());
    EXPECT_EQ(gfx::Atmosphere::Current().ambientIntensity, 2);
    EXPECT_FALSE(stage.lightByStage->IsEnabled()) << "it has a light of its own";
    EXPECT_FALSE(stage.stageModelObj->At("AuthHideGroup"_path).IsActive());
    // The blast starts between frame 50 and frame 75, so it is checked on both sides of that.
    EXPECT_FALSE(player.GetEffectParent("Ef_auth_pow_attack__1")->Played);
    RunFrames(25);
    const auto blast = player.GetEffectParent("Ef_auth_pow_attack__1")->effectData;
    EXPECT_FALSE(blast->IsFinishByAnimation());
    EXPECT_EQ(blast->effectObject->Child(0).Layer(), GameLayer::kAuthMain);
    const Ref<Node> extra = player.GetNode().Find("Auth_Ef_auth_pow_attack__1_max"_path);
    // For ordinary arts the extra effect may be missing or just inactive; either counts as not
    // shown.
    EXPECT_EQ(extra && extra->Child(0).IsActive(), maxArts);

    // The production is 120 frames long and 75 have passed, so 50 more are enough.
    ASSERT_TRUE(RunUntil([&] { return player.IsFinished(); }, 50));
    // A few more frames let the stage, the lights and the air be put back.
    RunFrames(3);
    EXPECT_FALSE(eye.IsActive());
    EXPECT_TRUE(gfx::Atmosphere::Current() == air);
    EXPECT_EQ(EffectManager::BillboardCamera().Get(), &camera);
    EXPECT_EQ(stage.lightByPlayer->CullingMask(), lit);
    EXPECT_TRUE(stage.lightByStage->IsEnabled());
    EXPECT_TRUE(stage.stageModelObj->At("AuthHideGroup"_path).IsActive());
    player.DestroyProcessing();
    RunFrames();
    EXPECT_EQ(player.GetNode().ChildCount(), 0);
  }
}

// A production may show its cast larger or smaller than they are: the character takes its locator's place, its turn
// and its size.
TEST_F(Production, ItsCastStandsWhereTurnedAndAsLargeAsItsLocators) {
  // The locator is found by the prefix and the number of the first cast member. Its name is kept,
  // because the playing copy has to be found again under the player.
  const Ref<Node> authored = FirstWhere(Authored().Subtree(), [](const Ref<Node>& node) {
    return node->Name().starts_with(AuthCharaData::AUTH_CHARA_PREFIX) && HasText(node->Name(), "_1");
  });
  ASSERT_TRUE(authored);
  const std::string name = authored->Name();
  authored->SetLocalScale(Vec3(1.5F, 1.5F, 1.5F));
  authored->SetLocalPosition(authored->LocalPosition() + Vec3(1, 0, 2));
  authored->SetLocalEuler(authored->LocalEuler() + Vec3(0, 90, 0));
  Load();
  player.PlayAuth(false);
  RunFrames(10);
  const Node& locator = *player.GetNode().FindDescendant(EnginePath(name));
  const Node& parent = *player.GetCharaData(1)->Parent;
  EXPECT_LT(glm::distance(parent.Position(), locator.Position()), 1e-4F);
  // Without this and the angle below, the comparisons would also hold for a character left at the
  // origin.
  EXPECT_GT(glm::length(locator.Position()), 1) << "away from the production's own origin";
  EXPECT_LT(AngleBetween(parent.Forward(), locator.Forward()), 0.01F);
  EXPECT_GT(AngleBetween(locator.Forward(), kForward), 45) << "turned away from the production's own forward";
  EXPECT_LT(glm::distance(parent.LocalScale(), locator.LocalScale()), 1e-4F);
  EXPECT_NEAR(locator.LocalScale().x, 1.5F, 1e-4F) << "the production keeps the size it was given";
}

TEST_F(Production, PausesHidesTheStageAndKeepsItsCastSharp) {
  auto& config = Authored().Require<AuthConfigParam>();
  config.disableStageDisp = true;
  config.disableStageFrame = 10;
  // The blur node brings in a camera of its own for the cast, who move to the layer kAuthChara and
  // so stay out of the blur.
  Node::Create("FL_CC_blur_", Authored());
  Load();
  player.PlayAuth(false);
  RunFrames(5);
  player.Pause(true);
  // Far longer than the production's 120 frames, so a pause that leaked time would show. The stage
  // is still there because frame 10 has not come.
  RunFrames(200);
  EXPECT_EQ(player.GetFrameInfo(), "5/120");
  EXPECT_FALSE(player.IsPlaying() || player.IsFinished());
  EXPECT_TRUE(stage.GetNode().IsActive());
  EXPECT_TRUE(player.GetNode().At("CharaCamera"_path).IsActive());
  EXPECT_EQ(player.GetCharaData(1)->charaModelHandle->GetNodeTransform("model")->Layer(), GameLayer::kAuthChara);

  player.Pause(false);
  // Frame 15 is past the 10 at which the stage is hidden.
  RunFrames(10);
  EXPECT_FALSE(stage.GetNode().IsActive());
  // Destroying the player in the middle of a play has to bring the stage back as well.
  player.GetNode().Destroy();
  RunFrames();
  EXPECT_TRUE(stage.GetNode().IsActive());
}

TEST_F(Production, CanBeDroppedAtAnyStepOfLoading) {
  // Each round stops the load one frame later, so the steps of loading are interrupted in turn;
  // what was under way must not add nodes afterwards.
  for (int frames = 0; frames < 16; ++frames) {
    player.Initialize(kArts, {}, stage);
    RunFrames(frames);
    player.DestroyProcessing();
    RunFrames(3);
    EXPECT_EQ(player.GetNode().ChildCount(), 0) << frames;
    EXPECT_FALSE(player.IsFinishInitialize());
  }
}

TEST_F(Production, GoesOnWithoutWhatIsMissing) {
  const ExpectedProblems problems;
  player.PlayAuth(false);
  // A player that was never loaded does not count as finished, while one whose production was
  // missing is finished as soon as it is played.
  EXPECT_FALSE(player.IsFinished()) << "nothing was loaded";
  Load("AT@AT_NOTHING_");
  player.PlayAuth(false);
  EXPECT_TRUE(player.IsFinished());
  player.DestroyProcessing();

  Node::Create("Ef_nonsense__1", Authored());
  Load();
  // The effect is reported without the __1 of its node's name, and the rest of the production
  // still loads.
  EXPECT_THAT(problems.texts, testing::ElementsAre("Auth/AT@AT_NOTHING_", "Ef_nonsense"));
}

}  // namespace
