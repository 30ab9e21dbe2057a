// The fixtures that the rooms' tests stand on set the client up as the game does, whichever of them a test combines:
// one manager of each kind, which serves the whole test.
#include "tests/support/assets/served_assets.h"
#include "tests/support/ui/shell_test.h"

namespace {

class ShellServingContent : public ShellTest {
 protected:
  ServedAssets served;
};

TEST_F(ShellServingContent, TheServedContentComesThroughTheShellsAssetManagers) {
  const Ref<AssetManager> shells = AssetManager::Instance();
  const Ref<ORVFW::Ab::Manager> bundles = ORVFW::Ab::Manager::Instance();
  ASSERT_NO_FATAL_FAILURE(served.Start(clock));
  EXPECT_EQ(AssetManager::Instance(), shells);
  EXPECT_EQ(ORVFW::Ab::Manager::Instance(), bundles);
  ASSERT_TRUE(AssetManager::IsFinishInitialize());
  const std::string motions = AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot";
  EXPECT_TRUE(AssetManager::GetAssetData(motions)) << "the shared motions were served";
}

}  // namespace
