// The tree house entered through the scene manager over the sample world's veteran and played by taps on its own
// buttons: the picker's change answered no shows every slot's friend again, the furniture list's sort window opens on
// the order that was chosen last, the edit's buttons follow the move button, the list and a piece put away across the
// parts that answer them, the list's favourites go as it closes or a placement leaves it, a visited room's game piece
// shows its screen, and the cancelled edit builds the room of the entry again.
#include "treehouse/scene/scene_tree_house.h"

#include <set>
#include <string>

#include "core/animation/ex_animator.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// A window takes this many frames to open and take taps.
constexpr int kOpening = 30;
// A stay's entry loads the room's pieces and characters.
constexpr int kEntryFrames = 900;

class SceneTreeHouseTest : public EnteredSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    root.GetNode().Add<EffectManager>();
    root.GetNode().Add<SortFilterManager>();
    // Her options, flags and the lists' sort settings, as the start after the title fetches them.
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    DataManager::DmItem().RequestGetNewFlag();
    ASSERT_TRUE(Answered());
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    SceneTable::Current().Add<treehouse::SceneTreeHouse>(SceneName::SceneTreeHouse);
    SceneManager::Instance()->SetNextScene(SceneName::SceneTreeHouse);
    ASSERT_TRUE(RunUntil(
        [] {
          return !SceneManager::Instance()->IsSceneChange() &&
                 SceneManager::Instance()->CurrentSceneName() == SceneName::SceneTreeHouse;
        },
        kEntryFrames));
    // The stamps left while she was away greet her.
    ASSERT_NO_FATAL_FAILURE(Tap("Window_GetStamp/Base/Window/BtnClose"));
    RunFrames(kOpening);
  }

  // Once it shows and what holds it has opened.
  void Tap(std::string_view path) { TapShown(path, kEntryFrames, kOpening); }
  void TapText(std::string_view text) { TapShownText(text, kEntryFrames, kOpening); }
};

// 小楓 shows in her slot on entry; 金穗 picked for it and the change answered no, the slot shows 小楓 again.
TEST_F(SceneTreeHouseTest, APickAnsweredNoShowsTheSlotsFriendAgain) {
  EXPECT_TRUE(Label("Lv.40/50"));
  ASSERT_NO_FATAL_FAILURE(Tap("TreeHouse_CharaIcon01/Img_Blank"));
  ASSERT_NO_FATAL_FAILURE(Tap("Content/0/Icon_Chara02/29"));
  RunFrames(10);
  EXPECT_TRUE(Label("Lv.80/80")) << "金穗 takes the slot on screen";
  ASSERT_NO_FATAL_FAILURE(Tap("CharaSelect/Btn_OK"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  ASSERT_NO_FATAL_FAILURE(TapText("否"));
  ASSERT_TRUE(RunUntil([] { return !Shown("CharaSelect/Btn_OK"); }, kEntryFrames));
  EXPECT_TRUE(Label("Lv.40/50"));
  EXPECT_FALSE(Label("Lv.80/80"));
}

// The entry shows the touch's tip over the room, and the edit keeps it; once its tick is on it goes and the flag that
// keeps it away from the next entries is stored. The Placement mode leaves a ticked tip where it is.
TEST_F(SceneTreeHouseTest, TheTipShowsUntilItsTickAsksForItNeverAgain) {
  const auto tipsOff = [] {
    return DataManager::DmGameStatus().MakeUserFlagData().InformationsFlag.DisableTreeHouseTips;
  };
  ASSERT_FALSE(tipsOff());
  EXPECT_TRUE(Shown("Tips_All/Tips_Hand"));
  EXPECT_FALSE(Shown("Tips_All/Tips_Mouse"));
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  ASSERT_NO_FATAL_FAILURE(TapText("雜貨"));
  ASSERT_NO_FATAL_FAILURE(Tap("Content/0/Btn_OK"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("RightBtn_Placement/Btn_OK")); }, kEntryFrames));
  ASSERT_NO_FATAL_FAILURE(Tap("Tips_Hand/Btn_CheckBox"));
  RunFrames(kOpening);
  EXPECT_TRUE(Shown("Tips_Hand/Btn_CheckBox/BaseImage/Img_Check"));
  EXPECT_TRUE(Shown("Tips_All/Tips_Hand")) << "the Placement mode keeps it";
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(tipsOff());

  ASSERT_NO_FATAL_FAILURE(Tap("RightBtn_Placement/Btn_Cancel"));
  ASSERT_TRUE(RunUntil([] { return !Shown("Tips_All/Tips_Hand"); }, kEntryFrames));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(tipsOff());
}

// The tip goes with the main screen: over a visit, whose screen hides the own room's, and back with it at home.
TEST_F(SceneTreeHouseTest, TheTipHidesOverAVisitAndComesBackAtHome) {
  ASSERT_TRUE(Shown("Tips_All/Tips_Hand"));
  ASSERT_NO_FATAL_FAILURE(TapText("交流"));
  ASSERT_NO_FATAL_FAILURE(Tap("List/ScrollView/Viewport/Content/0/BaseImage/Img_Line/Btn_Mission"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("StampAll/01/Icon_Stamp")); }, kEntryFrames));
  EXPECT_FALSE(Shown("Tips_All/Tips_Hand"));
  ASSERT_NO_FATAL_FAILURE(TapText("回家"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("TopBtn/Btn_Edit")); }, kEntryFrames));
  RunFrames(kOpening);
  EXPECT_TRUE(Shown("Tips_All/Tips_Hand"));
}

// The sort window opens with the order chosen in it last time.
TEST_F(SceneTreeHouseTest, TheFurnitureSortWindowOpensOnTheOrderChosenLast) {
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  const auto openSort = [&] {
    ASSERT_NO_FATAL_FAILURE(Tap("FurnitureList/Furniture_IconList/Btn_Sort"));
    ASSERT_TRUE(RunUntil([] {
      const Ref<Node> window = Shown("SortWindow");
      return window && window->Require<CguiOpenWindowCtrl>().FinishedOpen();
    }));
  };
  const auto chosen = [] {
    std::vector<int> on;
    for (int choice = 1; choice <= 4; ++choice) {
      const Ref<Node> button = Shown(fmt::format("SortWindow/Base/Window/Sort/Btn{:02}", choice));
      if (button && button->Require<CguiToggleButtonCtrl>().GetToggleIndex() == 1) on.push_back(choice);
    }
    return on;
  };
  ASSERT_NO_FATAL_FAILURE(openSort());
  EXPECT_EQ(chosen(), std::vector<int>{1});
  ASSERT_NO_FATAL_FAILURE(Tap("SortWindow/Base/Window/Sort/Btn02"));
  RunFrames(10);
  ASSERT_EQ(chosen(), std::vector<int>{2});
  ASSERT_NO_FATAL_FAILURE(Tap("SortWindow/Base/Window/ButtonR"));
  ASSERT_TRUE(RunUntil([] { return !Shown("SortWindow"); }));
  ASSERT_NO_FATAL_FAILURE(openSort());
  EXPECT_EQ(chosen(), std::vector<int>{2});
}

// The move button greys the edit's shop and gacha, and the list greys them with the reset; the next entry into the Edit
// mode and the list's close bring them back.
TEST_F(SceneTreeHouseTest, TheEditsButtonsComeBackAfterTheMoveAndTheList) {
  const auto enabled = [](std::string_view path) {
    const Ref<Node> button = Shown(path);
    return button && button->Require<CguiButtonCtrl>().ActEnable();
  };
  const auto shopAndGacha = [&] { return enabled("TopBtn_Edit/Btn_Shop") && enabled("TopBtn_Edit/Btn_Gacha"); };
  const auto mainState = [](const char* state) {
    return Shown("GUI_TreeHouse")->Require<ExAnimator>().ExIsCurrent(state);
  };
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(Tap("TopBtn_Edit/Btn_Move"));
  RunFrames(kOpening);
  EXPECT_TRUE(mainState("LOOP")) << "the move button leaves the Edit mode's screen as it is";
  EXPECT_FALSE(enabled("TopBtn_Edit/Btn_Shop"));
  EXPECT_FALSE(enabled("TopBtn_Edit/Btn_Gacha"));
  // 完成 with the move still on, and the edit entered again.
  ASSERT_NO_FATAL_FAILURE(TapText("完成"));
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  RunFrames(kOpening);
  EXPECT_TRUE(shopAndGacha()) << "a new edit starts with the move off";
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  RunFrames(kOpening);
  EXPECT_FALSE(enabled("TopBtn_Edit/Btn_Reset"));
  EXPECT_FALSE(enabled("TopBtn_Edit/Btn_Shop"));
  ASSERT_NO_FATAL_FAILURE(Tap("FurnitureList/BtnClose"));
  RunFrames(kOpening);
  EXPECT_TRUE(enabled("TopBtn_Edit/Btn_Reset"));
  EXPECT_TRUE(shopAndGacha());
}

// The star changed in the list is sent as the list closes, not before.
TEST_F(SceneTreeHouseTest, TheListsFavouritesAreSentAsItCloses) {
  const OrderedSet<int> before = DataManager::DmTreeHouse().FavoriteFurnitureItemIdList;
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  ASSERT_NO_FATAL_FAILURE(Tap("Content/0/BaseImage/BtnFavorite"));
  RunFrames(kOpening);
  EXPECT_EQ(DataManager::DmTreeHouse().FavoriteFurnitureItemIdList, before);
  ASSERT_NO_FATAL_FAILURE(Tap("FurnitureList/BtnClose"));
  ASSERT_TRUE(Answered());
  EXPECT_NE(DataManager::DmTreeHouse().FavoriteFurnitureItemIdList, before);
}

// A star changed in the list is sent as a placement taken from it begins.
TEST_F(SceneTreeHouseTest, TheListsFavouritesAreSentAsAPlacementLeavesIt) {
  const OrderedSet<int> before = DataManager::DmTreeHouse().FavoriteFurnitureItemIdList;
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  // Of the small ware she owns three of each, not all placed.
  ASSERT_NO_FATAL_FAILURE(TapText("雜貨"));
  ASSERT_NO_FATAL_FAILURE(Tap("Content/0/BaseImage/BtnFavorite"));
  ASSERT_NO_FATAL_FAILURE(Tap("Content/0/Btn_OK"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("RightBtn_Placement/Btn_OK")); }, kEntryFrames));
  ASSERT_TRUE(Answered());
  EXPECT_NE(DataManager::DmTreeHouse().FavoriteFurnitureItemIdList, before);
}

// The list's count of a kind placed, at none after its pieces are tidied away, at one after a placement taken from
// the list, and at all she owns, where the row takes no more; from one on the row offers to tidy them away.
TEST_F(SceneTreeHouseTest, TheListsPlacedCountShowsNoneOneAndAllSheOwns) {
  constexpr std::string_view kRow = "Content/0";
  const auto row = [&](std::string_view part) { return Shown(fmt::format("{}/{}", kRow, part)); };
  const auto placed = [&] { return row("BaseImage/PlacementNow/Num_Placement")->Require<CguiTextCtrl>().Text(); };
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(TapText("家具"));
  ASSERT_NO_FATAL_FAILURE(TapText("雜貨"));
  RunFrames(kOpening);
  ASSERT_TRUE(row("BaseImage/Btn_ Tid")) << placed();
  ASSERT_NO_FATAL_FAILURE(Tap(fmt::format("{}/BaseImage/Btn_ Tid", kRow)));
  ASSERT_NO_FATAL_FAILURE(TapText("是"));
  ASSERT_TRUE(Answered());
  RunFrames(kOpening);
  EXPECT_EQ(placed(), "配置中　0/3");
  EXPECT_FALSE(row("BaseImage/Btn_ Tid"));
  // Each placed on a free spot of the floor, in front of the room's pieces.
  const struct {
    std::string_view count;
    Vec2 spot;
  } placements[] = {{"配置中　1/3", {200, 560}}, {"配置中　2/3", {380, 640}}, {"配置中　3/3", {560, 650}}};
  for (const auto& [count, spot] : placements) {
    ASSERT_NO_FATAL_FAILURE(Tap(fmt::format("{}/Btn_OK", kRow)));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("RightBtn_Placement/Btn_OK")); }, kEntryFrames));
    RunFrames(kOpening);
    const platform::Screen& screen = platform::Screen::Current();
    const Vec2 from = screen.FromWindow({640, 400});
    const Vec2 to = screen.FromWindow(spot);
    platform::Input::Current().PressTouch(from);
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
      platform::Input::Current().MoveTouch(from + (to - from) * (static_cast<float>(step) / 10));
      RunFrames();
    }
    platform::Input::Current().ReleaseTouch(to);
    RunFrames(10);
    ASSERT_TRUE(Shown("RightBtn_Placement/Btn_OK")->Require<CguiButtonCtrl>().ActEnable()) << count;
    ASSERT_NO_FATAL_FAILURE(Tap("RightBtn_Placement/Btn_OK"));
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(row("BaseImage/PlacementNow/Num_Placement")); }, kEntryFrames));
    RunFrames(kOpening);
    EXPECT_EQ(placed(), count);
    EXPECT_TRUE(row("BaseImage/Btn_ Tid")) << count << ": what is placed can be tidied away";
  }
  EXPECT_TRUE(row("BaseImage/Disable")) << "all she owns are placed";
  EXPECT_FALSE(row("Btn_OK")->Require<CguiButtonCtrl>().ActEnable());
}

// A chair taken up with the move button and put away: back in the Edit mode, the cancel-edit button offers to undo it.
TEST_F(SceneTreeHouseTest, APiecePutAwayLetsTheEditBeCancelled) {
  const auto enabled = [](std::string_view path) {
    const Ref<Node> button = Shown(path);
    return button && button->Require<CguiButtonCtrl>().ActEnable();
  };
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(Tap("TopBtn_Edit/Btn_Move"));
  RunFrames(kOpening);
  EXPECT_FALSE(enabled("TopBtn_Cancel/Btn_Cancel"));
  // The chair at (-1, 0, 1), by a tap just above its feet.
  Ref<Node> chair;
  for (const Ref<Node>& piece : FindByPath("FieldSceneTreeHouse/Furniture")->Children()) {
    if (piece->Name().ends_with("-600001")) chair = piece;
  }
  ASSERT_TRUE(chair);
  const gfx::Camera& camera = FindByPath("FieldSceneTreeHouse/Camera")->Require<gfx::Camera>();
  const Vec3 at = camera.WorldToScreen(chair->Position() + Vec3(0, 0.4F, 0));
  platform::Input::Current().PressTouch({at.x, at.y});
  RunFrames(1);
  platform::Input::Current().ReleaseTouch({at.x, at.y});
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("RightBtn_Placement/Btn_Tid")); }, kEntryFrames))
      << at.x << "," << at.y;
  ASSERT_NO_FATAL_FAILURE(Tap("RightBtn_Placement/Btn_Tid"));
  ASSERT_TRUE(Answered());
  RunFrames(kOpening);
  EXPECT_TRUE(enabled("TopBtn_Cancel/Btn_Cancel"));
}

// In the first followed room, visited from the social window, the telescope's game screen waits for its players.
TEST_F(SceneTreeHouseTest, AVisitedRoomsGameScreenWaitsForItsPlayers) {
  ASSERT_NO_FATAL_FAILURE(TapText("交流"));
  ASSERT_NO_FATAL_FAILURE(Tap("List/ScrollView/Viewport/Content/0/BaseImage/Img_Line/Btn_Mission"));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("StampAll/01/Icon_Stamp")); }, kEntryFrames));
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Ef_stage_surface_game_wait")); }, kEntryFrames));
}

// The room cleared with the reset, the cancel-edit answered yes sends the layout of the entry and builds the room again
// from it: every piece stands again, once, and the reset and move buttons, greyed in the empty room, come back.
TEST_F(SceneTreeHouseTest, TheCancelledEditBuildsTheRoomOfTheEntryAgain) {
  const auto enabled = [](std::string_view path) {
    const Ref<Node> button = Shown(path);
    return button && button->Require<CguiButtonCtrl>().ActEnable();
  };
  // The pieces standing, by name, each as often as it stands.
  const auto pieces = [] {
    std::multiset<std::string> names;
    for (const Ref<Node>& piece : FindByPath("FieldSceneTreeHouse/Furniture")->Children()) {
      if (piece->IsActive() && piece->Name() != "Door") names.insert(piece->Name());
    }
    return names;
  };
  const std::multiset<std::string> entered = pieces();
  ASSERT_FALSE(entered.empty());
  ASSERT_NO_FATAL_FAILURE(TapText("擺設"));
  ASSERT_NO_FATAL_FAILURE(Tap("TopBtn_Edit/Btn_Reset"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  ASSERT_NO_FATAL_FAILURE(TapText("是"));
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(RunUntil([&] { return pieces().empty(); }, kEntryFrames));
  RunFrames(kOpening);
  ASSERT_FALSE(enabled("TopBtn_Edit/Btn_Reset"));
  ASSERT_FALSE(enabled("TopBtn_Edit/Btn_Move"));
  ASSERT_TRUE(enabled("TopBtn_Cancel/Btn_Cancel"));

  ASSERT_NO_FATAL_FAILURE(Tap("TopBtn_Cancel/Btn_Cancel"));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  ASSERT_NO_FATAL_FAILURE(TapText("是"));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(RunUntil([&] { return pieces() == entered; }, kEntryFrames)) << pieces().size() << " pieces";
  RunFrames(kOpening);
  EXPECT_EQ(pieces(), entered);
  EXPECT_FALSE(enabled("TopBtn_Cancel/Btn_Cancel"));
  EXPECT_TRUE(enabled("TopBtn_Edit/Btn_Reset"));
  EXPECT_TRUE(enabled("TopBtn_Edit/Btn_Move"));
}

}  // namespace
