// The home entered through the scene manager over the sample world's veteran and played by taps on its own buttons:
// a mode's button hands the room over to its panel, whose return brings the menus back, and a tap on a friend in the
// room opens her menu.
#include "home/scene_home.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <gmock/gmock.h>

#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/new_flg_category.h"
#include "engine/audio/mixer.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "home/chara/home_chara_ctrl.h"
#include "tests/support/ui/count_edges.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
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
      if (notice.FinishedOpen()) IconTest::Tap(notice.GetNode().At("Base/Window/BtnClose"_path));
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
  // A finger on a point of the room, as the player's.
  void TapRoom(const Vec3& at) {
    const Vec3 screen = Characters()->FieldCamera().WorldToScreen(at);
    platform::Input::Current().PressTouch({screen.x, screen.y});
    RunFrames();
    platform::Input::Current().ReleaseTouch({screen.x, screen.y});
  }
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
  TapRoom(resident->chara->GetNode().Position() + Vec3(0, 0.8F, 0));
  EXPECT_TRUE(RunUntil([] { return Shown("GUI_Home/FriendsMenu"); }));
}

// The boom box opens the music list with the home's own music marked as playing; a tap on another piece moves the
// mark to it, and it alone.
TEST_F(SceneHomeTest, TheMusicListMarksWhatPlaysAndATapMovesTheMark) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_TRUE(Characters());
  Ref<Node> boomBox;
  for (const Ref<Node>& root : World::Current().Roots()) {
    if (!boomBox) boomBox = root->FindDescendant("pos_boom_box_a"_path);
  }
  ASSERT_TRUE(boomBox);
  // The friends step aside from the front of the room, where they would take the tap.
  for (const Shared<CharaCtrl>& cc : Characters()->Characters()) cc->chara->GetNode().SetPosition({0, 0, -100});
  TapRoom(boomBox->Position());
  ASSERT_TRUE(RunUntil([] { return Shown("GUI_Home/Mode_BGM"); }));
  RunFrames(kOpening);
  const auto titles = [] {
    return Where(FindByPath("GUI_Home/Mode_BGM/WindowAll/BGMAll/ScrollView")->GetAllInChildren<CguiTextCtrl>(),
                 [](const Ref<CguiTextCtrl>& text) { return text->GetNode().Name() == "Txt_BGMTitle"; });
  };
  using Marks = std::map<std::string, bool>;
  const auto marks = [&] {
    Marks playing;
    for (const Ref<CguiTextCtrl>& title : titles())
      playing[title->Text()] = title->GetNode().Parent()->At("Playing"_path).IsActive();
    return playing;
  };
  EXPECT_EQ(marks(),
            (Marks{{"樟樹下的午後", true}, {"風鈴群島", false}, {"營火旁的故事", false}, {"撥開濃霧", false}}));
  for (const Ref<CguiTextCtrl>& title : titles()) {
    if (title->Text() == "風鈴群島") IconTest::Tap(title->GetNode());
  }
  RunFrames(kOpening);
  EXPECT_EQ(marks(),
            (Marks{{"樟樹下的午後", false}, {"風鈴群島", true}, {"營火旁的故事", false}, {"撥開濃霧", false}}));
}

// The furniture button's "!" marks an owned piece never seen: hidden once she has seen every piece, shown from one
// piece unseen to all of them, as the flags of the items seen are read again.
TEST_F(SceneHomeTest, TheFurnitureButtonsMarkShowsFromOnePieceUnseenToAll) {
  ASSERT_TRUE(RunUntil(MenuShown));
  const std::vector<int> owned = Select(DataManager::DmHome().GetUserHomeFurnitureList(), &HomeFurniturePackData::id);
  const std::unordered_set<int> seenBefore = DataManager::DmItem().GetOldItemIdList();
  ExpectMarkEdges(
      "the pieces not seen", Count(owned),
      [&](int unseen) {
        std::vector<Protocol::NewFlg> seen;
        for (const int id : seenBefore) {
          if (!Contains(owned, id)) seen.push_back({id, ToInt(NewFlgCategory::ITEM), 1});
        }
        for (std::size_t piece = unseen; piece < owned.size(); ++piece)
          seen.push_back({owned[piece], ToInt(NewFlgCategory::ITEM), 1});
        DataManager::DmItem().InsertNewList(seen);
        RunFrames(2);
      },
      [] { return Shown("GUI_Home/LeftTopBtns/Btn_Furniture/BaseImage/Cmn_Badge_Exclam"); });
}

// In the furniture mode, the question button tells the bond bonus in a window that its own 關閉 closes; it has no close
// mark.
TEST_F(SceneHomeTest, TheFurnitureModesQuestionOpensTheBondBonusAndItsButtonClosesIt) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/LeftTopBtns/Btn_Furniture"));
  ASSERT_NO_FATAL_FAILURE(Tap("Mode_Funiture/Window_Funiture/Btn_Question"));
  const Ref<Node> window = FindByPath("Window_FurnitureEffect");
  ASSERT_TRUE(window);
  CguiOpenWindowCtrl& bonus = window->Require<CguiOpenWindowCtrl>();
  ASSERT_TRUE(RunUntil([&] { return bonus.FinishedOpen(); }));
  EXPECT_FALSE(window->At("Base/Window/BtnClose"_path).IsActiveInHierarchy()) << "a close mark";
  ASSERT_NO_FATAL_FAILURE(Tap("Window_FurnitureEffect/Base/Window/ButtonC"));
  EXPECT_TRUE(RunUntil([&] { return bonus.FinishedClose(); }));
}

// The bond bonus window's one button is its positive choice and sounds as one; the back key, whose button is the close
// mark that the window does not show, leaves it open and silent. Each works again on the next opening.
TEST_F(SceneHomeTest, TheBondBonusWindowClosesByItsButtonWithItsSound) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/LeftTopBtns/Btn_Furniture"));
  CguiOpenWindowCtrl& bonus = FindByPath("Window_FurnitureEffect")->Require<CguiOpenWindowCtrl>();
  const auto cues = std::make_shared<std::vector<std::string>>();
  audio::Mixer::Current().cuePlayed.Add(Unowned([cues](const std::string& cue) { cues->push_back(cue); }));
  const auto backKey = [this] {
    platform::Input::Current().PressKey(platform::Key::Back);
    RunFrames();
    platform::Input::Current().ReleaseKey(platform::Key::Back);
  };
  for (const char* opening : {"first", "again"}) {
    ASSERT_NO_FATAL_FAILURE(Tap("Mode_Funiture/Window_Funiture/Btn_Question")) << opening;
    ASSERT_TRUE(RunUntil([&] { return bonus.FinishedOpen(); })) << opening;
    RunFrames(kOpening);
    cues->clear();
    backKey();
    RunFrames(kOpening);
    EXPECT_TRUE(bonus.FinishedOpen()) << opening << ": the back key closed it";
    EXPECT_THAT(*cues, testing::IsEmpty()) << opening;
    IconTest::Tap(*FindByPath("Window_FurnitureEffect/Base/Window/ButtonC"));
    EXPECT_TRUE(RunUntil([&] { return bonus.FinishedClose(); })) << opening;
    EXPECT_THAT(*cues, testing::ElementsAre("prd_se_decide", "prd_se_dialog_close")) << opening;
  }
}

// The wheel zooms the room's camera in, also after a finger has touched the floor and let go.
TEST_F(SceneHomeTest, TheWheelZoomsInAfterATouchOfTheFloor) {
  ASSERT_TRUE(RunUntil(MenuShown));
  const Ref<HomeCharaCtrl> characters = Characters();
  ASSERT_TRUE(characters);
  const gfx::Camera& camera = characters->FieldCamera();
  // A point of the room under no button and away from everyone in it.
  const Vec2 screen = camera.ScreenRect().Size();
  std::optional<Vec2> floor;
  for (float y = 0.3F; y < 0.8F && !floor; y += 0.05F) {
    for (float x = 0.3F; x < 0.8F && !floor; x += 0.05F) {
      const Vec2 at{screen.x * x, screen.y * y};
      const bool nearSomeone = std::ranges::any_of(characters->Characters(), [&](const Shared<CharaCtrl>& cc) {
        const Vec3 on = camera.WorldToScreen(cc->chara->GetNode().Position() + Vec3(0, 0.8F, 0));
        return glm::distance(Vec2(on.x, on.y), at) < screen.y / 4;
      });
      if (!nearSomeone && !ui::TopHitAt(at)) floor = at;
    }
  }
  ASSERT_TRUE(floor);
  platform::Input::Current().PressTouch(*floor);
  RunFrames();
  platform::Input::Current().ReleaseTouch(*floor);
  RunFrames(kOpening);
  const float before = camera.fieldOfView;
  platform::Input::Current().TurnWheel(1);
  RunFrames(kOpening);
  EXPECT_LT(camera.fieldOfView, before);
}

// In the furniture mode a tap on another place's tab clicks, and one on the tab of the chosen place is silent.
TEST_F(SceneHomeTest, TheFurnitureModesTabOfAnotherPlaceClicks) {
  ASSERT_TRUE(RunUntil(MenuShown));
  ASSERT_NO_FATAL_FAILURE(Tap("GUI_Home/LeftTopBtns/Btn_Furniture"));
  ASSERT_TRUE(RunUntil([] { return Shown("Mode_Funiture/Window_Funiture/Category/ScrollViewAll/ScrollView"); }));
  RunFrames(kOpening);
  std::vector<Ref<Node>> tabs;
  for (const Ref<Node>& node :
       FindByPath("Mode_Funiture/Window_Funiture/Category/ScrollViewAll/ScrollView")->Subtree(Search::kActive)) {
    if (node->IsActiveInHierarchy() && node->Get<ui::Button>()) tabs.push_back(node);
  }
  ASSERT_GE(tabs.size(), 2U);
  const auto cues = std::make_shared<std::vector<std::string>>();
  audio::Mixer::Current().cuePlayed.Add(Unowned([cues](const std::string& cue) { cues->push_back(cue); }));
  const auto tap = [&](Node& tab) {
    cues->clear();
    IconTest::Tap(tab);
    RunFrames(kOpening);
    return *cues;
  };
  EXPECT_THAT(tap(*tabs[1]), testing::ElementsAre("prd_se_click"));
  EXPECT_THAT(tap(*tabs[1]), testing::IsEmpty());
  EXPECT_THAT(tap(*tabs[0]), testing::ElementsAre("prd_se_click"));
}

}  // namespace
