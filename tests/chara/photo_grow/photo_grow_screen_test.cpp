// The photo growth screen over the sample world's veteran, by taps against the real sandbox: a refused growth, the
// conditions window across visits, and the presentation's touch during the gauge; and the conditions window in a
// gallery.
#include "chara/photo_grow/photo_grow_screen.h"

#include <functional>

#include "chara/edit/scene_chara_edit.h"
#include "chara/photo_grow/photo_grow_auth.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "chara/photo_grow/sel_photo_grow_gui.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/item_def.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/mission_notices.h"
#include "tests/support/ui/window_look.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

using Mode = SelPhotoGrowCtrl::Mode;
using Phase = SelPhotoGrowCtrl::PhotoGrowEffectPahse;

constexpr int kMeteors = 2008;   // The veteran's first copy stands at level 30 of 50, level rank 2.
constexpr int kDawnPath = 2101;  // ★1, near the top of the material list.
constexpr int kOn = 1;
constexpr int kRainbow = 2004;  // The veteran's first copy is in party 5.

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class PhotoGrowScreenTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    screen_.Init(*panel, host_);
    ctrl_ = &screen_.Ctrl();
  }
  void TearDown() override { screen_.Disable(); }
  void Prepare() {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    // The lists' sort settings, as the start after the title makes them.
    root.GetNode().Add<SortFilterManager>();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
  }

  // The veteran's copy of a card at that level.
  static Shared<PhotoPackData> Held(int cardId, int level) {
    for (const auto& [id, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
      if (photo->staticData->GetId() == cardId && photo->dynamicData.level == level) return photo;
    }
    return nullptr;
  }
  void EnterOn(const Shared<PhotoPackData>& photo) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growPhotoId = photo->dataId();
    screen_.Enter({.args = args, .atOnce = true});
    ASSERT_TRUE(RunUntil([this] { return Ctrl().CurrentMode == Mode::GROW_MAIN; }));
    RunFrames(30);
  }
  SelPhotoGrowCtrl& Ctrl() const { return *ctrl_; }
  const PhotoGrowMain& Main() const { return Ctrl().Gui().photoGrowMain; }
  // Taps the first cell of the material list in view that shows a copy of the card.
  void TapMaterial(int cardId) {
    const Rect list = ui::ScreenRect(*Main().ScrollView->GetNode().Find("Viewport"_path));
    for (const SelPhotoEditCtrl::IconPhotoSet& cell : Ctrl().Gui().reservePhotoIcon) {
      const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
      const Rect rect = ui::ScreenRect(*cell.iconBase);
      if (cell.baseObj->IsActiveInHierarchy() && photo && photo->staticData->GetId() == cardId &&
          list.Contains(rect.Center())) {
        return Tap(*cell.iconBase);
      }
    }
    ADD_FAILURE() << "no cell shows " << cardId;
  }
  void Confirm() {
    Tap(Main().ButtonR->GetNode());
    CguiOpenWindowCtrl& window = *Ctrl().Gui().photoGrowConfirmWindow.owCtrl;
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    Tap(window.GetNode().At("Base/Window/ButtonR"_path));
  }
  static bool InAParty(std::int64_t photoId) {
    for (const Shared<UserDeckData>& deck : DataManager::DmDeck().GetUserDeckList(UserDeckData::Category::NORMAL)) {
      for (const std::vector<std::int64_t>& slot : deck->equipPhotoList) {
        if (Contains(slot, photoId)) return true;
      }
    }
    return false;
  }
  // A touch on the veil, beside the card and the result.
  void TouchVeil() {
    const Vec2 point{200, 650};
    platform::Input::Current().PressTouch(point);
    RunFrames(1);
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  bool PresentationShows() const { return Ctrl().photoGrowAuth() != nullptr; }

  NoHost host_;
  PhotoGrowScreen screen_;
  // The screen's, or the character scene's.
  SelPhotoGrowCtrl* ctrl_ = nullptr;
};

// The screen as the game shows it: in the character scene, entered through the scene manager with the game's own
// shells. A refusal's window enters the scene anew, at its top menu.
class PhotoGrowSceneTest : public PhotoGrowScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    UseTheGamesShells();
  }
  void TearDown() override {}
  void EnterOn(const Shared<PhotoPackData>& photo) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growPhotoId = photo->dataId();
    SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
    ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
    ASSERT_EQ(Scene().CurrentMode(), CharaEditMode::PHOTO_GROW);
    for (const Ref<SelPhotoGrowCtrl>& ctrl : panel->Root().GetAllInChildren<SelPhotoGrowCtrl>()) {
      if (ctrl->GetNode().IsActiveInHierarchy()) sceneCtrl_ = ctrl;
    }
    ASSERT_TRUE(sceneCtrl_);
    ctrl_ = sceneCtrl_.Get();
    ASSERT_TRUE(RunUntil([this] { return Ctrl().CurrentMode == Mode::GROW_MAIN; }));
    RunFrames(30);
  }
  // Runs until the refusal's window opens, answers it and runs until the scene has been entered anew at its top menu,
  // calling `watch` at each frame with the screen's controller while that lives.
  void ReenterAtTheTop(const std::function<void(SelPhotoGrowCtrl&)>& watch) {
    const auto watching = [&](bool (*until)()) {
      return [&, until] {
        if (sceneCtrl_) watch(*sceneCtrl_);
        return until();
      };
    };
    ASSERT_TRUE(RunUntil(watching(ServerErrorShown)));
    const std::vector<Ref<Node>> buttons = ServerErrorButtons();
    ASSERT_EQ(buttons.size(), 1U);
    Tap(*buttons.front());
    ASSERT_TRUE(RunUntil(watching([] { return SceneManager::Instance()->IsSceneChange(); })));
    ASSERT_TRUE(RunUntil(watching([] { return Reentered(SceneName::SceneCharaEdit); })));
    RunFrames(30);
    EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
  }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }

  Ref<SelPhotoGrowCtrl> sceneCtrl_;
};

// The refused growth shows no presentation meanwhile, and leaves the base and its material as they were.
TEST_F(PhotoGrowSceneTest, ARefusedGrowthShowsNoPresentationAndKeepsBaseAndMaterial) {
  const Shared<PhotoPackData> base = Held(kMeteors, 30);
  ASSERT_TRUE(base);
  ASSERT_NO_FATAL_FAILURE(EnterOn(base));
  TapMaterial(kDawnPath);
  ASSERT_EQ(Ctrl().FeedPhotoPackList().size(), 1U);
  const std::int64_t film = Ctrl().FeedPhotoPackList().front()->dataId();
  sandbox->Fault("PhotoGrow error 4");
  Confirm();
  bool presented = false;
  ASSERT_NO_FATAL_FAILURE(
      ReenterAtTheTop([&](SelPhotoGrowCtrl& ctrl) { presented = presented || ctrl.photoGrowAuth() != nullptr; }));
  EXPECT_FALSE(presented);
  EXPECT_TRUE(panel->Root().GetAllInChildren<PhotoGrowAuth>().empty());
  EXPECT_EQ(base->dynamicData.level, 30);
  EXPECT_TRUE(DataManager::DmPhoto().GetUserPhotoData(film));
  EXPECT_FALSE(CanvasManager::HdlMissionProgressCtrl().IsPhotoGrow());
}

TEST_F(PhotoGrowScreenTest, ATouchDuringTheGaugeShowsTheResultAndTheLastTouchReturns) {
  const Shared<PhotoPackData> base = Held(kMeteors, 30);
  ASSERT_TRUE(base);
  EnterOn(base);
  TapMaterial(kDawnPath);
  Confirm();
  // A mission notice that comes meanwhile waits for the growth's result, and shows after it.
  const WatchedNotice notice;
  bool covered = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        covered = covered || WatchedNotice::Shows();
        return Ctrl().GrowEffectPahse == Phase::GageUp;
      },
      600));
  EXPECT_FALSE(covered) << "a notice covers the growth's presentation";
  ASSERT_TRUE(PresentationShows());
  TouchVeil();
  // The result at once: a gauge run of a level and more would take over 40 frames.
  ASSERT_EQ(Ctrl().GrowEffectPahse, Phase::TouchWait);
  EXPECT_GT(base->dynamicData.level, 30);
  EXPECT_FALSE(CanvasManager::HdlMissionProgressCtrl().IsPhotoGrow());
  TouchVeil();
  ASSERT_TRUE(RunUntil([this] { return Ctrl().CurrentMode == Mode::GROW_MAIN && !PresentationShows(); }, 60));
  EXPECT_TRUE(Ctrl().FeedPhotoPackList().empty());
  EXPECT_TRUE(RunUntil(WatchedNotice::Shows, 300)) << "the notice that waited for the growth was lost";
}

// A refused release leaves the material in its party.
TEST_F(PhotoGrowSceneTest, AMaterialInUseIsChosenOnlyOnceItsReleaseIsAnswered) {
  ASSERT_NO_FATAL_FAILURE(EnterOn(Held(kMeteors, 30)));
  // The smallest icons show the whole upper list, the photos in parties among them.
  for (int click = 0; click < 3; ++click) Tap(*Main().buttons.Btn_SizeChange);
  RunFrames(10);
  const SelPhotoEditCtrl::IconPhotoSet* inUse = nullptr;
  for (const SelPhotoEditCtrl::IconPhotoSet& cell : Ctrl().Gui().reservePhotoIcon) {
    const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
    if (photo && photo->staticData->GetId() == kRainbow && InAParty(photo->dataId())) inUse = &cell;
  }
  ASSERT_TRUE(inUse);
  Tap(*inUse->iconBase);
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowItemInfo();
  ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
  const std::int64_t photoId = inUse->iconPhotoCtrl->photoPackData->dataId();
  sandbox->Fault("PhotoRelease error 4");
  Tap(*window.m_WindowRectTransform->Find("ButtonR"_path));
  bool chosen = false;
  ASSERT_NO_FATAL_FAILURE(
      ReenterAtTheTop([&](SelPhotoGrowCtrl& ctrl) { chosen = chosen || !ctrl.FeedPhotoPackList().empty(); }));
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(InAParty(photoId));
}

TEST_F(PhotoGrowScreenTest, TheConditionsStayOnAcrossOpeningsAndVisits) {
  EnterOn(Held(kMeteors, 30));
  Tap(Main().ButtonC->GetNode());
  const PhotoGrowSelectWindowCtrl::WindowGUI& window = Ctrl().Gui().photoGrowSelectWindow.windowGUI;
  ASSERT_TRUE(RunUntil([&] { return window.baseWindow->FinishedOpen(); }, 60));
  Tap(window.RarityBtnList.at(0).Button->GetNode());
  Tap(window.baseWindow->GetNode().At("Base/Window/ButtonR"_path));
  RunFrames(30);
  EXPECT_FALSE(Ctrl().FeedPhotoPackList().empty());
  EXPECT_EQ(window.SelectRarityList(), PhotoGrowSelectWindowCtrl::RarityList{ItemDef::Rarity::STAR1});

  // Another visit: the window opens with ★1 on again, whatever its toggles showed in between.
  screen_.Leave();
  window.RarityBtnList.at(0).Button->SetToggleIndex(0);
  EnterOn(Held(kMeteors, 30));
  Tap(Main().ButtonC->GetNode());
  ASSERT_TRUE(RunUntil([&] { return window.baseWindow->FinishedOpen(); }, 60));
  EXPECT_EQ(window.RarityBtnList.at(0).Button->GetToggleIndex(), kOn);
  // NO hands nothing back.
  Tap(window.baseWindow->GetNode().At("Base/Window/ButtonL"_path));
  RunFrames(30);
  EXPECT_TRUE(Ctrl().FeedPhotoPackList().empty());
}

// The values that the chosen photo raises show in the up colour, the owned coins in red while they fall short of the
// cost; in their plain colours before anything is chosen.
TEST_F(PhotoGrowScreenTest, RaisedValuesAndCoinsShortOfTheCostShowInTheirColours) {
  DataManager::UpdateUserAssetByAssets({.update_item_list = std::vector<Protocol::Item>{{ItemDef::ITEM_ID_T_COIN, 0}}});
  EnterOn(Held(kMeteors, 30));
  const auto shown = [](const Ref<CguiTextCtrl>& text) { return text->GetLabel().GetColor(); };
  const struct {
    const char* when;
    Color values;
    Color coins;
  } cases[] = {{"nothing chosen", SelPhotoGrowCtrl::NORMAL_PARAM_COLOR, Color::White()},
               {"a photo chosen", SelPhotoGrowCtrl::UP_PARAM_COLOR, Color{1, 0, 0, 1}}};
  for (const auto& [when, values, coins] : cases) {
    SCOPED_TRACE(when);
    if (values == SelPhotoGrowCtrl::UP_PARAM_COLOR) TapMaterial(kDawnPath);
    ASSERT_FALSE(Main().Contents.empty());
    for (const PhotoGrowParamView& row : Main().Contents) EXPECT_EQ(shown(row.Num_After), values);
    EXPECT_EQ(shown(Main().OwnCoin), coins);
  }
}

// The choice by conditions, opened by its button, keeps its frame on the screen and its texts in their boxes on a
// usual, a square and a wide screen, before and after a condition is switched on. With QUORREL_PICTURES set to a
// folder, each is kept as a picture there.
using PhotoGrowWindowGallery = window_look::GalleryOf<PhotoGrowScreenTest>;

TEST_P(PhotoGrowWindowGallery, TheChoiceByConditionsFitsTheScreen) {
  EnterOn(Held(kMeteors, 30));
  Tap(Main().ButtonC->GetNode());
  const PhotoGrowSelectWindowCtrl::WindowGUI& window = Ctrl().Gui().photoGrowSelectWindow.windowGUI;
  Look(*window.baseWindow, "photo-grow-conditions");
  Tap(window.RarityBtnList.at(0).Button->GetNode());
  EXPECT_EQ(window.SelectRarityList(), PhotoGrowSelectWindowCtrl::RarityList{ItemDef::Rarity::STAR1});
  Look(*window.baseWindow, "photo-grow-conditions-star1");
  Close(*window.baseWindow);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotoGrowWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
