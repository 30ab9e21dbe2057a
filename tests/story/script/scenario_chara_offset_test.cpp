/*
 * Loads the record of character places through the asset manager from the served assets, and
 * checks that ScenarioDefine::CHARA_POSITION can serve as the index into its list.
 */
#include "story/script/scenario_chara_offset.h"

#include <gmock/gmock.h>

#include "engine/templates/record_asset.h"
#include "story/script/scenario_define.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using P = ScenarioDefine::CHARA_POSITION;

class SamplePlacement : public WorldTest {
 protected:
  ServedAssets assets;
};

TEST_F(SamplePlacement, GivesEveryPlaceUnderThePathThatThePlayerAsks) {
  assets.Start(clock);
  Routine loading = AssetManager::Load(ScenarioCharaOffset::PATH, AssetManager::OWNER::Scenario);
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(loading); }));
  const auto asset = AssetManager::GetAssetData<RecordAsset<ScenarioCharaOffset>>(ScenarioCharaOffset::PATH);
  ASSERT_TRUE(asset);
  const auto& positions = asset->data.mCharaPosition;
  // Fatal, because the lines below index the list and would read past the end of a shorter one.
  ASSERT_EQ(positions.size(), 30);
  // An entry inserted in the middle would shift all later ones away from their enumerators;
  // comparing names by index catches that.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(positions[i].name, EnumName(static_cast<P>(i)));
  EXPECT_LT(positions[ToInt(P::FRONT_5_1)].position.x, positions[ToInt(P::FRONT_5_5)].position.x);
  EXPECT_EQ(positions[ToInt(P::PIP_4_4)].arrows, "P04");
  EXPECT_FALSE(asset->data.mCharaOffset.empty());
}

}  // namespace
