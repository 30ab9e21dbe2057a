// The PelkaBoard in its scene: drawn from the tables, opened, moved, and reset through its three windows.
#include "chara/board/scene_pelka_board.h"

#include <functional>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/chara/detail_param_setting.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_pelka_board.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/pelka_board.h"
#include "net/protocol/shop.h"
#include "net/protocol/training.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/item_windows/item_detail_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using enum CharaDef::AttributeType;
using ORVFW::Http::ActionTypeMask;

constexpr int kPiece = 15001;
constexpr int kEraser = 15002;
constexpr int kFirstVisits = 9;
constexpr int kCommonItem = 80001;

class ScenePelkaBoardTest : public CharaShell {
 protected:
  // With the second areas, the three of the lower row each hold one panel, drawn beside the others; with the item
  // bonuses, green, pink and lime each hold one that gives a character, a photo or a common item, which it
  // costs too.
  enum class Extra { kNone, kSecondAreas, kItemBonuses };
  explicit ScenePelkaBoardTest(Extra extra = Extra::kNone) {
    AddRows<MstPelkaboardAreaData>(
        {{.id = 1, .attribute = 1, .resetStoneNum = 10, .resetItemId = kEraser, .resetItemNum = 1},
         {.id = 3, .attribute = 3, .resetStoneNum = 10, .resetItemId = kEraser, .resetItemNum = 1}});
    const auto addArea = [this](int area, const MstPelkaboardPanelData& panel) {
      AddRows<MstPelkaboardAreaData>(
          {{.id = area, .attribute = area, .resetStoneNum = 10, .resetItemId = kEraser, .resetItemNum = 1}});
      AddRows<MstPelkaboardPanelData>({panel});
    };
    if (extra == Extra::kSecondAreas) {
      for (int area = 4; area <= 6; ++area) addArea(area, {area * 1000 + 1, area, 0, 1, 20});
    }
    if (extra == Extra::kItemBonuses) {
      constexpr int kItemBonus = 10;
      addArea(2, {2001, 2, 0, kItemBonus, 1, kPartner, kPiece, 1});
      addArea(4, {4001, 4, 0, kItemBonus, 1, kPhoto, kPiece, 1});
      addArea(5, {5001, 5, 0, kItemBonus, 3, kCommonItem, kCommonItem, 1});
    }
    // Blue, to the right: 1 leads to 2 and 3; 4 names no parent and is not drawn; 5 and 6 are each other's parents.
    AddRows<MstPelkaboardPanelData>({{3001, 3, 0, 1, 40, 0, kPiece, 2},
                                     {3002, 3, 3001, 2, 15, 0, kPiece, 2},
                                     {3003, 3, 3001, 3, 10, 0, kPiece, 50},
                                     {3004, 3, 0, 1, 99},
                                     {3005, 3, 3006, 1, 5},
                                     {3006, 3, 3005, 1, 5},
                                     {1001, 1, 0, 4, 15}});
    BuildShell();
    Hold({{kPiece, 10}, {ItemDef::ITEM_ID_STONE_UNION, 10}});
    DataManager::DmGameStatus().UpdateUserFlagByServer({{kFirstVisits, ToInt(NewFlgCategory::COMMON), 1}});
    // What the menu bar asks for on the way in.
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<TrainingInfoCmd>();
    server.AlwaysAnswer<MissionListCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    SceneTable::Current().Add<ScenePelkaBoard>(SceneName::ScenePelkaBoard);
  }

  bool Enter(std::vector<int> opened) {
    DataManager::DmPelkaBoard().UpdateUserDataByServer(opened);
    SceneManager::Instance()->SetNextScene(SceneName::ScenePelkaBoard, nullptr);
    return RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePelkaBoard;
    });
  }
  static PelkaBoardCtrl& Board() { return *CanvasManager::MainCanvasFront().GetNode().GetInChildren<PelkaBoardCtrl>(); }
  static bool Lit(CharaDef::AttributeType attribute, int index) {
    return Board().PointOf(attribute, index)->At("Act"_path).IsActive();
  }
  static bool Glows(CharaDef::AttributeType attribute, int index) {
    return Board().PointOf(attribute, index)->At("Eff_Able"_path).IsActive();
  }
  void TapPoint(CharaDef::AttributeType attribute, int index) {
    Tap(Board().PointOf(attribute, index)->At("None"_path));
  }
  static bool Shows(const std::string& text) {
    for (const auto& label : CanvasManager::MainCanvasSystem().GetNode().GetAllInChildren<CguiTextCtrl>()) {
      if (label->Text().find(text) != std::string::npos) return true;
    }
    return false;
  }
  void ResetBlueWithStones() {
    Tap(Board().Gui().BtnReset->GetNode());
    Tap(Board().WindowLayer().winReset.B.button->GetNode());
    Tap(Board().WindowLayer().winCheck.stone.button->GetNode());
    Tap(Board().ItemUseWindow()->At("Base/Window/ButtonR"_path));
  }
};

TEST_F(ScenePelkaBoardTest, PanelsShowWhetherTheyAreLitAndWhetherTheyCanBeOpened) {
  ASSERT_TRUE(Enter({3001}));
  EXPECT_FALSE(Board().Gui().Board->Find("point/BLUE-4"_path));
  EXPECT_TRUE(Lit(BLUE, 1));
  EXPECT_TRUE(Glows(BLUE, 2));
  EXPECT_TRUE(Glows(BLUE, 3));
  EXPECT_FALSE(Glows(BLUE, 5)) << "parents in a circle never reach the start";
  EXPECT_TRUE(Glows(RED, 1));

  TapPoint(BLUE, 3);
  EXPECT_EQ(Board().Gui().Txt_Caution->Text(), "所需道具不足");
  EXPECT_FALSE(Board().Gui().BtnOpen->ActEnable());
  Tap(Board().Gui().BtnCancel->GetNode(), 60);

  server.Answer<PelkaboardOpenCmd>();
  TapPoint(BLUE, 2);
  EXPECT_EQ(Board().Gui().Txt_Caution->Text(), "");
  Tap(Board().Gui().BtnOpen->GetNode(), 120);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<PelkaboardOpenCmd>().at(0).panel_id, 3002);
  EXPECT_TRUE(Lit(BLUE, 2));
}

TEST_F(ScenePelkaBoardTest, ANarrowBoardZoomsToItsGreatestScaleAndShowsWhole) {
  ASSERT_TRUE(Enter({}));
  RunFrames(2);
  // Blue reaches 355 to the right, red 65: less than half the screen, and lopsided.
  EXPECT_FLOAT_EQ(Board().BoardScale(), 2);
  const Rect screen = ui::ScreenRect(CanvasManager::MainCanvasFront().GetNode());
  for (const auto& [attribute, index] : {std::pair{BLUE, 1}, {BLUE, 5}, {BLUE, 6}, {RED, 1}}) {
    const Vec2 centre = ui::ScreenRect(Board().PointOf(attribute, index)->At("None"_path)).Center();
    EXPECT_TRUE(screen.Contains(centre)) << EnumName(attribute) << "-" << index;
  }
}

TEST_F(ScenePelkaBoardTest, AResetClosesTheAreaAndARefusedOneTellsNoCompletion) {
  ASSERT_TRUE(Enter({3001, 3002, 1001}));
  EXPECT_TRUE(Board().WindowLayer().winReset.R.button->ActEnable()) << "evasion is a parameter too";
  EXPECT_FALSE(Board().WindowLayer().winReset.R2.button->ActEnable());

  server.Refuse<PelkaboardResetCmd>(ActionTypeMask::REFRESH);
  ResetBlueWithStones();
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  RunFrames(30);
  EXPECT_FALSE(Shows("已完成"));
  EXPECT_TRUE(Lit(BLUE, 2));

  server.Answer<PelkaboardResetCmd>({.pelkaboard_panels = {1001}});
  ResetBlueWithStones();
  ASSERT_TRUE(Answered());
  RunFrames(30);
  EXPECT_TRUE(Shows("重設屬性加成已完成"));
  EXPECT_EQ(server.Requests<PelkaboardResetCmd>().back().use_stone_flg, 1);
  EXPECT_FALSE(Lit(BLUE, 1));
  EXPECT_TRUE(Glows(BLUE, 1));
  EXPECT_TRUE(Lit(RED, 1));
}

// Each payment of the check window: its price as a bare count beside its icon, and what is held.
TEST_F(ScenePelkaBoardTest, TheCheckWindowShowsEachPaymentsPriceAndHolding) {
  ASSERT_TRUE(Enter({3001}));
  Tap(Board().Gui().BtnReset->GetNode());
  Tap(Board().WindowLayer().winReset.B.button->GetNode());
  const auto& check = Board().WindowLayer().winCheck;
  EXPECT_EQ(check.stone.Price->Text(), "10");
  EXPECT_EQ(check.stone.Held->Text(), "10");
  EXPECT_TRUE(check.stone.button->ActEnable());
  EXPECT_EQ(check.item.Price->Text(), "1");
  EXPECT_EQ(check.item.Held->Text(), "0");
  EXPECT_FALSE(check.item.button->ActEnable());
}

class ScenePelkaBoardSecondAreasTest : public ScenePelkaBoardTest {
 protected:
  ScenePelkaBoardSecondAreasTest() : ScenePelkaBoardTest(Extra::kSecondAreas) {}
  static Node& Window() { return *Board().WindowLayer().root; }
};

// Each area that holds a lit panel offers its reset, the first red one and the three of the lower row alike: its
// button asks for that area's reset by stones, and the area's panel goes dark while the others stay lit.
TEST_F(ScenePelkaBoardSecondAreasTest, EachAreaWithALitPanelIsResetByItsOwnButton) {
  ASSERT_TRUE(Enter({1001, 4001, 5001, 6001}));
  struct Case {
    CharaDef::AttributeType attribute;
    int panel;
  };
  std::vector<int> lit = {1001, 4001, 5001, 6001};
  for (const Case& area : {Case{RED, 1001}, {PINK, 4001}, {LIME, 5001}, {AQUA, 6001}}) {
    SCOPED_TRACE(EnumName(area.attribute));
    ASSERT_TRUE(Lit(area.attribute, 1));
    std::erase(lit, area.panel);
    server.Answer<PelkaboardResetCmd>({.pelkaboard_panels = lit});
    Tap(Board().Gui().BtnReset->GetNode());
    switch (area.attribute) {
      case RED:
        Tap(Window().At("Window_ResetWindow/Base/Window/Info_R/Cmn_Btn_Strong"_path));
        break;
      case PINK:
        Tap(Window().At("Window_ResetWindow/Base/Window/Info_R2/Cmn_Btn_Strong"_path));
        break;
      case LIME:
        Tap(Window().At("Window_ResetWindow/Base/Window/Info_G2/Cmn_Btn_Strong"_path));
        break;
      default:
        Tap(Window().At("Window_ResetWindow/Base/Window/Info_B2/Cmn_Btn_Strong"_path));
        break;
    }
    Tap(Board().WindowLayer().winCheck.stone.button->GetNode());
    Tap(Board().ItemUseWindow()->At("Base/Window/ButtonR"_path));
    ASSERT_TRUE(Answered());
    RunFrames(30);
    EXPECT_TRUE(Shows("重設屬性加成已完成"));
    EXPECT_TRUE(Shows("消耗10個")) << "the area's price in stones";
    const auto sent = server.Requests<PelkaboardResetCmd>().back();
    EXPECT_EQ(sent.area_id, ToInt(area.attribute));
    EXPECT_EQ(sent.use_stone_flg, 1);
    EXPECT_FALSE(Lit(area.attribute, 1));
    for (const int other : lit) EXPECT_TRUE(Lit(static_cast<CharaDef::AttributeType>(other / 1000), 1)) << other;
    Tap(*CanvasManager::HdlOpenWindowBasic().m_BtnCloseObj, 30);
  }
}

// Either way back, from the choice of payment or from the use of what was chosen, leads to the area choice standing
// open again, which answers as at first, and sends nothing.
TEST_F(ScenePelkaBoardTest, AWayBackFromThePaymentLeadsToTheAreaChoiceAgain) {
  ASSERT_TRUE(Enter({3001, 3002}));
  const PelkaBoardViews::Windows& windows = Board().WindowLayer();
  const auto areaChoiceStands = [&windows] {
    return windows.root->IsActiveInHierarchy() && windows.winReset.win->FinishedOpen() &&
           windows.winCheck.win->FinishedClose();
  };
  Tap(Board().Gui().BtnReset->GetNode());
  Tap(windows.winReset.B.button->GetNode());
  ASSERT_TRUE(windows.winCheck.win->FinishedOpen());
  Tap(windows.winCheck.win->m_WindowRectTransform->At("ButtonL"_path), 30);
  EXPECT_TRUE(areaChoiceStands()) << "back from the payment's choice";

  Tap(windows.winReset.B.button->GetNode());
  ASSERT_TRUE(windows.winCheck.win->FinishedOpen());
  Tap(windows.winCheck.stone.button->GetNode());
  ASSERT_TRUE(Board().ItemUseWindow()->IsActive());
  Tap(Board().ItemUseWindow()->At("Base/Window/ButtonL"_path), 30);
  EXPECT_TRUE(areaChoiceStands()) << "back from the use of the stones";
  Tap(windows.winReset.B.button->GetNode());
  EXPECT_TRUE(windows.winCheck.win->FinishedOpen());
  EXPECT_TRUE(server.Requests<PelkaboardResetCmd>().empty());
}

class ScenePelkaBoardItemsTest : public ScenePelkaBoardTest {
 protected:
  ScenePelkaBoardItemsTest() : ScenePelkaBoardTest(Extra::kItemBonuses) {}
  void OpenWindowOf(CharaDef::AttributeType attribute) {
    if (Board().Gui().WinOpen->IsActive()) Tap(Board().Gui().BtnCancel->GetNode(), 60);
    TapPoint(attribute, 1);
    ASSERT_TRUE(Board().Gui().WinOpen->IsActive());
  }
  // Held as long as a long press takes; `whileHeld` looks at what it has opened.
  void LongPress(const Node& icon, const std::function<void()>& whileHeld) {
    const Vec2 point = ui::ScreenRect(icon).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames(45);
    whileHeld();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
};

// A long press on an icon of the open window: a character or a photo that the panel gives shows at its best, another
// item that it gives tells what it is, and so does each item that it costs.
TEST_F(ScenePelkaBoardItemsTest, TheOpenWindowsIconsTellWhatTheyAreOnALongPress) {
  struct Charas : CharaDetailWindow {
    void Open(const Shared<CharaPackData>& /*cpd*/, const Shared<DetailParamSetting>& param,
              Callback<> /*closed*/) override {
      shownAtBest.push_back(param && param->DispMaxInfo());
    }
    std::vector<bool> shownAtBest;
  };
  struct Photos : PhotoDetailWindow {
    void Open(const SetupParam& param) override { shownAtBest.push_back(param.dispMax); }
    std::vector<bool> shownAtBest;
  };
  const auto& charas = Upcall<CharaDetailWindow>::Wire<Charas>();
  const auto& photos = Upcall<PhotoDetailWindow>::Wire<Photos>();
  ASSERT_TRUE(Enter({}));
  const Node& bonusIcon = Board().Gui().BonusItemIcon->GetNode();

  // The sample's pictures of these two are not in the test's content, so the press goes to the nested icon itself.
  OpenWindowOf(GREEN);
  bonusIcon.GetInChildren<IconCharaCtrl>()->OnLongPress();
  EXPECT_THAT(charas.shownAtBest, testing::ElementsAre(true)) << "the character";
  OpenWindowOf(PINK);
  bonusIcon.GetInChildren<IconPhotoCtrl>()->OnLongPress();
  EXPECT_THAT(photos.shownAtBest, testing::ElementsAre(true)) << "the photo";

  OpenWindowOf(LIME);
  const Node& balloon = CanvasManager::HdlItemDetailCtrl().GetNode();
  LongPress(bonusIcon, [&balloon] { EXPECT_TRUE(balloon.IsActive()) << "the item given"; });
  LongPress(Board().Gui().CostRows.at(0).Icon_Item->GetNode(),
            [&balloon] { EXPECT_TRUE(balloon.IsActive()) << "the item it costs"; });
  EXPECT_FALSE(balloon.IsActive());
}

}  // namespace
