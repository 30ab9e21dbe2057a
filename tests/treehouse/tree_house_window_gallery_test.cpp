// The tree house's windows over the sample world's veteran, in the real scene and reached by taps as she reaches them,
// keep their frames on the screen and their texts in their boxes on a usual, a square and a wide screen: the stamps
// that greet her, the saved layouts, the music, the charge machine with its count window, each tab of the social
// window and the character picker; and, entered as if for the first time, each page of the first visit. With
// QUORREL_PICTURES set to a folder, each is kept as a picture there.
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/platform/attitude.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "render/effects/effect_manager.h"
#include "tests/support/ui/window_look.h"
#include "treehouse/scene/scene_tree_house.h"
#include "treehouse/scene/tree_house_state.h"
#include "treehouse/stage/camera_views.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

class TreeHouseWindowGallery : public window_look::Gallery {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(window_look::Gallery::SetUp());
    root.GetNode().Add<EffectManager>();
    root.GetNode().Add<SortFilterManager>();
    // Her flags and the lists' sort settings, as the start after the title fetches them.
    DataManager::DmItem().RequestGetNewFlag();
    ASSERT_TRUE(Answered());
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    if (FirstVisit()) {
      UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
      flags.TutorialFinishFlag.TreeHouseFirst = false;
      DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
      ASSERT_TRUE(Answered());
    }
    SceneTable::Current().Add<treehouse::SceneTreeHouse>(SceneName::SceneTreeHouse);
    SceneManager::Instance()->SetNextScene(SceneName::SceneTreeHouse);
    ASSERT_TRUE(RunUntil(
        [] {
          return !SceneManager::Instance()->IsSceneChange() &&
                 SceneManager::Instance()->CurrentSceneName() == SceneName::SceneTreeHouse;
        },
        kEntryFrames));
  }

  // Whether the test enters as if for the first time, which shows the first visit's pages.
  virtual bool FirstVisit() const { return false; }

  // The shown node of that name anywhere on the screen, or none.
  static Ref<Node> Shown(std::string_view name) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      for (const Ref<Node>& node : root->Subtree(Search::kActive)) {
        if (node->IsActiveInHierarchy() && node->Name() == name) return node;
      }
    }
    return nullptr;
  }
  // The shown label of that text, as the player reads it on a button.
  static Ref<Node> Label(std::string_view text) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (Ref<Node> label = window_look::ShownLabel(*root, text)) return label;
    }
    return nullptr;
  }
  // The window on the node of that name, once it has opened.
  CguiOpenWindowCtrl* Opened(std::string_view name) {
    CguiOpenWindowCtrl* window = nullptr;
    (void)RunUntil(
        [&] {
          const Ref<Node> node = Shown(name);
          window = node ? node->Get<CguiOpenWindowCtrl>().Get() : nullptr;
          return window && window->FinishedOpen();
        },
        kEntryFrames);
    return window && window->FinishedOpen() ? window : nullptr;
  }
  // The first visit's pages, once they have opened.
  CguiOpenWindowCtrl* Pages() {
    CguiOpenWindowCtrl& pages = CanvasManager::HdlCmnFeedPageWindowCtrl().Window();
    return RunUntil([&] { return pages.FinishedOpen(); }, kEntryFrames) ? &pages : nullptr;
  }
  // The stamps left while she was away greet her; closed, the room takes taps.
  void CloseGreeting() {
    CguiOpenWindowCtrl* greeting = Opened("Window_GetStamp");
    ASSERT_TRUE(greeting) << "the received stamps greet the veteran";
    Close(*greeting);
    RunFrames(20);
  }
  // A button of the room's screen by its text opens the window of that name.
  CguiOpenWindowCtrl* OpenBy(std::string_view text, std::string_view window) {
    const Ref<Node> button = Label(text);
    if (!button) {
      ADD_FAILURE() << "no button " << text;
      return nullptr;
    }
    Tap(*button);
    return Opened(window);
  }

  static constexpr int kPages = 6;
  // A stay's entry loads the room's pieces and characters.
  static constexpr int kEntryFrames = 900;
};

TEST_P(TreeHouseWindowGallery, TheReceivedStampsFitTheScreen) {
  CguiOpenWindowCtrl* greeting = Opened("Window_GetStamp");
  ASSERT_TRUE(greeting);
  Look(*greeting, "tree-house-received-stamps");
  EXPECT_TRUE(CanvasManager::HdlCmnFeedPageWindowCtrl().Window().IsIdle()) << "she has seen the pages";
}

TEST_P(TreeHouseWindowGallery, TheLayoutsAndTheMusicFitTheScreen) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  CguiOpenWindowCtrl* layouts = OpenBy("樣式", "Window_MySet");
  ASSERT_TRUE(layouts);
  Look(*layouts, "tree-house-layouts");
  EXPECT_TRUE(window_look::ShownLabel(*layouts->m_WindowRectTransform, "夏天的配置")) << "her saved layout is listed";
  Close(*layouts);
  CguiOpenWindowCtrl* music = OpenBy("音樂", "Window_Music");
  ASSERT_TRUE(music);
  Look(*music, "tree-house-music");
  Close(*music);
}

TEST_P(TreeHouseWindowGallery, TheChargeMachineAndItsCountWindowFitTheScreen) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  CguiOpenWindowCtrl* charge = OpenBy("充電", "Window_Charge");
  ASSERT_TRUE(charge);
  Look(*charge, "tree-house-charge");
  // A long press on a fuel opens its count.
  const Ref<Node> fuel = charge->m_WindowRectTransform->FindDescendant("ItemIconSet"_path);
  ASSERT_TRUE(fuel);
  Hold(*fuel);
  Release();
  CguiOpenWindowCtrl* count = Opened("Window_Chage_ItemUse");
  ASSERT_TRUE(count) << "the count window opens on a long press";
  Look(*count, "tree-house-fuel-count");
  Close(*count);
}

// The social window on each of its tabs: followed rooms, rooms met, the ranking, the history, the public settings and
// the search.
TEST_P(TreeHouseWindowGallery, TheSocialWindowFitsTheScreenOnEachTab) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  CguiOpenWindowCtrl* social = OpenBy("交流", "Window_Social");
  ASSERT_TRUE(social);
  const auto& tabs = social->m_WindowRectTransform->FindDescendant("TabGroup"_path)->Require<CguiTabGroupCtrl>().Tabs();
  ASSERT_GE(tabs.size(), 2U);
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    if (tab > 0) Tap(tabs.at(tab)->GetNode());
    ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
    Look(*social, fmt::format("tree-house-social-{}", tab + 1));
  }
  Close(*social);
}

TEST_P(TreeHouseWindowGallery, TheCharacterPickerFitsTheScreen) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  const Ref<Node> slot = Shown("TreeHouse_CharaIcon01");
  ASSERT_TRUE(slot);
  Tap(slot->At("Img_Blank"_path));
  Ref<Node> picker;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(picker = Shown("CharaSelect")); }, kEntryFrames));
  // The removal entry comes first, then her friends.
  EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(window_look::ShownLabel(*picker, "移出")); }, kEntryFrames));
  Look(*picker, "tree-house-character-picker");
}

// From a camera point the device's turn turns the view, from where it was at the last reset; with the gyroscope off it
// turns nothing.
TEST_P(TreeHouseWindowGallery, TheDevicesTurnTurnsACameraPointsViewWhileTheGyroscopeIsOn) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  auto& device = World::System<platform::LocalAttitude>();
  ASSERT_TRUE(device.Enabled()) << "the gyroscope runs while the tree house shows";
  device.Set({});
  const Ref<Node> cameraButton = Label("相機");
  ASSERT_TRUE(cameraButton);
  Tap(*cameraButton);
  const Ref<Node> pieces = Shown("Furniture");
  ASSERT_TRUE(pieces);
  const Node& view = pieces->Parent()->At("Camera"_path);
  const Vec3 middle = view.Forward();
  const auto turnedBy = [&](float yaw) {
    device.Set({.yaw = yaw});
    RunFrames(2);
    return AngleBetween(view.Forward(), middle);
  };
  EXPECT_NEAR(turnedBy(30), 30, 0.1F);
  // The reset takes the device's turn as the middle.
  Tap(*Label("重設"));
  EXPECT_NEAR(AngleBetween(view.Forward(), middle), 0, 0.1F);
  EXPECT_NEAR(turnedBy(0), 30, 0.1F);
  Tap(*Label("陀螺儀"));
  EXPECT_EQ(treehouse::TreeHouseState::gyroMode, treehouse::GyroMode::kDrag);
  EXPECT_NEAR(turnedBy(50), 0, 0.1F) << "the drags turn it now";
  Tap(*Label("陀螺儀"));
  EXPECT_EQ(treehouse::TreeHouseState::gyroMode, treehouse::GyroMode::kDevice);
  device.Set({});
}

// The camera view's VR window: its first choice keeps the single view; another shows the eye cameras instead of the
// view camera, each on its half of the screen, either side of the camera point, and the back key brings the view camera
// back in the camera mode.
TEST_P(TreeHouseWindowGallery, TheVrWindowFitsTheScreenAndItsChoiceShowsTheStereoView) {
  ASSERT_NO_FATAL_FAILURE(CloseGreeting());
  const Ref<Node> cameraButton = Label("相機");
  ASSERT_TRUE(cameraButton);
  Tap(*cameraButton);
  // The room's field holds the view camera and its eyes beside the pieces.
  const Ref<Node> pieces = Shown("Furniture");
  ASSERT_TRUE(pieces);
  Node& field = *pieces->Parent();
  gfx::Camera& view = field.At<gfx::Camera>("Camera"_path);
  gfx::Camera& left = field.At<gfx::Camera>("CamL"_path);
  gfx::Camera& right = field.At<gfx::Camera>("CamR"_path);
  const auto stereo = [&] {
    return !view.GetNode().IsActive() && left.GetNode().IsActiveInHierarchy() && right.GetNode().IsActiveInHierarchy();
  };
  for (const std::string_view choice : {"ButtonL", "ButtonC"}) {
    CguiOpenWindowCtrl* window = OpenBy("VR", "Window_VR");
    ASSERT_TRUE(window) << choice;
    if (choice == "ButtonL") Look(*window, "tree-house-vr");
    Tap(window->m_WindowRectTransform->At(EnginePath(choice)));
    ASSERT_TRUE(RunUntil([&] { return window->FinishedClose(); }));
    RunFrames(2);
    EXPECT_EQ(stereo(), choice != "ButtonL") << choice;
  }
  EXPECT_FALSE(Label("結束")) << "the camera mode's buttons hide";
  EXPECT_NEAR(left.viewport.Center().x + right.viewport.Center().x, 1, 1e-4F);
  EXPECT_LT(left.viewport.Center().x, right.viewport.Center().x);
  const Node& eye = view.GetNode();
  EXPECT_NEAR(glm::distance(left.GetNode().Position(), right.GetNode().Position()), 2 * treehouse::kGyroSpace, 1e-4F);
  EXPECT_NEAR(glm::length(eye.InverseTransformPoint(left.GetNode().Position()) - Vec3(-treehouse::kGyroSpace, 0, 0)), 0,
              1e-4F);
  platform::Input::Current().PressKey(platform::Key::Back);
  RunFrames(20);
  EXPECT_FALSE(stereo());
  EXPECT_TRUE(view.GetNode().IsActive());
  EXPECT_TRUE(Label("結束")) << "back in the camera mode";
}

// As one who enters for the first time: each page of the first visit, turned by its front button, then the stamps.
class TreeHousePagesGallery : public TreeHouseWindowGallery {
 protected:
  bool FirstVisit() const override { return true; }
};

TEST_P(TreeHousePagesGallery, TheFirstVisitsPagesFitTheScreen) {
  CguiOpenWindowCtrl* pages = Pages();
  ASSERT_TRUE(pages);
  Node& frame = *pages->m_WindowRectTransform;
  const Node& front = frame.At("Btn_Front"_path);
  for (int page = 1;; ++page) {
    Look(*pages, fmt::format("tree-house-page-{}", page));
    EXPECT_TRUE(window_look::ShownLabel(frame, fmt::format("{}/{}", page, kPages))) << page;
    if (page == kPages) break;
    Tap(front);
  }
  Close(*pages);
  EXPECT_TRUE(Opened("Window_GetStamp")) << "the stamps greet her after the pages";
}

INSTANTIATE_TEST_SUITE_P(Screens, TreeHousePagesGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, TreeHouseWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
