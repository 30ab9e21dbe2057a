#include "story/script/scenario_chara_offset.h"

#include <gmock/gmock.h>

#include "engine/templates/record_asset.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using P = ScenarioDefine::CHARA_POSITION;

TEST(ScenarioCharaOffset, BuildsTheDefaultPositionsFromTheFallback) {
  ScenarioSetValues values;
  values.mCharaPosition = {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 1}};
  values.mCharaRotation = {{0, 170, 0}};
  const auto positions = ScenarioCharaOffset::DefaultPositions(&values);
  ASSERT_EQ(positions.size(), 30);
  EXPECT_EQ(positions[2].position, Vec3(0, 0, 1));
  EXPECT_EQ(positions[3].position, Vec3(0)) << "past the fallback's array";
  EXPECT_EQ(positions[0].rotation, Vec3(0, 170, 0));
  EXPECT_EQ(positions[1].rotation, Vec3(0));
  EXPECT_EQ(positions[4].scale, Vec3(1));

  struct Case {
    P position;
    const char* name;
    const char* shake;
    const char* arrows;
  };
  const Case cases[] = {
      {P::FRONT_5_1, "FRONT_5_1", "L", "L01"},       {P::BACK_5_2, "BACK_5_2", "L", "L02"},
      {P::FRONT_5_3, "FRONT_5_3", "C", "C"},         {P::OUTSIDE_5_4, "OUTSIDE_5_4", "R", "R02"},
      {P::HIDDEN_RIGHT, "HIDDEN_RIGHT", "R", "R01"}, {P::INTRODUCE, "INTRODUCE", "", ""},
      {P::BETWEEN_4_1, "BETWEEN_4_1", "L", "B01"},   {P::BETWEEN_4_3, "BETWEEN_4_3", "C", "B03"},
      {P::BETWEEN_4_4, "BETWEEN_4_4", "R", "B04"},   {P::PIP_4_2, "PIP_4_2", "C", "P02"},
      {P::PIP_4_4, "PIP_4_4", "R", "P04"},           {P::RESERVE_3, "RESERVE_3", "", ""},
  };
  for (const Case& test : cases) {
    const auto& position = positions[ToInt(test.position)];
    EXPECT_EQ(position.name, test.name);
    EXPECT_EQ(position.shake, test.shake) << test.name;
    EXPECT_EQ(position.arrows, test.arrows) << test.name;
  }
  EXPECT_EQ(ScenarioCharaOffset::DefaultPositions(nullptr)[4].position, Vec3(0));
}

class SamplePlacement : public WorldTest {
 protected:
  ServedAssets assets;
};

TEST_F(SamplePlacement, GivesEveryPlaceUnderThePathThatThePlayerAsks) {
  assets.Start(clock);
  Routine loading = AssetManager::Load(ScenarioCharaOffset::PATH, AssetManager::OWNER::Scenario);
  ASSERT_TRUE(RunUntil([&] { return !loading.Step(); }));
  const auto asset = AssetManager::GetAssetData<RecordAsset<ScenarioCharaOffset>>(ScenarioCharaOffset::PATH);
  ASSERT_TRUE(asset);
  const auto& positions = asset->data.mCharaPosition;
  ASSERT_EQ(positions.size(), 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(positions[i].name, EnumName(static_cast<P>(i)));
  EXPECT_LT(positions[ToInt(P::FRONT_5_1)].position.x, positions[ToInt(P::FRONT_5_5)].position.x);
  EXPECT_EQ(positions[ToInt(P::PIP_4_4)].arrows, "P04");
  EXPECT_FALSE(asset->data.mCharaOffset.empty());
}

}  // namespace
