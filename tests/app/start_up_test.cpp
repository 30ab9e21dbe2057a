#include <gmock/gmock.h>

#include "app/game.h"
#include "app/scenes/scene_data_initialize.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "tests/support/engine/scene/world_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

using enum SceneName;
constexpr auto kPreset = SceneManager::CanvasType::PRESET;

class StartUpTest : public WorldTest {
 protected:
  StartUpTest() {
    StartGame();
    for (const SceneName name : {SceneAdvertise, SceneTitle}) SceneTable::Current().Add<BaseScene>(name);
  }

  bool Reaches(SceneName name) {
    return RunUntil([name] {
      const Ref<SceneManager> scenes = SceneManager::Instance();
      return scenes && !scenes->IsSceneChange() && scenes->CurrentSceneName() == name;
    });
  }
  std::string Shown(std::string_view label) {
    return SceneManager::Instance()->GetBaseCanvas(kPreset).FindDescendant(label)->Require<ui::Label>().Text();
  }
};

// The first run asks for another.
Task<SceneRequest> RestartOnce(int run) {
  co_await Frames(3);
  co_return SceneRequest{run == 1 ? SceneName::SceneDataInitialize : SceneName::SceneTitle};
}

TEST_F(StartUpTest, BootsToTheSplashWithSoundCanvasAndOptions) {
  ASSERT_TRUE(Reaches(SceneAdvertise));
  EXPECT_NE(SoundManager::Play("prd_se_click").id, 0);
  EXPECT_LT(SoundManager::GetCategoryVolume(SoundCategory::BGM), 1);
  EXPECT_EQ(SceneManager::Instance()->GetCanvasCamera(kPreset).depth, 15);
  EXPECT_EQ(SceneManager::Instance()->GetBaseCanvas(kPreset).Position().y, -250);
}

TEST_F(StartUpTest, TheRoutineBeforeTheTitleChoosesTheNextScene) {
  int runs = 0;
  SceneTable::Current().Add(
      SceneName::SceneDataInitialize, Unowned([&runs] {
        return MakeShared<class SceneDataInitialize>(Unowned([&runs] { return RestartOnce(++runs); }));
      }));
  ASSERT_TRUE(Reaches(SceneAdvertise));
  SceneManager::Instance()->SetSceneReboot();
  ASSERT_TRUE(Reaches(SceneName::SceneDataInitialize));
  EXPECT_EQ(Shown("Num_Score_Txt") + Shown("Num_Percent_Txt"), "0/10%");
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  EXPECT_EQ(Shown("Num_Score_Txt") + Shown("Num_Percent_Txt"), "1/1100%");
  ASSERT_TRUE(Reaches(SceneTitle));
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(SceneManager::Instance()->GetBaseCanvas(kPreset).IsActive());
  EXPECT_FALSE(SceneManager::Instance()->GetBaseCanvas(kPreset).FindDescendant("GageAll"));
}

// A scene change that the menu bar asks for holds the bar's buttons until it is over, and not after.
TEST_F(StartUpTest, TheMenuBarTakesTouchesAgainOnceItsSceneChangeIsOver) {
  ASSERT_TRUE(Reaches(SceneAdvertise));
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  menu.MoveSceneByMenu(SceneTitle);
  EXPECT_TRUE(menu.IsSceneManagerMoving);
  ASSERT_TRUE(Reaches(SceneTitle));
  EXPECT_FALSE(menu.IsSceneManagerMoving);
}

TEST_F(StartUpTest, EverySceneOfTheGameHasItsRow) {
  using testing::Contains;
  using testing::Not;
  EXPECT_THAT(ClosedScenes(), Not(Contains("SceneHome")));
  EXPECT_THAT(ClosedScenes(), Not(Contains("None")));
  // Every scene of the game has its row now; the way home from a closed one is the scene manager's own test.
  EXPECT_THAT(ClosedScenes(), testing::IsEmpty());
}

}  // namespace
