// The accessory growth screen against a scripted server: the preview of the chosen materials, the growth sent after
// the level-up, and the touch mask lifted however the level-up ends.
#include "chara/accessory_grow/sel_accessory_grow_ctrl.h"
#include "data/accessory/accessory_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/mst/mst_accessory.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "net/protocol/accessory.h"
#include "net/protocol/player.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr int kScarf = 110101;   // ★2, limit 20.
constexpr int kPolish = 110901;  // ★2 material, 2 levels.
// Ids of the owned pieces, while the two above are ids of master rows: kBase and kCopy are two
// pieces of the same scarf.
constexpr std::int64_t kBase = 1;
constexpr std::int64_t kCopy = 2;
constexpr std::int64_t kPolishOne = 3;
constexpr std::int64_t kPolishTwo = 4;

// Opens the growth screen on kBase with three materials to choose from, so that each test starts
// in the GROW mode.
class AccessoryGrowTest : public CharaShell {
 protected:
  AccessoryGrowTest() {
    Node::Create("SortFilter").Add<SortFilterManager>();
    AddRows<MstAccessoryRarityData>({{2, "", 20, 300}});
    // The master rows come before the user's accessories, which refer to them by item id.
    AddRows<MstAccessoryData>({{.id = kScarf, .rarity = 2, .atkParamLv1 = 10, .atkParamLvMax = 200, .lvMaxNum = 20},
                               {.id = kPolish, .rarity = 2, .lvMaxNum = 1, .levelupNum = 2}});
    BuildShell();
    // The base has 5 levels left, 20 - 15. Two polishes add 4 and stay under the limit; a polish
    // and the copy add 2 + 4 and pass it.
    DataManager::UpdateUserAssetByAssets(
        {.update_accessory_list = std::vector<Protocol::Accessory>{
             {kBase, kScarf, 15}, {kCopy, kScarf, 4}, {kPolishOne, kPolish, 1}, {kPolishTwo, kPolish, 1}}});
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    grow = panel.Add<SelAccessoryGrowCtrl>();
    grow->Init();
    grow->Setup({});
    // Goes straight to the growth of kBase and skips the choice of a base.
    grow->SetupBySceneForce(kBase);
    RunFrames(60);
  }

  // Finds a material by the piece it shows, since two cells can show the same item. Cells without
  // an accessory are passed over.
  Node& Cell(std::int64_t id) {
    Node& page = *grow->GetNode().FindDescendant("AccessoryAll"_path);
    for (const Ref<IconAccessoryCtrl>& icon : page.GetAllInChildren<IconAccessoryCtrl>()) {
      if (icon->accessory && icon->accessory->UniqId == id) return icon->GetNode();
    }
    // Marks the test as failed but lets it go on, because a reference has to be returned; the page
    // stands in for the cell.
    ADD_FAILURE() << "no material " << id;
    return page;
  }
  // Refers to the label's own text, so it has to be read after the tap whose effect is wanted.
  const std::string& LevelAfter() const {
    return grow->GetNode().FindDescendant("Num_Lv_After"_path)->Require<ui::Label>().Text();
  }
  // Presses the growth button and confirms in the shared check window. A failed ASSERT leaves this
  // function, not the test that called it.
  void Grow() {
    Tap(grow->GetNode().FindDescendant("UseInfo"_path)->At("ButtonR"_path));
    CguiOpenWindowCtrl& check = CanvasManager::HdlAccessoryCheckWindowCtrl()
                                    .GetNode()
                                    .FindDescendant("Window_AccessoryGrow"_path)
                                    ->Require<CguiOpenWindowCtrl>();
    // The window has to finish opening before its button is pressed.
    ASSERT_TRUE(RunUntil([&] { return check.FinishedOpen(); }, 60));
    Tap(check.m_WindowRectTransform->At("ButtonR"_path), 2);
  }
  static bool Masked() { return CanvasManager::Windows().GetNode(WindowId::TouchMask).IsActive(); }

  Ref<SelAccessoryGrowCtrl> grow;
};

TEST_F(AccessoryGrowTest, ThePreviewStopsAtTheLimitAndTakesNoMoreMaterials) {
  ASSERT_EQ(grow->CurrentMode(), SelAccessoryGrowCtrl::Mode::GROW);
  Tap(Cell(kPolishOne));
  EXPECT_EQ(LevelAfter(), "Lv.17/20");
  // 15 + 2 + 4 = 21, one past the limit.
  Tap(Cell(kCopy));  // 4 more would pass 20: the preview stops there.
  EXPECT_EQ(LevelAfter(), "Lv.20/20");
  Tap(Cell(kPolishTwo));  // Disabled at the limit.
  // Still two: the tap on the second polish changed nothing.
  EXPECT_EQ(grow->FeedAccessories().size(), 2U);
  Tap(Cell(kPolishOne));  // Taken back: the others may come again.
  EXPECT_EQ(LevelAfter(), "Lv.19/20");
  // 19 + 2 passes the limit again, but a material may be added as long as the preview stands below
  // 20.
  Tap(Cell(kPolishTwo));
  // The order of choice is kept, without the polish that was taken back.
  EXPECT_THAT(Select(grow->FeedAccessories(), &OwnedAccessory::UniqId), testing::ElementsAre(kCopy, kPolishTwo));
}

// The level and the parameter that a chosen material raises show in the up colour, and in the plain one before it is
// chosen and once it is taken back.
TEST_F(AccessoryGrowTest, WhatTheChosenMaterialRaisesShowsInTheUpColour) {
  Node& status = *grow->GetNode().FindDescendant("StatusInfo"_path);
  // The cases build on each other: the second tap on the same cell takes back what the first one
  // chose, so their order matters.
  const struct {
    const char* when;
    bool tap;
    Color colour;
  } cases[] = {{"nothing chosen", false, AccessoryUtil::NORMAL_PARAM_COLOR},
               {"a material chosen", true, AccessoryUtil::UP_PARAM_COLOR},
               {"taken back", true, AccessoryUtil::NORMAL_PARAM_COLOR}};
  for (const auto& [when, tap, colour] : cases) {
    if (tap) Tap(Cell(kPolishOne));
    for (const char* text : {"Num_Lv_After", "Num_After"}) {
      EXPECT_EQ(status.FindDescendant(EnginePath(text))->Require<ui::Label>().GetColor(), colour)
          << when << ": " << text;
    }
  }
}

TEST_F(AccessoryGrowTest, TheLevelUpPlaysUnderTheMaskBeforeTheGrowthIsSent) {
  Tap(Cell(kPolishOne));
  // Scripted before the growth is started: the base comes back at 15 + 2 = 17, and the polish is
  // returned with a manage_status of 1.
  server.Answer<AccessoryGrowCmd>(
      {.assets = {.update_accessory_list = std::vector<Protocol::Accessory>{
                      {kBase, kScarf, 17}, {.accessory_id = kPolishOne, .manage_status = 1}}}});
  Grow();
  EXPECT_TRUE(Masked());
  // Nothing has been sent while the level-up plays, though the growth is confirmed already.
  EXPECT_TRUE(server.Requests<AccessoryGrowCmd>().empty());
  // Gives the level-up at most 120 frames to end and send its request.
  ASSERT_TRUE(RunUntil([&] { return !server.Requests<AccessoryGrowCmd>().empty(); }, 120));
  ASSERT_TRUE(Answered());
  RunFrames(10);
  EXPECT_THAT(server.Requests<AccessoryGrowCmd>().at(0).materials, testing::ElementsAre(kPolishOne));
  EXPECT_FALSE(Masked());
  // The level now comes from the server's answer, no longer from the preview.
  EXPECT_EQ(grow->BaseAccessory()->Level, 17);
  // The choice is cleared, so the polish just used cannot be sent a second time.
  EXPECT_TRUE(grow->FeedAccessories().empty());
}

TEST_F(AccessoryGrowTest, LeavingDuringTheLevelUpLiftsTheMaskAndSendsNothing) {
  Tap(Cell(kPolishOne));
  Grow();
  ASSERT_TRUE(Masked());
  // Switching the screen off breaks off the level-up. The mask belongs to the shared windows and
  // not to this screen, so it does not go away with it and has to be lifted.
  grow->GetNode().SetActive(false);
  RunFrames(10);
  EXPECT_FALSE(Masked());
  // The request follows the level-up, so breaking off there leaves the materials unspent.
  EXPECT_TRUE(server.Requests<AccessoryGrowCmd>().empty());
}

// On the way back to the choice of a base, what cannot be grown is marked as such: a material cannot be chosen.
TEST_F(AccessoryGrowTest, TheBaseChoiceMarksAMaterialAsNotToBeChosen) {
  grow->OnClickMenuReturn(nullptr);
  RunFrames(30);
  ASSERT_EQ(grow->CurrentMode(), SelAccessoryGrowCtrl::Mode::SELECT);
  Node& page = *grow->GetNode().FindDescendant("WindowAll"_path);
  int shown = 0;
  for (const Ref<IconAccessoryCtrl>& icon : page.GetAllInChildren<IconAccessoryCtrl>()) {
    // Empty and hidden cells are not part of the list the player sees.
    if (!icon->accessory || !icon->GetNode().IsActiveInHierarchy()) continue;
    ++shown;
    const bool material = icon->accessory->UniqId == kPolishOne || icon->accessory->UniqId == kPolishTwo;
    SCOPED_TRACE(icon->accessory->UniqId);
    EXPECT_EQ(icon->CheckImgDisable(), material);
    EXPECT_EQ(icon->CheckTextDisable(true, ""), material);
    if (material) EXPECT_EQ(icon->GetNode().At<ui::Label>("All/Over/Txt_Disable"_path).Text(), "無法選擇");
  }
  // The base, its copy and the two polishes; the count also shows that the loop had icons to
  // check.
  EXPECT_EQ(shown, 4);
}

// Each mark of the base list stands on its own: one at its limit reads LvMAX, and a worn one shows the party mark
// whether it has grown to its limit or not; a locked one shows no party mark.
TEST_F(AccessoryGrowTest, TheBaseListMarksTheWornAccessoriesBesideTheirLimit) {
  constexpr std::int64_t kWornAtLimit = 5;
  constexpr std::int64_t kWorn = 6;
  constexpr std::int64_t kWornLocked = 7;
  // Three more scarves with different owners. The first is at 20 of 20 and the other two at 3, one
  // of them locked.
  const std::vector<Protocol::Accessory> records{
      {.accessory_id = kWornAtLimit, .item_id = kScarf, .level = 20, .owner_id = 7},
      {.accessory_id = kWorn, .item_id = kScarf, .level = 3, .owner_id = 8},
      {.accessory_id = kWornLocked, .item_id = kScarf, .level = 3, .owner_id = 9, .lock_flg = 1}};
  // Each owner needs a character record that carries the same piece, so that both sides agree on
  // who wears it.
  std::vector<Protocol::Chara> wearers;
  for (const Protocol::Accessory& worn : records) {
    wearers.push_back({.chara_id = worn.owner_id, .level = 1, .rank = 1, .accessory = Share(worn)});
  }
  // Characters and accessories arrive in one update, and before the list of bases is opened.
  DataManager::UpdateUserAssetByAssets({.update_chara_list = wearers, .update_accessory_list = records});
  grow->OnClickMenuReturn(nullptr);
  RunFrames(30);
  ASSERT_EQ(grow->CurrentMode(), SelAccessoryGrowCtrl::Mode::SELECT);
  struct Case {
    std::int64_t id;
    bool atLimit;
    bool party;
  };
  Node& page = *grow->GetNode().FindDescendant("WindowAll"_path);
  // kCopy is neither worn nor at its limit and serves as the plain case without a mark.
  for (const Case& c : {Case{kWornAtLimit, true, true}, Case{kWorn, false, true}, Case{kWornLocked, false, false},
                        Case{kCopy, false, false}}) {
    SCOPED_TRACE(c.id);
    const IconAccessoryCtrl* found = nullptr;
    for (const Ref<IconAccessoryCtrl>& icon : page.GetAllInChildren<IconAccessoryCtrl>()) {
      if (icon->accessory && icon->accessory->UniqId == c.id && icon->GetNode().IsActiveInHierarchy())
        found = icon.Get();
    }
    // The icon is used below, so a missing one has to end the test here.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->CheckImgDisable(), c.atLimit);
    // Looked at just for the one at its limit; the other cases make no claim about the text.
    if (c.atLimit) EXPECT_TRUE(found->CheckTextDisable(true, "LvMAX"));
    EXPECT_EQ(IconParts::IsShown(found->Marks().partyObj), c.party);
  }
}

// A chosen material shows its frame and its number too.
TEST_F(AccessoryGrowTest, AtEverySizeTheMaterialsAreDrawnUnstretched) {
  // Answered as often as it is sent, because this test is about sizes and not about requests.
  server.AlwaysAnswer<NewFlgUpdateCmd>();
  Tap(Cell(kPolishOne));
  Node& page = *grow->GetNode().FindDescendant("AccessoryAll"_path);
  // Takes the button that changes the size and the list whose pictures are measured.
  ExpectNothingStretchedAtEverySize(*page.FindDescendant("Btn_SizeChange"_path),
                                    *page.FindDescendant("ScrollView"_path));
}

}  // namespace
