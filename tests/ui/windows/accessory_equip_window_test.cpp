// The equip window and the accessory detail window, touched as a player touches them, against a scripted server.
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_accessory.h"
#include "data/mst/mst_item.h"
#include "data/new_flg_category.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "net/protocol/accessory.h"
#include "net/protocol/chara.h"
#include "tests/support/ui/chara_shell.h"
#include "tests/support/ui/games_shell.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/accessory/accessory_window_ctrl.h"
#include "ui/windows/accessory/detachable_accessory_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

constexpr int kScarf = 110101;  // ★2, limit 20: attack 20, 70 and 120 at levels 1, 10 and 20.
constexpr int kBell = 110102;   // ★1, limit 10.
// These are the ids of single held accessories, unlike kScarf and kBell, which name kinds: the
// scarf is held twice, once without an owner and once worn.
constexpr std::int64_t kOwnerless = 1;
constexpr std::int64_t kBound = 2;
constexpr std::int64_t kWorn = 3;
constexpr int kAccessoryPagesFlag = 21;
constexpr int kKey = 17201;  // The release item.

// Builds a shell with one character, who wears a scarf, and three held accessories, then offers
// steps for choosing in the equip window. Being Tracked, the fixture can be passed as the owner of
// the callbacks it hands out.
class AccessoryWindows : public CharaShell, public Tracked {
 protected:
  AccessoryWindows() {
    Node::Create("SortFilter").Add<SortFilterManager>();
    AddRows<MstAccessoryRarityData>({{1, "", 10, 100}, {2, "", 20, 300}});
    AddRows<MstAccessoryData>({{.id = kScarf,
                                .rarity = 2,
                                .name = "圍巾",
                                .atkParamLv1 = 20,
                                .atkParamLvMiddle = 70,
                                .atkParamLvMax = 120,
                                .lvMiddleNum = 10,
                                .lvMaxNum = 20},
                               {.id = kBell, .rarity = 1, .name = "鈴鐺", .hpParamLv1 = 5, .lvMaxNum = 10}});
    AddRows<MstItemCommon>({{.id = kKey, .rarity = 4, .name = "飾品盒鑰匙", .stackMax = 99}});
    BuildShell();
    // The values are id, kind, level and owner, where owner 0 means bound to nobody. The three
    // cover the cases that the window treats differently: free, bound but not worn, and worn.
    const std::vector<Protocol::Accessory> held{
        {kOwnerless, kScarf, 1, 0}, {kBound, kBell, 3, kPartner}, {kWorn, kScarf, 2, kPartner}};
    Protocol::Chara partner{.chara_id = kPartner, .level = 1, .rank = 1, .accessory = Share(held[2])};
    DataManager::UpdateUserAssetByAssets({.update_chara_list = {{partner}}, .update_accessory_list = held});
    // Fetched after the update, since it is the update that brings the partner into the user's
    // data.
    chara = Charas().GetUserCharaData(kPartner);
    // The accessory pages were seen.
    DataManager::DmGameStatus().UpdateUserFlagByServer({{kAccessoryPagesFlag, ToInt(NewFlgCategory::RELEASEMODE), 2}});
  }

  // Waits up to 60 frames for the frame to become visible, then runs 30 more so that taps do not
  // meet a window still opening. The callback given here counts in fixed, by which the tests see
  // whether the window reported a change to its opener.
  DetachableAccessoryWindowCtrl& Open() {
    DetachableAccessoryWindowCtrl& window = CanvasManager::HdlDetachableAccessoryWindowCtrl();
    window.Open(chara, {this, [this] { ++fixed; }});
    EXPECT_TRUE(RunUntil([&] { return Frame(window).IsActiveInHierarchy(); }, 60));
    RunFrames(30);
    return window;
  }
  static CguiOpenWindowCtrl& Ow(DetachableAccessoryWindowCtrl& window) {
    return *window.GetNode().GetInChildren<CguiOpenWindowCtrl>();
  }
  static Node& Frame(DetachableAccessoryWindowCtrl& window) { return *Ow(window).m_WindowRectTransform; }
  static bool OkEnabled(DetachableAccessoryWindowCtrl& window) {
    return Frame(window).At<CguiButtonCtrl>("ButtonR"_path).ActEnable();
  }
  // The list's cell that shows the accessory of that id; 0 for the entry that takes off.
  static Node& Entry(DetachableAccessoryWindowCtrl& window, std::int64_t id) {
    // The search covers the list on the right and leaves out the icon of the worn accessory on the
    // left. For id 0 a missing accessory is not enough: the removal mark must be shown too, so a
    // cell that is merely empty does not match.
    for (const Ref<IconAccessoryCtrl>& icon :
         Frame(window).At("Right/ScrollView"_path).GetAllInChildren<IconAccessoryCtrl>()) {
      const bool match = id == 0 ? !icon->accessory && IconParts::IsShown(icon->Marks().removeObj)
                                 : icon->accessory && icon->accessory->UniqId == id;
      if (match) return icon->GetNode();
    }
    // A missing entry is recorded as a failure without stopping the test. The frame is returned
    // because the caller needs a valid node, so later steps still run but tap the wrong place.
    ADD_FAILURE() << "no entry " << id;
    return Frame(window);
  }
  void Ok(DetachableAccessoryWindowCtrl& window) { Tap(Frame(window).At("ButtonR"_path)); }
  // The ownerless scarf chosen and decided: the question of its owner, once it has opened.
  CguiOpenWindowCtrl& AskOwner(DetachableAccessoryWindowCtrl& window) {
    // An ownerless accessory is not equipped by OK at once; a separate window asks first. The
    // caller gets that window and decides by its ButtonR or ButtonL.
    Tap(Entry(window, kOwnerless));
    Ok(window);
    CguiOpenWindowCtrl& confirm = CanvasManager::HdlAccessoryOwnerSettingWindowCtrl()
                                      .GetNode()
                                      .FindDescendant("Window_AccessorySet"_path)
                                      ->Require<CguiOpenWindowCtrl>();
    // A fatal assertion cannot be used in a function that returns a value, so this one only
    // records the failure. The callers therefore assert FinishedOpen again before they touch the
    // window.
    EXPECT_TRUE(RunUntil([&] { return confirm.FinishedOpen(); }, 60));
    return confirm;
  }

  static const std::string& TextAt(Node& root, std::string_view path) {
    return root.At<ui::Label>(EnginePath(path)).Text();
  }

  Shared<CharaPackData> chara;
  // Counts the calls of the callback passed to Open, over all openings within one test.
  int fixed = 0;
};

TEST_F(AccessoryWindows, NothingSelectedIsNotTheEmptyEntryWhichAloneTakesTheAccessoryOff) {
  DetachableAccessoryWindowCtrl& window = Open();
  EXPECT_EQ(window.TempEquipAccessory()->UniqId, kWorn);  // Shown, but not chosen.
  EXPECT_FALSE(OkEnabled(window));

  Tap(Entry(window, 0));
  // The outer value says whether anything is chosen, the accessory inside it what is chosen.
  // Present with a null accessory means taking off, and it enables OK; absent means no choice, and
  // OK stays disabled.
  ASSERT_TRUE(window.Selection());
  EXPECT_FALSE(window.Selection()->accessory);
  EXPECT_TRUE(OkEnabled(window));
  Tap(Entry(window, 0));  // Touched again: nothing is chosen.
  EXPECT_FALSE(window.Selection());
  EXPECT_FALSE(OkEnabled(window));

  Tap(Entry(window, 0));
  // The answer is set up before the tap, because the tap is what sends the request.
  server.Answer<CharaAccessoryEquipCmd>();
  Ok(window);
  ASSERT_TRUE(Answered());
  // Taking off is sent as an equip of accessory id 0 for the character.
  EXPECT_EQ(ToJson(server.Requests<CharaAccessoryEquipCmd>().at(0).equip_accessory_list),
            R"([{"chara_id":1,"accessory_id":0}])");
  RunFrames(30);
  EXPECT_EQ(fixed, 1);
  EXPECT_FALSE(window.IsActiveWIndow());
}

TEST_F(AccessoryWindows, ALongPressOnTheChosenAccessoryShowsItInTheDetailWindow) {
  // Stands in for the real detail window and records the id of what it is asked to show, with 0
  // for a null accessory. Nothing opens on the screen.
  struct Details : AccessoryDetailWindow {
    void Open(const SetupParam& param) override { shown.push_back(param.acce ? param.acce->UniqId : 0); }
    std::vector<std::int64_t> shown;
  };
  const auto& details = Upcall<AccessoryDetailWindow>::Wire<Details>();
  DetachableAccessoryWindowCtrl& window = Open();
  IconAccessoryCtrl& worn = Frame(window).At<IconAccessoryCtrl>("Left/Box01/Icon_Accessory"_path);
  // OnLongPress is called directly below, which passes over the question whether a touch would
  // reach the icon at all. The raycast flag is checked here for that reason.
  EXPECT_TRUE(worn.TexAccessory()->GetRawImage().raycast) << "the information box's icon takes no touch";
  worn.OnLongPress();
  EXPECT_THAT(details.shown, testing::ElementsAre(kWorn)) << "the worn accessory shows in no detail window";
}

// The cancel and the cross close the window as they save the sort order, which asks the server nothing: its close,
// asked for while the window answers the tap, must not be lost.
TEST_F(AccessoryWindows, TheCancelAndTheCrossCloseTheWindowAndEquipNothing) {
  for (const std::string_view button : {"ButtonL", "BtnClose"}) {
    SCOPED_TRACE(button);
    DetachableAccessoryWindowCtrl& window = Open();
    // An entry is chosen first, so that a button wrongly treated as OK would have something to
    // send. The second pass also shows that the window can be opened again after it was closed by
    // a button.
    Tap(Entry(window, kOwnerless));
    Tap(Frame(window).At(EnginePath(button)));
    RunFrames(30);
    EXPECT_FALSE(window.IsActiveWIndow());
    EXPECT_FALSE(Frame(window).IsActiveInHierarchy());
    EXPECT_TRUE(Ow(window).FinishedClose());
  }
  // Checked after the loop, so it covers both buttons.
  EXPECT_TRUE(server.Requests<CharaAccessoryEquipCmd>().empty());
  EXPECT_EQ(fixed, 0);
}

// A refused equip of an ownerless accessory, over the editor, with the game's own shells: the editor is told of no
// change, the refusal's window enters the editor anew, which closes the window, and she keeps what she wore.
TEST_F(AccessoryWindows, ARefusedEquipClosesTheWindowAndTellsTheEditorNothing) {
  // A fatal failure inside Enter leaves only Enter itself; the wrapper makes it end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneCharaEdit));
  UseTheGamesShells();
  DetachableAccessoryWindowCtrl& window = Open();
  CguiOpenWindowCtrl& confirm = AskOwner(window);
  ASSERT_TRUE(confirm.FinishedOpen());
  // The refusal is set up before the owner question is confirmed, as that confirmation sends the
  // equip. REFRESH leads to an error window whose single button starts the scene change.
  server.Refuse<CharaAccessoryEquipCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(confirm.m_WindowRectTransform->At("ButtonR"_path));
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // The change is first seen to start and then to end, so a failure tells whether the button did
  // nothing or the editor was not entered again.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
  RunFrames(30);
  EXPECT_EQ(fixed, 0);
  EXPECT_TRUE(Ow(window).FinishedClose());
  EXPECT_FALSE(window.IsActiveWIndow());
  // Reads the same pack the window was opened with. The pointer is asserted first because the next
  // line goes through it.
  ASSERT_TRUE(chara->dynamicData->accessory);
  EXPECT_EQ(chara->dynamicData->accessory->UniqId, kWorn);
}

TEST_F(AccessoryWindows, AnEquipAfterACancelledOwnerConfirmationStillClosesTheWindow) {
  DetachableAccessoryWindowCtrl& window = Open();
  CguiOpenWindowCtrl& confirm = AskOwner(window);
  ASSERT_TRUE(confirm.FinishedOpen());
  // The force-close flag must still be off while the question is open. It is on right after OK for
  // the bound bell, before the answer has come, so a value left over from the cancelled question
  // would show here.
  EXPECT_FALSE(window.IsCloseForceWindow());
  Tap(confirm.m_WindowRectTransform->At("ButtonL"_path));
  RunFrames(30);
  EXPECT_TRUE(server.Requests<CharaAccessoryEquipCmd>().empty());
  EXPECT_TRUE(window.IsActiveWIndow());

  // The bound bell goes on without a question, and the window closes after the answer.
  Tap(Entry(window, kBound));
  server.Answer<CharaAccessoryEquipCmd>();
  Ok(window);
  EXPECT_TRUE(window.IsCloseForceWindow());
  ASSERT_TRUE(Answered());
  RunFrames(30);
  // The first request of the whole test is the bell's, since the cancelled question sent none. Its
  // id also proves that the bell took the place of the scarf chosen earlier.
  EXPECT_EQ(server.Requests<CharaAccessoryEquipCmd>().at(0).equip_accessory_list.at(0).accessory_id, kBound);
  EXPECT_FALSE(window.IsActiveWIndow());
}

TEST_F(AccessoryWindows, TheDetailWindowPagesWithWrapAndLocksAndUnlocksByItsToggle) {
  // The list holds pointers to the stored accessories, and the answers change those objects in
  // place. That is why held.at(0)->IsLock can be read after each answer without fetching the list
  // again.
  const auto held = DataManager::DmChAccessory().GetUserAccessoryList();
  AccessoryWindowCtrl& detail = CanvasManager::HdlAccessoryWindowCtrl();
  detail.Open({.acce = held.at(0), .acceList = held});
  RunFrames(30);
  Node& frame = detail.GetNode().At("Base/Window"_path);
  // The icon shows the owner's face on a bound accessory only: the last is bound, the first is not.
  ASSERT_NE(held.back()->CharaId != 0, held.front()->CharaId != 0);
  // The icon is looked up again on each call, so the answer belongs to the page now shown. A
  // missing icon counts as no owner shown.
  const auto ownerShown = [&frame] {
    const Ref<IconAccessoryCtrl> icon = frame.GetInChildren<IconAccessoryCtrl>();
    return icon && icon->GetNode().At("All/Top/CharaMini"_path).IsActive();
  };
  // From the first entry, left wraps to the last, and right from the last wraps back to the first.
  Tap(frame.At("Btn_Yaji_Left"_path));
  EXPECT_EQ(detail.DispAccessory(), held.back());
  EXPECT_EQ(ownerShown(), held.back()->CharaId != 0);
  Tap(frame.At("Btn_Yaji_Right"_path));
  EXPECT_EQ(detail.DispAccessory(), held.front());
  EXPECT_EQ(ownerShown(), held.front()->CharaId != 0);
  // The ownerless scarf is at level 1, and its kind's limit is 20; the 20 below is its attack at
  // level 1.
  EXPECT_EQ(TextAt(frame, "ParamInfo/Box01/Num_Lv"), "Lv.1/20");
  EXPECT_EQ(TextAt(frame, "ParamInfo/Box01/Param01/Num_01"), "20");

  // The toggle's state before a click is the wish; each click that turns away from the stored flag sends.
  server.Answer<AccessoryStatusCmd>(
      {.assets = {.update_accessory_list = std::vector<Protocol::Accessory>{{kOwnerless, kScarf, 1, 0, 1}}}});
  Tap(frame.At("BtnKey"_path));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(held.at(0)->IsLock);
  server.Answer<AccessoryStatusCmd>(
      {.assets = {.update_accessory_list = std::vector<Protocol::Accessory>{{kOwnerless, kScarf, 1, 0, 0}}}});
  Tap(frame.At("BtnKey"_path));
  ASSERT_TRUE(Answered());
  const auto& sent = server.Requests<AccessoryStatusCmd>();
  ASSERT_EQ(sent.size(), 2U);
  // Locking and unlocking use two different lists of the same command, each carrying the
  // accessory's id.
  EXPECT_THAT(sent.at(0).lock_accessory_id_list, testing::ElementsAre(kOwnerless));
  EXPECT_THAT(sent.at(1).lock_clear_accessory_id_list, testing::ElementsAre(kOwnerless));
  EXPECT_FALSE(held.at(0)->IsLock);
}

TEST_F(AccessoryWindows, APreviewOfAKindShowsItsLimitAndAMaterialOnlyItsFirstLevel) {
  AccessoryWindowCtrl& detail = CanvasManager::HdlAccessoryWindowCtrl();
  // Only a kind is given, no held accessory. The level text takes the limit 20 for both numbers,
  // and locking and growing, which need something held, are hidden.
  detail.Open({.dispMaxAccessoryId = kScarf});
  RunFrames(30);
  Node& frame = detail.GetNode().At("Base/Window"_path);
  EXPECT_EQ(TextAt(frame, "ParamInfo/Box01/Num_Lv"), "Lv.20/20");
  EXPECT_TRUE(frame.At("Txt_GachaInfo"_path).IsActive());
  EXPECT_FALSE(frame.At("BtnKey"_path).IsActive());
  EXPECT_FALSE(frame.At("Btn_AccessoryGrow"_path).IsActive());
}

TEST(AccessoryCheckWindowTest, TheCautionNamesGrownAndBoundAccessories) {
  // Level 1 with owner 0 is the untouched state that needs no caution. A level above 1 adds the
  // word for strengthened, a nonzero owner the word for bound, and one accessory of each sort is
  // enough to name both.
  const auto make = [](int level, int owner) {
    auto acce = MakeShared<OwnedAccessory>();
    acce->Level = level;
    acce->CharaId = owner;
    return acce;
  };
  EXPECT_EQ(AccessoryCheckWindowCtrl::CautionText({make(1, 0), make(1, 0)}), "");
  EXPECT_EQ(AccessoryCheckWindowCtrl::CautionText({make(2, 0), make(1, 7)}), "消耗的道具包含已強化/已綁定的時尚飾品");
  EXPECT_EQ(AccessoryCheckWindowCtrl::CautionText({make(1, 7)}), "消耗的道具包含已綁定的時尚飾品");
  // Five icons fit in a row and a started row counts whole: 5 give one row, 6 give two, and none
  // gives no row.
  for (const auto& [count, rows] : {std::pair{0, 0}, {5, 1}, {6, 2}, {10, 2}}) {
    EXPECT_EQ(AccessoryCheckWindowCtrl::CheckRows(count), rows) << count;
  }
}

// One key is what a release takes: with none held, the count shows red, nothing after it, the note names the key and
// OK cannot be chosen; with three, three become two, and only OK calls back.
TEST_F(AccessoryWindows, TheReleaseShowsTheKeysBeforeAndAfterAndOnlyAHolderCanChooseIt) {
  AccessoryCheckWindowCtrl& release = CanvasManager::HdlAccessoryReleaseWindowCtrl();
  ASSERT_EQ(release.Kind(), AccessoryCheckWindowCtrl::Type::Release);
  CguiOpenWindowCtrl& window =
      *release.GetNode().FindDescendant("Window_AccessoryOpen"_path)->Get<CguiOpenWindowCtrl>();
  Node& frame = *window.m_WindowRectTransform;
  struct Case {
    int held;
    std::string before;
    std::string after;
    bool note;
    bool ok;
  };
  for (const Case& c : {Case{0, "<color=#FF0000FF>0</color>", "-", true, false}, Case{3, "3", "2", false, true}}) {
    SCOPED_TRACE(c.held);
    DataManager::UpdateUserAssetByAssets({.update_item_list = {{{.item_id = kKey, .item_num = c.held}}}});
    // The callback keeps a reference to this local, which is new in each pass. The wait for IsIdle
    // below lets the window finish before the variable goes.
    int decided = 0;
    release.OpenRelease({this, [&decided] { ++decided; }});
    ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    EXPECT_EQ(TextAt(frame, "ItemInfo/Txt01"), "飾品盒鑰匙");
    EXPECT_EQ(TextAt(frame, "ItemInfo/Img_Yaji/Num_BeforeTxt"), c.before);
    EXPECT_EQ(TextAt(frame, "ItemInfo/Img_Yaji/Num_AfterTxt"), c.after);
    EXPECT_EQ(frame.At("Txt_Note"_path).IsActive(), c.note);
    if (c.note) EXPECT_EQ(TextAt(frame, "Txt_Note"), "沒有「飾品盒鑰匙」，無法解放。");
    EXPECT_EQ(frame.At<CguiButtonCtrl>("ButtonR"_path).ActEnable(), c.ok);
    // With no key OK is disabled, so that pass leaves by the cancel button; both passes must end
    // with the window closed.
    Tap(frame.At(EnginePath(c.ok ? "ButtonR" : "ButtonL")));
    ASSERT_TRUE(RunUntil([&] { return window.IsIdle(); }, 60));
    EXPECT_EQ(decided, c.ok ? 1 : 0);
  }
}

}  // namespace
