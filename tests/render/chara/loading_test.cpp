/*
 * Checks how characters are named, loaded, replaced and released. The name tests compare plain
 * results, while the loading tests start a model, wait until it is ready, and look at its child
 * nodes and at which assets are still held. A load takes frames to finish, so the checks made
 * before and after a wait expect different things.
 */
#include "data/accessory/owned_accessory.h"
#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "render/chara/chara_model_names.h"
#include "tests/support/problems.h"
#include "tests/support/render/puppet_test.h"

namespace {

using CharaModelNames::SpecialEffect;
using testing::ElementsAre;
using CharaLoading = PuppetTest;

bool IsHeld(const std::string& model) { return AssetManager::IsLoadFinishAssetData("Charas/Model/" + model); }

TEST_F(CharaLoading, NamesFollowFromIdAndCostume) {
  // The letters count without a zero: 26 single ones take 0 to 25, 676 pairs take 26 to 701, and
  // 702 is the first of three. A negative costume gives none.
  const std::pair<int, std::string> costumes[] = {{0, "a"}, {25, "z"}, {26, "aa"}, {701, "zz"}, {702, "aaa"}, {-1, ""}};
  for (const auto& [cloth, letters] : costumes) {
    EXPECT_EQ(CharaModelParam::CreaateByCharaId(7, cloth).bodyModelName, "ch_0007_" + letters);
  }
  // A negative id falls back to the first character, and the costume 3 is dropped with it.
  EXPECT_EQ(CharaModelParam::CreaateByCharaId(-5, 3).bodyModelName, "ch_0001_a");
  EXPECT_EQ(CharaModelNames::VoiceSheetOf("ch_0001_a"), "cv_0001");
  EXPECT_EQ(CharaModelNames::VoiceSheetOf("ch_20213_a"), "cv_20210");
  EXPECT_EQ(CharaModelNames::VoiceSheetOf("ch_rock_a"), "");
  // Costume b borrows the ears of a. Empty names keep the places in the list, whereas ch_0306_a
  // below gets no list at all.
  EXPECT_THAT(CharaModelNames::MakeOptionModelName("ch_0001_b", "_ear"),
              ElementsAre("ch_0001_a_ear", "", "ch_0001_x_ear", "", ""));
  EXPECT_THAT(CharaModelNames::MakeOptionModelName("ch_0306_a", "_ear"), ElementsAre());
}

TEST(CharaRecipes, SpecialModelsGetPropsAndEffects) {
  const std::pair<std::string, CharaModelNames::Recipe> cases[] = {
      {"ch_1004_c", {"ch_1004_a", "Effects/info/Ef_info_rock"}},
      {"ch_1004_a", {"ch_1004_a"}},
      {"ch_1013_c", {"ch_1013_a"}},
      {"ch_20215_a", {"ch_20215_a", "", SpecialEffect::kYaba}},
      {"ch_20216_a", {"ch_20216_a"}},
      {"_0241_b", {"_0241_b"}}};
  for (const auto& [name, expected] : cases) {
    // The fields are compared one by one through ties, so a failure does not tell which of the
    // three differs.
    const auto recipe = CharaModelNames::RecipeOf(name);
    EXPECT_EQ(std::tie(recipe.modelName, recipe.prop, recipe.effect),
              std::tie(expected.modelName, expected.prop, expected.effect));
  }
}

TEST_F(CharaLoading, ASecondLoadReplacesTheFirstAndTheEndReleasesAll) {
  CharaModelHandle& model = Load({"ch_0001_b", false, true});
  EXPECT_EQ(model.loadVoiceCueSheetName, "cv_0001");
  EXPECT_TRUE(Bone(model, "j_head").FindDescendant("j_osg_ch_0001_a_ear"_path)->IsActiveInHierarchy());
  EXPECT_FALSE(Bone(model, "j_head").FindDescendant("j_osg_ch_0001_x_ear"_path)->IsActiveInHierarchy());
  EXPECT_TRUE(Bone(model, "j_lowerbody").FindDescendant("j_osg_ch_0001_a_tail"_path));

  model.Initialize({"ch_0001_a", false, false});
  // Begun while the load above is still under way. The last one wins, and nothing of the earlier
  // two may stay held or turn up as a child.
  model.Initialize({"ch_1004_c", false, false});
  EXPECT_FALSE(model.IsFinishInitialize());
  ASSERT_TRUE(RunUntil([&] { return model.IsFinishInitialize(); }));
  EXPECT_THAT(Select(model.GetNode().Children(), [](const Ref<Node>& node) { return node->Name(); }),
              ElementsAre("ch_1004_a", "Rock(Clone)"));
  for (const char* name : {"ch_0001_b", "ch_0001_a", "ch_0001_a_ear"}) EXPECT_FALSE(IsHeld(name)) << name;
  EXPECT_TRUE(IsHeld("ch_1004_a"));

  model.GetNode().Destroy();
  RunFrames(2);
  EXPECT_FALSE(IsHeld("ch_1004_a"));
}

TEST_F(CharaLoading, WhatCannotBeHadIsReportedAndNotWaitedFor) {
  CharaModelParam param("ch_0099_a", false, false);
  param.accessory = Share(OwnedAccessory());
  param.accessory->AccessoryData = Share(AccessoryData());
  param.accessory->AccessoryData->DispDataList[0].Name = "Ef_nowhere";
  // Must exist before the load, as the problems are reported while that runs.
  const ExpectedProblems problems;
  CharaModelHandle& model = Load(param);
  EXPECT_THAT(problems.texts, ElementsAre(testing::HasSubstr("Ef_nowhere"), testing::HasSubstr("ch_0099_a")));

  // Neither call may fail on a model that has no body, and the animation must still come to an
  // end, so that nobody waits for it forever.
  model.DispAccessory(0, true);
  model.PlayAnimation(ActKey::RUN);
  EXPECT_TRUE(RunUntil([&] { return !model.IsPlaying(); }, 40));
}

TEST_F(CharaLoading, AGumletIsReadyAtOnceAndFadesAsOneBoard) {
  CharaModelHandle& model = Load({"ch_1015_a", false, true});
  // The load counts as finished although the board is not there yet; it comes as the only child
  // some frames later.
  EXPECT_EQ(model.GetNode().ChildCount(), 0);
  // Stops the test if no board comes, since the next line takes the first child.
  ASSERT_TRUE(RunUntil([&] { return model.GetNode().ChildCount() == 1; }));
  const Node& board = model.GetNode().Child(0);
  model.FadeOut(1);
  RunFrames(14);
  EXPECT_EQ(board.Layer(), GameLayer::kFieldPlayerAlpha);
  EXPECT_NEAR(board.LocalScale().y, 1.005F, 1e-4);
  RunFrames(20);
  // After 34 frames in all the fade is over, and the board has moved from the see-through layer to
  // the hidden one.
  EXPECT_EQ(board.Layer(), GameLayer::kHidden);
}

}  // namespace
