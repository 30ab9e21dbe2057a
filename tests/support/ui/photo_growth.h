// PhotoGrowthTest: the canvas shell's photo window opened on a photo over the current screen, its growth button
// followed to the growth screen, and that screen's way back, on which the window opens again on the photo.
#pragma once

#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "data/photo/photo_pack_data.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/detail_windows.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

class PhotoGrowthTest : public ShellTest {
 protected:
  // `growth` is the record that the growth screen was entered with, which `received` holds once the scene that stands
  // for the screen has been entered.
  void FollowTheGrowth(const Shared<PhotoPackData>& photo, const Shared<SceneArgs>& received,
                       Shared<SceneCharaEditArgs>& growth) {
    PhotoWindowCtrl& window = CanvasManager::HdlPhotoWindowCtrl();
    Upcall<PhotoDetailWindow>::Get().Open({.ppd = photo});
    ASSERT_TRUE(RunUntil([&window] { return window.Gui().window->FinishedOpen(); }, 120));
    Node& grow = window.GetNode().At("Base/Window/Btn_PhotoGrow"_path);
    ASSERT_TRUE(grow.IsActive());
    Tap(grow);
    ASSERT_TRUE(RunUntil([] { return IsIn(SceneName::SceneCharaEdit); }));
    growth = received.As<SceneCharaEditArgs>();
    ASSERT_TRUE(growth);
    EXPECT_EQ(growth->growPhotoId, photo->dataId());
  }
  // The growth screen's way back with its record for the screen that it leads back to.
  void GoBackFromTheGrowth(const SceneCharaEditArgs& growth, const Shared<SceneArgs>& back,
                           const Shared<PhotoPackData>& photo) {
    SceneManager::Instance()->SetNextScene(growth.menuBackSceneName, back);
    const SceneName screen = growth.menuBackSceneName;
    ASSERT_TRUE(RunUntil([screen] { return IsIn(screen); }));
    const PhotoWindowCtrl& window = CanvasManager::HdlPhotoWindowCtrl();
    ASSERT_TRUE(RunUntil([&window] { return window.IsOpen() && window.Gui().window->FinishedOpen(); }, 120));
    EXPECT_EQ(window.ShownPhoto(), photo);
  }

 private:
  static bool IsIn(SceneName scene) {
    return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
  }
};
