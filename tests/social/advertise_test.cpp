// The splash as a player meets it: the logos over a clear screen, then the notice, which stays until it is touched.
#include <gmock/gmock.h>

#include "core/scene/scene_table.h"
#include "engine/scene/engine_path.h"
#include "social/advertise/scene_advertise.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvases.h"

namespace {

// Registers both scenes before a test asks for one. Its helpers look the nodes up by name on each
// call instead of keeping them, so they can be polled while scenes change.
class Splash : public ShellTest {
 protected:
  Splash() {
    // The start-up's own layer, below the others.
    CreateCanvas(SceneManager::CanvasType::PRESET, "PresetCanvas", {0, -250}, Color::White());
    SceneTable::Current().Add<SceneAdvertise>(SceneName::SceneAdvertise);
    // A plain BaseScene stands in as the destination, so leaving the splash can be seen without
    // running a real start-up scene.
    SceneTable::Current().Add<BaseScene>(SceneName::SceneDataInitialize);
  }
  static SceneName Current() { return SceneManager::Instance()->CurrentSceneName(); }
  static Ref<Node> Part(std::string_view name) {
    return SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::PRESET).FindDescendant(EnginePath(name));
  }
  // A part that does not exist counts as not shown, so this can be polled before the scene has
  // built its nodes.
  static bool Shown(std::string_view name) {
    const Ref<Node> part = Part(name);
    return part && part->IsActiveInHierarchy();
  }
};

TEST_F(Splash, TheLogosShowAloneThenTheNoticeWaitsForATouch) {
  SceneManager::Instance()->SetNextScene(SceneName::SceneAdvertise);
  ASSERT_TRUE(RunUntil([] { return Current() == SceneName::SceneAdvertise; }));
  ASSERT_TRUE(RunUntil([] { return Shown("QVRTLOGO"); }, 600)) << "the logos";
  EXPECT_FALSE(Shown("Warning")) << "the notice does not cover the logos";
  ASSERT_TRUE(RunUntil([] { return Shown("Warning"); }, 1200)) << "the notice";
  EXPECT_FALSE(Shown("QVRTLOGO"));
  // Frames pass without a touch first, so a notice that closes by itself would fail the next
  // check.
  RunFrames(60);
  EXPECT_EQ(Current(), SceneName::SceneAdvertise) << "it waits for a touch";
  Tap(*Part("Warning"));
  // The name alone is not enough: the change must also have finished.
  EXPECT_TRUE(RunUntil(
      [] { return Current() == SceneName::SceneDataInitialize && !SceneManager::Instance()->IsSceneChange(); }));
}

}  // namespace
