#include <gmock/gmock.h>

#include "app/game.h"
#include "app/scenes/scene_data_initialize.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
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
    return SceneManager::Instance()
        ->GetBaseCanvas(kPreset)
        .FindDescendant(EnginePath(label))
        ->Require<ui::Label>()
        .Text();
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
  EXPECT_FALSE(SceneManager::Instance()->GetBaseCanvas(kPreset).FindDescendant("GageAll"_path));
}

// On a screen of another shape the gauge keeps to the centred 16:9 area, as the panel above it does, clear of the out
// frame and of the busy mark's corner.
TEST_F(StartUpTest, TheGaugeBeforeTheTitleKeepsToTheGamesAreaOnEveryShape) {
  int runs = 0;
  SceneTable::Current().Add(
      SceneName::SceneDataInitialize, Unowned([&runs] {
        return MakeShared<class SceneDataInitialize>(Unowned([&runs] { return RestartOnce(++runs); }));
      }));
  ASSERT_TRUE(Reaches(SceneAdvertise));
  for (const Vec2Int& screen : {Vec2Int(1024, 768), Vec2Int(1680, 720), Vec2Int(1280, 720)}) {
    platform::Screen::Current().SetNativeSize(screen);
    SceneManager::Instance()->SetSceneReboot();
    ASSERT_TRUE(Reaches(SceneName::SceneDataInitialize));
    RunFrames(2);
    const Node& gauge = *SceneManager::Instance()->GetBaseCanvas(kPreset).FindDescendant("GageAll"_path);
    const Node& message = *SceneManager::Instance()->GetBaseCanvas(kPreset).FindDescendant("Txt_Message"_path);
    // The game's area: as wide as the screen allows at 16:9, in the middle.
    const float width = std::min<float>(screen.x, screen.y * 16.0F / 9.0F);
    const Vec2 least((screen.x - width) / 2, (screen.y - width * 9 / 16) / 2);
    const Vec2 most = Vec2(screen) - least;
    const Rect shown = ui::ScreenRect(gauge);
    constexpr float kPixel = 0.5F;
    EXPECT_TRUE(shown.x >= least.x - kPixel && shown.y >= least.y - kPixel && shown.Max().x <= most.x + kPixel &&
                shown.Max().y <= most.y + kPixel)
        << screen.x << "x" << screen.y << ": the gauge lies from " << shown.x << " " << shown.y << " to "
        << shown.Max().x << " " << shown.Max().y;
    // It is laid out as the message is, at the design's scale.
    EXPECT_NEAR(shown.width / gauge.GetRect().Size().x, ui::ScreenRect(message).width / message.GetRect().Size().x,
                0.001F)
        << screen.x << "x" << screen.y;
    ASSERT_TRUE(Reaches(SceneTitle));
  }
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
