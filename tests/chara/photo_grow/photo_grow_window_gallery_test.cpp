// The photo growth screen's choice by conditions over the sample world's veteran, opened by a tap on its button as she
// opens it, keeps its frame on the screen and its texts in their boxes on a usual, a square and a wide screen, before
// and after a condition is switched on. With QUORREL_PICTURES set to a folder, each is kept as a picture there.
#include "chara/photo_grow/photo_grow_screen.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "tests/support/ui/window_look.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class PhotoGrowWindowGallery : public window_look::Gallery {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(window_look::Gallery::SetUp());
    // The lists' sort settings, as the start after the title makes them.
    root.GetNode().Add<SortFilterManager>();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    screen_.Init(*panel, host_);
  }
  void TearDown() override { screen_.Disable(); }

  NoHost host_;
  PhotoGrowScreen screen_;
};

TEST_P(PhotoGrowWindowGallery, TheChoiceByConditionsFitsTheScreen) {
  // Her first photo that can still grow.
  Shared<PhotoPackData> photo;
  for (const auto& [id, held] : DataManager::DmPhoto().GetUserPhotoMap()) {
    if (held->dynamicData.level < held->limitLevel()) {
      photo = held;
      break;
    }
  }
  ASSERT_TRUE(photo) << "the veteran holds a photo that can grow";
  auto args = MakeShared<SceneCharaEditArgs>();
  args->growPhotoId = photo->dataId();
  screen_.Enter({.args = args, .atOnce = true});
  SelPhotoGrowCtrl& ctrl = screen_.Ctrl();
  ASSERT_TRUE(RunUntil([&] { return ctrl.CurrentMode == SelPhotoGrowCtrl::Mode::GROW_MAIN; }));
  RunFrames(30);

  Tap(ctrl.Gui().photoGrowMain.ButtonC->GetNode());
  const PhotoGrowSelectWindowCtrl::WindowGUI& window = ctrl.Gui().photoGrowSelectWindow.windowGUI;
  Look(*window.baseWindow, "photo-grow-conditions");
  Tap(window.RarityBtnList.at(0).Button->GetNode());
  EXPECT_EQ(window.SelectRarityList(), PhotoGrowSelectWindowCtrl::RarityList{ItemDef::Rarity::STAR1});
  Look(*window.baseWindow, "photo-grow-conditions-star1");
  Close(*window.baseWindow);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotoGrowWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
