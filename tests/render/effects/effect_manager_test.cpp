/*
 * Follows effects from their name to their end: the name gives the prefab's path, loading creates
 * a hidden object, and PlayEffect starts it until its animation is over or for as long as it
 * loops. LoadEffect goes through the manager and returns an empty result when there is nothing to
 * load. An effect handle may outlive its object and then counts as finished, so code that waits
 * for it does not hang.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/look_at_camera.h"
#include "render/layers/game_layers.h"
#include "tests/support/problems.h"
#include "tests/support/render/field_test.h"

namespace {

using Effects = FieldTest;

TEST(EffectPaths, FollowTheFirstCategoryThatFits) {
  // This name also begins with Ef_auth, so the longer category has to be tried first.
  EXPECT_EQ(EffectManager::GetEffectPrefabPath("Ef_authend_x"), "Effects/authend/Ef_authend_x");
  EXPECT_EQ(EffectManager::GetEffectPrefabPath("Ef_auth_x"), "Effects/auth/Ef_auth_x");
  EXPECT_EQ(EffectManager::GetEffectPrefabPath("Ef_other_x"), "");
}

TEST_F(Effects, ThatDoNotExistAreReportedAndNotWaitedFor) {
  const ExpectedProblems problems;
  for (const char* name : {"Ef_other_x", "Ef_buff_nothing", ""}) EXPECT_FALSE(LoadEffect(name)) << name;
  // A name without a category is reported as it stands, a missing prefab by its path, and an empty
  // name not at all.
  EXPECT_THAT(problems.texts, testing::ElementsAre("Ef_other_x", "Effects/buff/Ef_buff_nothing"));
}

TEST_F(Effects, StartHiddenWithTheLayerAndScaleThatTheyMayTake) {
  EXPECT_FALSE(EffectManager::InstantiateEffect("Ef_info_monster_die", nullptr)) << "not loaded yet";
  // Both are asked for at scale 2, but only the scalable one takes it; the default layer comes out
  // as kFieldEffect.
  const auto plain = LoadEffect("Ef_info_monster_die", EffectManager::DEFAULT_LAYER, 2);
  const auto scalable = LoadEffect("Ef_info_monster_die_scalable", GameLayer::kFieldEnemy, 2);
  EXPECT_FALSE(plain->effectObject->IsActive());
  EXPECT_EQ(plain->effectObject->LocalScale(), Vec3(1));
  EXPECT_EQ(plain->effectObject->Child(0).Layer(), GameLayer::kFieldEffect);
  EXPECT_EQ(scalable->effectObject->LocalScale(), Vec3(2));
  EXPECT_EQ(scalable->effectObject->Child(0).Layer(), GameLayer::kFieldEnemy);

  const Ref<Node> node = plain->effectObject;
  EffectManager::DestroyEffectAll();
  // The nodes are gone after the next frame, while the handle is still held here.
  RunFrames();
  EXPECT_FALSE(node);
  EXPECT_TRUE(plain->IsFinishByAnimation());
}

TEST_F(Effects, EndUnlessTheyLoop) {
  const std::map<std::string, bool> ends = {
      {"Ef_act_hit_02_common", true}, {"Ef_buff_status_down", true}, {"Ef_info_boss_die", true},
      {"Ef_info_revival", true},      {"Ef_info_home_happy", true},  {"Ef_info_treasure_r_box", true},
      {"Ef_scenario_smoke", true},    {"Ef_buff_sleep", false},      {"Ef_info_pvp_barrier_lp", false},
      {"Ef_buff_ice_small", false},   {"Ef_buff_stun_lp", false},    {"Ef_scenario_rain", false}};
  for (const auto& [name, expected] : ends) {
    const auto effect = LoadEffect(name);
    effect->PlayEffect();
    RunFrames(10);
    // Ten frames in, even the short ones must still be running, so an effect that ends at once
    // fails here.
    EXPECT_FALSE(effect->IsFinishByAnimation()) << name;
    // RunUntil gives false when its 90 frames run out, which is what a looping effect is expected
    // to do.
    EXPECT_EQ(RunUntil([&] { return effect->IsFinishByAnimation(); }, 90), expected) << name;
  }
}

TEST_F(Effects, WithAClipCanBeScrubbedAndReplayed) {
  const auto chest = LoadEffect("Ef_info_treasure_c_box");
  EXPECT_EQ(chest->GetMaxFrame(), 45);
  chest->PlayEffect();
  chest->SetFrameTime(30);
  EXPECT_EQ(chest->GetFrameTime(), 30);
  // No frame has run since SetFrameTime, so the pose comes from the call itself.
  EXPECT_EQ(chest->effectObject->At("Chest"_path).LocalScale(), Vec3(1)) << "the pose applies at once";
  chest->SetNormalizedTime(1);
  EXPECT_TRUE(chest->IsFinishByAnimation());
  // Playing again rewinds an effect that has already finished.
  chest->PlayEffect();
  EXPECT_FALSE(chest->IsFinishByAnimation());
  // Without a clip there is no frame to tell, and -1 says so.
  EXPECT_EQ(LoadEffect("Ef_buff_heal")->GetFrameTime(), -1);
}

TEST_F(Effects, KnowTheirSoundsOnceTheTableIsRead) {
  EXPECT_FALSE(effects.GetSoundPackData("Ef_buff_heal"));
  // The table is read by a routine, and until it has run to its end every lookup comes back empty.
  Finish(effects.MappingSePackData());
  EXPECT_EQ(effects.GetSoundPackData("Ef_buff_heal").value().seName, "prd_se_cb_heal");
}

// What a screen attaches to a character (the sleep of a battle, the mood of a room) keeps its offset from the
// character's foot as the character walks.
TEST_F(Effects, AttachedToACharacterFollowItAtTheirOffset) {
  auto& model = Node::Create("Chara").Add<CharaModelHandle>();
  model.Initialize({"ch_0002_a", false, false});
  ASSERT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  const auto sleep = LoadEffect("Ef_buff_sleep");
  const Vec3 above(0.25F, 2, 0);
  // The local position set before SetEffect is what becomes the offset.
  sleep->effectObject->SetLocalPosition(above);
  sleep->PlayEffect();
  model.SetEffect(sleep);
  for (const Vec3& place : {Vec3(3, 0, 1), Vec3(-2, 0.5F, 4)}) {
    model.GetNode().SetPosition(place);
    RunFrames();
    const Vec3 pelvis = model.GetNodePos("pelvis");
    // The foot is the pelvis's x and z at the height of the node, so the effect follows the body
    // sideways but not its bobbing.
    const Vec3 foot(pelvis.x, place.y, pelvis.z);
    EXPECT_LT(glm::distance(sleep->effectObject->Position(), foot + above), 1e-3F) << place.x;
  }
}

TEST_F(Effects, TurnToTheBillboardCameraAndKeepTheirRoll) {
  Node& card = Node::Create("Card");
  card.SetLayer(GameLayer::kFieldEffect);
  card.SetLocalEuler({0, 0, 20});
  card.Add<gfx::MeshRenderer>().shape = gfx::Shape::kBox;
  card.Add<LookAtCamera>().VRotation = false;
  RunFrames();
  // Until a billboard camera is set, the card keeps its own direction.
  EXPECT_NEAR(card.Forward().z, 1, 1e-3);
  EffectManager::SetBillboardCamera(camera);
  RunFrames();
  EXPECT_NEAR(card.Forward().z, -1, 1e-3);
  // The turn must not flatten the card's own 20 degrees about its line of sight.
  EXPECT_NEAR(card.Euler().z, 20, 0.01);
}

}  // namespace
