// The home entered through the scene manager over the sample world's veteran and played by taps on its own buttons:
// a mode's button hands the room over to its panel, whose return brings the menus back, and a tap on a friend in the
// room opens her menu.
#include "home/scene_home.h"

#include <string>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "home/chara/home_chara_ctrl.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// A window or panel takes this many frames to open and take taps.
constexpr int kOpening = 30;

class SceneHomeTest : public EnteredSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScreen<SceneHome>(SceneName::SceneHome));
    // The arrival's notices, each closed as it comes.
    CguiOpenWindowCtrl& notice = CanvasManager::HdlOpenWindowBasic();
    for (int frame = 0; frame < 600; ++frame) {
      RunFrames();
      if (notice.FinishedOpen()) IconTest::Tap(notice.GetNode().At("Base/Window/BtnClose"));
    }
    ASSERT_TRUE(notice.IsIdle());
  }

  static bool Shown(std::string_view path) {
    const Ref<Node> node = FindByPath(path);
    return node && node->IsActiveInHierarchy();
  }
  // Once it shows.
  void Tap(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Shown(path); })) << path;
    RunFrames(kOpening);
    IconTest::Tap(*FindByPath(path));
  }
  static bool MenuShown() { return CanvasManager::HdlCmnMenu().IsActiveMenu(); }
  static Ref<HomeCharaCtrl> Characters() {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (const auto found = root->GetAllInChildren<HomeCharaCtrl>(); !found.empty()) return found.front();
    }
    return nullptr;
  }
};

TEST_F(SceneHomeTest, TheClosetsButtonOpensItsPanelAndItsReturnBringsTheMenusBack) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/LeftTopBtns/Btn_Closet"));
  EXPECT_TRUE(RunUntil([] { return Shown("GUI_Home/Mode_Closet"); }));
  EXPECT_FALSE(MenuShown());
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/Mode_Closet/Mode_Title/Btn_Back"));
  EXPECT_TRUE(RunUntil([] { return !Shown("GUI_Home/Mode_Closet"); }));
  EXPECT_TRUE(RunUntil(MenuShown));
  EXPECT_TRUE(Shown("GUI_Home/LeftTopBtns/Btn_Closet"));
}

// A tap on a friend in the room opens her menu.
TEST_F(SceneHomeTest, ATapOnAFriendInTheRoomOpensHerMenu) {
  ASSERT_TRUE(RunUntil(MenuShown));
  const Ref<HomeCharaCtrl> characters = Characters();
  ASSERT_TRUE(characters && !characters->Characters().empty());
  const Shared<CharaCtrl> resident = characters->Characters().front();
  ASSERT_TRUE(RunUntil([&] {
    return resident->busy == CharaCtrl::Busy::kIdle ||
           characters->GetCharaStat(resident->id) != CharaStat::kUntouchable;
  }));
  EXPECT_FALSE(Shown("GUI_Home/FriendsMenu"));
  const Vec3 chest = characters->FieldCamera().WorldToScreen(resident->chara->GetNode().Position() + Vec3(0, 0.8F, 0));
  platform::Input::Current().PressTouch({chest.x, chest.y});
  RunFrames();
  platform::Input::Current().ReleaseTouch({chest.x, chest.y});
  EXPECT_TRUE(RunUntil([] { return Shown("GUI_Home/FriendsMenu"); }));
}

// In the furniture mode, the question button tells the bond bonus in a window that its own button closes.
TEST_F(SceneHomeTest, TheFurnitureModesQuestionOpensTheBondBonusAndItsButtonClosesIt) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/LeftTopBtns/Btn_Furniture"));
  ASSERT_NO_FATAL_FAILURE(Tap("Mode_Funiture/Window_Funiture/Btn_Question"));
  const Ref<Node> window = FindByPath("Window_FurnitureEffect");
  ASSERT_TRUE(window);
  CguiOpenWindowCtrl& bonus = window->Require<CguiOpenWindowCtrl>();
  ASSERT_TRUE(RunUntil([&] { return bonus.FinishedOpen(); }));
  ASSERT_NO_FATAL_FAILURE(Tap("Window_FurnitureEffect/Base/Window/BtnClose"));
  EXPECT_TRUE(RunUntil([&] { return bonus.FinishedClose(); }));
}

}  // namespace
