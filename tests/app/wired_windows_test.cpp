// The windows and presentations that the game wires for the rooms that cannot reach them, over the sample world's
// veteran: what a room asks of them reaches the shell's own window, and the greeting that the story archive asks for
// plays on the gacha's layer.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/photo/data_manager_photo.h"
#include "engine/base/routine_host.h"
#include "engine/scene/engine_path.h"
#include "render/effects/effect_manager.h"
#include "tests/support/ui/icon_test.h"
#include "ui/auth/chara_join_auth.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

class WiredWindowsTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    root.GetNode().Add<EffectManager>();
    WireRooms();
    // As at the game's start, which each scene change goes back to.
    Upcall<SceneRenderSetting>::Get().Scene2Param(root.GetNode());
    // Only the windows: the growth screen that a button leads to needs more than this world has.
    SceneTable::Current() = {};
  }

  static PhotoWindowCtrl& ShellPhotoWindow() { return CanvasManager::HdlPhotoWindowCtrl(); }
};

// The growth screen forgets the photo once it can grow no further: the window that its way back opens again stays shut.
TEST_F(WiredWindowsTest, APhotoForgottenByTheGrowthScreenIsNotOpenedAgain) {
  const auto& photos = DataManager::DmPhoto().GetUserPhotoMap();
  ASSERT_FALSE(photos.empty());
  const Shared<PhotoPackData> photo = photos.begin()->second;
  auto& icon = Make<IconPhotoCtrl>("Icon_Photo");
  icon.Setup({.ppd = photo});
  PhotoDetailWindow& window = Upcall<PhotoDetailWindow>::Get();
  window.Open({.ppd = photo, .ipc = icon});
  ASSERT_TRUE(RunUntil([] { return ShellPhotoWindow().Gui().window->FinishedOpen(); }, 120));
  ASSERT_TRUE(ShellPhotoWindow().GetNode().At("Base/Window/Btn_PhotoGrow"_path).IsActive());
  Tap(ShellPhotoWindow().GetNode().At("Base/Window/Btn_PhotoGrow"_path));
  ASSERT_TRUE(RunUntil([] { return ShellPhotoWindow().Gui().window->FinishedClose(); }));
  ASSERT_TRUE(ShellPhotoWindow().HasPrevData()) << "the growth button leaves the photo to open again";

  window.ResetPrevData();
  EXPECT_FALSE(ShellPhotoWindow().HasPrevData());
  window.OpenPrev();
  RunFrames(30);
  EXPECT_FALSE(ShellPhotoWindow().IsOpen());
}

// The story archive's replay of a friend's joining greets her on the gacha's layer, and the back key ends it.
TEST_F(WiredWindowsTest, TheArchivesJoinGreetingPlaysAndTheBackKeyEndsIt) {
  const auto& known = DataManager::DmChara().CharaStaticDataList();
  const auto met = std::ranges::find_if(
      known, [](const auto& chara) { return DataManager::DmChara().GetUserCharaData(chara->GetId()) != nullptr; });
  ASSERT_NE(met, known.end());
  RoutineHost routines;
  const RoutineHandle playing = routines.Start(
      Upcall<CharaJoinAuth>::Get().PlayGreetingByCommunication({{.itemId = (*met)->GetId(), .isNew = true}}));
  const auto layer = [] { return CanvasManager::SystemPanel().Find("GUI_GachaAuth(Clone)"_path); };
  ASSERT_TRUE(RunUntil([&] { return layer() && layer()->IsActiveInHierarchy(); }));
  RunFrames(45);
  ASSERT_TRUE(playing) << "the greeting waits for the player";
  platform::Input::Current().PressKey(platform::Key::Back);
  RunFrames();
  platform::Input::Current().ReleaseKey(platform::Key::Back);
  EXPECT_TRUE(RunUntil([&] { return !playing; }, 600));
}

}  // namespace
