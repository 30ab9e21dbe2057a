// The shop scene's way back, pressed on the menu bar as a player presses it: from the list of shops it leaves for the
// scene that the shop was entered for, and for the home when none was named.
#include "shop/scene_shop.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_shop_args.h"
#include "tests/shop/shop_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

class SceneShopTest : public ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    SceneTable::Current().Add<SceneShop, SceneShopArgs>(SceneName::SceneShop);
    for (const SceneName other : {SceneName::SceneHome, SceneName::SceneMission}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
  }
  static SceneName Current() { return SceneManager::Instance()->CurrentSceneName(); }
  bool Arrived(SceneName scene) {
    return RunUntil([scene] { return !SceneManager::Instance()->IsSceneChange() && Current() == scene; });
  }
};

TEST_F(SceneShopTest, BackFromTheListLeavesForTheSceneNamedOrTheHome) {
  const struct {
    SceneName named;
    SceneName reached;
  } cases[] = {{SceneName::None, SceneName::SceneHome}, {SceneName::SceneMission, SceneName::SceneMission}};
  for (const auto& [named, reached] : cases) {
    SCOPED_TRACE(EnumName(named));
    auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = named;
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, args);
    ASSERT_TRUE(Arrived(SceneName::SceneShop));
    RunFrames(30);
    Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"));
    EXPECT_TRUE(Arrived(reached)) << EnumName(Current());
  }
}

}  // namespace
