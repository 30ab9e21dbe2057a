// The other menu's buttons, as a player taps them: each leads to its screen.
#include <gmock/gmock.h>

#include "core/scene/scene_table.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/gacha.h"
#include "social/other_menu/scene_other_menu_top.h"
#include "tests/support/ui/shell_test.h"

namespace {

// Enters the real menu scene once for each button, taps the button and waits for the scene paired
// with it. The constructor puts the menu into the shared scene table, and the test adds each
// destination before it changes scene.
class OtherMenu : public ShellTest {
 protected:
  OtherMenu() {
    BuildTables();
    SceneTable::Current().Add<SceneOtherMenuTop>(SceneName::SceneOtherMenuTop);
    // The common menu looks for the gachas' campaigns.
    server.AlwaysAnswer<GachaCmd>({});
  }
  // The name alone is not enough: the change must also be over, so the test goes on only once the
  // scene has settled.
  bool Arrived(SceneName scene) {
    return RunUntil([scene] {
      return SceneManager::Instance()->CurrentSceneName() == scene && !SceneManager::Instance()->IsSceneChange();
    });
  }
};

TEST_F(OtherMenu, EachButtonLeadsToItsScreen) {
  const struct {
    const char* button;
    SceneName screen;
  } cases[] = {{"Profile_Btn", SceneName::SceneProfile}, {"Item_Btn", SceneName::SceneItemView},
               {"Story_Btn", SceneName::SceneStoryView}, {"Option_Btn", SceneName::SceneOption},
               {"Dataid_Btn", SceneName::SceneBind},     {"Ranking_Btn", SceneName::SceneRanking}};
  for (const auto& [button, screen] : cases) {
    SCOPED_TRACE(button);
    // A bare BaseScene stands in for the destination, so only the arrival is tested.
    SceneTable::Current().Add<BaseScene>(screen);
    // The previous tap left the menu, so each case enters it again.
    SceneManager::Instance()->SetNextScene(SceneName::SceneOtherMenuTop);
    ASSERT_TRUE(Arrived(SceneName::SceneOtherMenuTop));
    RunFrames(30);
    const Ref<Node> shown =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant(EnginePath(button));
    ASSERT_TRUE(shown);
    Tap(*shown);
    // A wrong destination fails this case but lets the remaining buttons run, unlike the ASSERTs
    // above.
    EXPECT_TRUE(Arrived(screen));
  }
}

}  // namespace
