/*
 * Exercises the item windows the way a player meets them: a test sets up the player's data, opens
 * a window through its CanvasManager controller, waits until it has finished opening, taps its
 * buttons by node path, and reads the labels and the owned counts back. The windows covered are
 * the sale, the received items, the item balloon, the information window, the paged feed, the
 * unlock conditions and a map's reward list. Several tests set up or open one controller twice in
 * a row, because it keeps its nodes between uses and anything left over from the first content
 * would show in the second.
 */
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "render/camera/distortion_effects.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_item_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/item_windows/item_detail_ctrl.h"
#include "ui/item_windows/reward_list_window_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using ItemDef::ITEM_ID_T_COIN;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

constexpr int kAcorn = 14001;
// Coins gained per acorn sold. The expected purses are computed from it (three sold give 3 * 50 =
// 150), so it has to agree with the price in the item data.
constexpr int kAcornPrice = 50;

// Shared steps for opening a window and reading its labels. Tests that sell also count the sale
// reports here.
class ItemWindows : public IconTest {
 protected:
  // The window's frame, once it is open.
  Node& Opened(CguiOpenWindowCtrl& window) {
    // An EXPECT, as gtest's ASSERT macros return without a value and so cannot stand in a function
    // that returns a reference. A window that never opens is reported, and the test goes on.
    EXPECT_TRUE(RunUntil([&] { return window.FinishedOpen(); }, 60));
    return *window.m_WindowRectTransform;
  }
  // Callers match the result with IsSupersetOf or Contains when other labels may stand beside the
  // expected ones, and with ElementsAre or UnorderedElementsAre when a leftover text must fail the
  // test.
  static std::vector<std::string> Texts(const Node& root) {
    return Select(root.GetAllInChildren<ui::Label>(), [](const auto& label) { return label->Text(); });
  }
  // The sale is started on one controller but shown in another's window, and that second window's
  // frame is what is returned. The report is hooked before opening, so no sale can go uncounted.
  Node& OpenSale() {
    CanvasManager::HdlCmnItemWindowCtrl().onSold = {this, [this] { ++sales; }};
    CanvasManager::HdlCmnItemWindowCtrl().OpenBuyInfoWindow(DataManager::DmItem().GetUserItemData(kAcorn));
    return Opened(CanvasManager::HdlSellItemInfoWindowCtrl());
  }

  // Raised by the onSold callback. gtest builds a new fixture for every test, so it starts from 0
  // each time.
  int sales = 0;
};

TEST_F(ItemWindows, ASaleTradesTheChosenCountAndReportsIt) {
  const int acorns = Owned(kAcorn);
  const int coins = Owned(ITEM_ID_T_COIN);
  Node& frame = OpenSale();
  // The count opens at 1 and a minus there must leave it at 1, so the taps give 1, 2, 3. Were 0
  // reachable, they would end at 2 and the sums below would fail.
  for (const char* button : {"Btn_Minus", "Btn_Plus", "Btn_Plus"}) Tap(*frame.FindDescendant(EnginePath(button)));
  // Coins run to seven digits, grouped by thousands.
  EXPECT_THAT(Texts(frame),
              IsSupersetOf({FormatNumber(acorns - 3, "#,0"), FormatNumber(coins + 3 * kAcornPrice, "#,0")}));
  Tap(frame.At("ButtonR"_path));
  // The outcome appears in the same window, opened again, so the frame taken before the sale still
  // serves for reading it.
  Opened(CanvasManager::HdlSellItemInfoWindowCtrl());
  EXPECT_EQ(TextAt(frame, "Base_BuyInfo/Txt02"), "已售出3個。");
  EXPECT_EQ(Owned(kAcorn), acorns - 3);
  EXPECT_EQ(Owned(ITEM_ID_T_COIN), coins + 3 * kAcornPrice);
  Tap(frame.At("ButtonC"_path));
  // Checked after the result is closed: one report for the whole sale, not one per acorn. The
  // owned count is read once more to show that closing sells nothing further.
  EXPECT_EQ(sales, 1);
  EXPECT_EQ(Owned(kAcorn), acorns - 3);
}

// Over the item list, with the game's own shells: the refusal's window enters the list anew, which closes the sale.
TEST_F(ItemWindows, AFailedSaleIsNotReportedAsSold) {
  // An ASSERT inside a helper leaves just that helper, so this wrapper is needed to end the test
  // when the scene cannot be entered.
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneItemView));
  UseTheGamesShells();
  const int acorns = Owned(kAcorn);
  const int coins = Owned(ITEM_ID_T_COIN);
  Node& frame = OpenSale();
  // Armed after the sale has opened and before the tap that confirms it, so that the fault meets
  // the sale itself.
  sandbox->Fault("ItemSell error 4");
  Tap(frame.At("ButtonR"_path));
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  // Guards front() below, which is undefined on an empty vector.
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // The scene is the same before and after, so the test first sees the change begin and then waits
  // for the list to be entered again.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneItemView); }));
  RunFrames(60);
  EXPECT_TRUE(CanvasManager::HdlSellItemInfoWindowCtrl().FinishedClose());
  // The text that a successful sale of the untouched count, 1, would have left in the window.
  EXPECT_NE(TextAt(frame, "Base_BuyInfo/Txt02"), "已售出1個。");
  EXPECT_EQ(sales, 0);
  EXPECT_EQ(Owned(kAcorn), acorns);
  EXPECT_EQ(Owned(ITEM_ID_T_COIN), coins);
}

TEST_F(ItemWindows, ASaleNeverOverfillsThePurse) {
  // Sets the purse so that exactly the given number of coins still fits below the stack's maximum.
  const auto leaveRoomFor = [](int coins) {
    DataManager::DmItem().InsertUpdateUserMap(ITEM_ID_T_COIN, Item(ITEM_ID_T_COIN)->GetStackMax() - coins);
  };
  // Room for 49 coins, one short of a single acorn's price, so even the smallest sale must be
  // barred.
  leaveRoomFor(kAcornPrice - 1);
  Node& frame = OpenSale();
  EXPECT_FALSE(frame.At<CguiButtonCtrl>("ButtonR"_path).ActEnable());
  Tap(frame.At("ButtonL"_path));

  // Room for 149 coins: two acorns bring 100 and fit, three bring 150 and do not. Three taps on
  // plus from 1 would reach 4, but the count must stop at 2 and remain sellable.
  leaveRoomFor(3 * kAcornPrice - 1);
  OpenSale();
  for (int i = 0; i < 3; ++i) Tap(*frame.FindDescendant("Btn_Plus"_path));
  EXPECT_EQ(TextAt(frame, "Base_BuyInfo/Parts_Exchange/Exchange/Num_Txt"), "2");
  EXPECT_TRUE(frame.At<CguiButtonCtrl>("ButtonR"_path).ActEnable());
}

TEST_F(ItemWindows, ReceivedItemsAreAnnouncedOneByOneAndThenThePresentBox) {
  GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  int finished = 0;
  // Builds a callback that puts its kind before the count it is given, so the message reveals
  // which of the three callbacks was chosen. The lambda keeps just the pointer, which is fine for
  // string literals, as they live as long as the program.
  const auto wording = [](const char* kind) -> GetItemWindowCtrl::WordingCallback {
    return Unowned(
        [kind](const GetItemWindowCtrl::WordingCallbackParam& got) { return fmt::format("{} {}", kind, got.itemNum); });
  };
  const GetItemWindowCtrl::SetupParam param{.isBox = true,
                                            .isDispItemNum = true,
                                            .strCharaCb = wording("friend"),
                                            .strPhotoCb = wording("photo"),
                                            .strItemCb = wording("item"),
                                            .windowFinishedCallback = {this, [&](int) { return ++finished > 0; }}};
  // One id of each kind, an item, a character and a photo, so that each wording callback is used
  // once.
  window.Setup({{kAcorn, 5}, {1, 1}, {2001, 2}}, param);
  window.Open();
  // The character's wording receives the count 0 although its icon shows ×1; the item and the
  // photo pass on their real counts, 5 and 2.
  for (const auto& [message, count] : {std::pair{"item 5", "×5"}, {"friend 0", "×1"}, {"photo 2", "×2"}}) {
    Node& frame = Opened(window.Window());
    EXPECT_THAT(Texts(frame), IsSupersetOf({message, count}));
    EXPECT_EQ(frame.GetAllInChildren<IconItemCtrl>(Search::kAll).size(), 1);
    // Still 0 while the third window is open: the callback belongs to the end of the whole series,
    // not to each item.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(window.Window().m_BtnCloseObj->IsActiveInHierarchy()) << message << " offers the close mark";
    Tap(frame.At("ButtonC"_path));
  }
  EXPECT_EQ(finished, 1);
  CguiOpenWindowCtrl& notice = CanvasManager::HdlOpenWindowBasic();
  EXPECT_EQ(TextAt(Opened(notice), "Massage"), "超出持有數上限的道具\n將被移至禮物箱");
  EXPECT_FALSE(notice.m_BtnCloseObj->IsActiveInHierarchy()) << "the gift-box notice closes by its 關閉 alone";

  // With nothing to announce, Setup runs the finished callback itself. No Open follows, yet the
  // count goes from 1 to 2.
  window.Setup({}, param);
  EXPECT_EQ(finished, 2);
}

TEST_F(ItemWindows, TheFinishedCallbackMayAnnounceMoreItems) {
  GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  // The callback calls Setup and Open on the very controller that is calling it. The controller
  // must have finished with the old series by then, or its own clearing up would wipe the new one.
  window.Setup({{kAcorn, 1}}, {.windowFinishedCallback = {this, [&](int) {
                                                            window.Setup({{14002, 1}}, {.strTitle = "還有"});
                                                            window.Open();
                                                            return true;
                                                          }}});
  window.Open();
  Tap(Opened(window.Window()).At("ButtonC"_path));
  EXPECT_EQ(TextAt(Opened(window.Window()), "Title/Text"), "還有");
}

TEST_F(ItemWindows, ManyItemsShareAGridAndOnlyTheFirstOfAnIdIsNew) {
  GetMultiItemWindowCtrl& window = CanvasManager::HdlGetItemSetWindowCtrl();
  int closed = 0;
  // Never opened: this first content has a heading, so its bar is on and the next Setup has
  // something to turn off.
  window.Setup(std::vector<ItemData>(11, {13001, 1}), {.innerTitleText = "獲得的物品"});
  EXPECT_TRUE(window.GetNode().At("Base/Window/GetItemInfo/TitleBase"_path).IsActive());
  // Replaces the eleven items above, so seven icons are expected and not eighteen. The two acorn
  // entries stay apart, with 2 and 3. Id 99 is in the new set but not among the items and must
  // mark nothing.
  window.Setup({{14002, 1}, {kAcorn, 2}, {kAcorn, 3}, {2001, 1}, {1, 1}, {110001, 1}, {30101, 900}},
               {.callBack = {this, [&](int) { return ++closed > 0; }}, .dispNewItemIdSet = {kAcorn, 99}});
  // Without a heading, no bare bar stands above the items.
  EXPECT_FALSE(window.GetNode().At("Base/Window/GetItemInfo/TitleBase"_path).IsActive());
  window.Open();
  Node& frame = Opened(window.Window());
  const auto icons = frame.GetAllInChildren<IconItemCtrl>();
  ASSERT_EQ(icons.size(), 7);
  const auto marked = Where(icons, [](const auto& icon) { return IconParts::IsShown(icon->Gui().markNew); });
  ASSERT_EQ(marked.size(), 1);
  // The count tells the two acorn icons apart: 2 is the first entry, so the mark did not go to the
  // one with 3.
  EXPECT_EQ(marked[0]->dispNum, 2);
  Tap(frame.At("ButtonC"_path));
  EXPECT_EQ(closed, 1);
}

TEST_F(ItemWindows, TheBalloonShowsOppositeAHeldIconUntilItIsReleasedOrHidden) {
  const Node& camera = SceneManager::Instance()->GetCanvasCamera(SceneManager::CanvasType::SYSTEM).GetNode();
  Node& balloon = CanvasManager::HdlItemDetailCtrl().GetNode();
  // Left of the centre, so the balloon must use its right-hand side; the second icon, at +300,
  // mirrors this.
  auto& left = Make<IconItemCtrl>("Icon_Item", {-300, 0});
  left.Setup(Item(kAcorn), {.useInfo = true});
  Hold(left.GetNode());
  EXPECT_THAT(Texts(balloon.At("Null_Right"_path)), IsSupersetOf({std::string("橡果"), AmountText(Owned(kAcorn))}));
  EXPECT_TRUE(camera.Require<Blur>().IsEnabled());
  Release();
  // Negating the OR demands that both the balloon and the blur are off.
  EXPECT_FALSE(balloon.IsActive() || camera.Require<Blur>().IsEnabled());

  auto& right = Make<IconItemCtrl>("Icon_Item", {300, 0});
  right.Setup(Item(14002), {.useInfo = true, .viewItemCount = false});
  Hold(right.GetNode());
  // An exact match: with viewItemCount off, the name and the description remain and no owned count
  // may follow them.
  EXPECT_THAT(Texts(balloon.At("Null_Left"_path)), ElementsAre("貝殼", Item(14002)->GetInfo()));
  // The icon is still held here. Clearing it must take the balloon away without waiting for a
  // release.
  right.Clear();
  EXPECT_FALSE(balloon.IsActive());
}

TEST_F(ItemWindows, TheInformationWindowCountsEachItemAnew) {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowItemInfo();
  window.SetupItemInfo(ItemDef::ITEM_ID_STONE_FREE);
  window.Open();
  const Node& frame = Opened(window);
  // The stone's count is split into paid (30002) and free (30001), unlike the single count of an
  // ordinary item.
  EXPECT_THAT(Texts(frame), testing::Contains(fmt::format("（付費 {}／免費 {}）", AmountText(Owned(30002)),
                                                          AmountText(Owned(30001)))));
  // Set up twice while the window is already open. The exact match below then fails if the stone's
  // paid and free line or anything of the coin is left.
  for (const int id : {ITEM_ID_T_COIN, kAcorn}) window.SetupItemInfo(id);
  EXPECT_THAT(Texts(frame), UnorderedElementsAre("確認", "", "橡果", Item(kAcorn)->GetInfo(),
                                                 "持有數　" + AmountText(Owned(kAcorn)), "關閉"));
  // Given texts and buttons replace the default title and the close button, and the acorn's count
  // line must be gone as well.
  window.SetupItemInfo(2001, false, "交換", "要交換嗎？", CguiOpenWindowCtrl::GetButtonPreset(PresetType::NO_YES),
                       true);
  EXPECT_THAT(Texts(frame), UnorderedElementsAre("交換", "要交換嗎？", "樟樹下的小屋", "", "否", "是"));
}

TEST_F(ItemWindows, TheFeedStopsAtItsEndsAndTellsWhetherTheShopWasChosen) {
  using enum CmnFeedPageWindowCtrl::Type;
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  const std::vector<std::string> pages = {Item(2001)->GetIconName(), Item(2002)->GetIconName()};
  std::vector<bool> toShop;
  const Callback<void(bool)> note(this, [&](bool chosen) { toShop.push_back(chosen); });
  feed.Open(PAGE_FEED, "", pages, note);
  feed.SetupCheckBox();
  Node& frame = Opened(feed.Window());
  // The second tap forward comes on the last of two pages and must leave the number at 2/2 instead
  // of wrapping round.
  for (const char* button : {"Btn_Front", "Btn_Front", "Btn_CheckBox"}) Tap(frame.At(EnginePath(button)));
  EXPECT_EQ(TextAt(frame, "Num"), "2/2");
  Tap(frame.At("BtnClose"_path));
  // The tick must still be readable after closing, since a caller asks for it then.
  EXPECT_TRUE(feed.FinishedClose() && feed.IsActiveCheckBox());

  for (const char* button : {"ButtonL", "ButtonR"}) {
    feed.Open(SHOP_ESCORT, "", pages, note);
    Tap(Opened(feed.Window()).At(EnginePath(button)));
  }
  // In order: the close mark, the left button and the right button. Just the last means that the
  // shop was chosen.
  EXPECT_THAT(toShop, ElementsAre(false, false, true));
  // The later openings did not call SetupCheckBox, so the earlier tick must not be carried over.
  EXPECT_FALSE(feed.IsActiveCheckBox());
}

TEST_F(ItemWindows, AFeedWithoutATitleShowsNoEmptyBarAndOneWithATitleShowsItsBarAgain) {
  using enum CmnFeedPageWindowCtrl::Type;
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  const std::vector<std::string> pages = {Item(2001)->GetIconName()};
  // The order matters: the bar has to go from hidden to shown and back to hidden on one window.
  for (const std::string title : {"", "玩法說明", ""}) {
    SCOPED_TRACE(title);
    feed.Open(PAGE_FEED, title, pages, {});
    Node& frame = Opened(feed.Window());
    EXPECT_EQ(frame.At("Title"_path).IsActive(), !title.empty());
    if (!title.empty()) EXPECT_EQ(TextAt(frame, "Title/Text"), title);
    EXPECT_TRUE(frame.At("BtnClose"_path).IsActiveInHierarchy()) << "the close mark stays";
    Tap(frame.At("BtnClose"_path));
    ASSERT_TRUE(RunUntil([&feed] { return feed.FinishedClose(); }));
  }
}

TEST_F(ItemWindows, FourUnlockConditionsShowAtMost) {
  CmnReleaseConditionWindowCtrl& window = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  // Five conditions for four places: the fifth, "e", is dropped. The first is met, so its mark is
  // lit for the next opening to clear.
  window.Open("解放條件", {{"a", true}, {"b"}, {"c"}, {"d"}, {"e"}});
  Node& grid = Opened(window.Window()).At("Grid"_path);
  EXPECT_THAT(Texts(grid), ElementsAre("a", "b", "c", "d"));
  // One condition after four: places two to four must empty, and the first must lose the mark that
  // "a" gave it.
  window.Open("解放條件", {{"f"}});
  EXPECT_THAT(Texts(grid), ElementsAre("f"));
  EXPECT_FALSE(grid.At("OpenInfo_01/Mark_Clear"_path).IsActive());
}

TEST_F(ItemWindows, AMapsRewardsAreListedFromTheHighestAndMarkedOnceReached) {
  // The thresholds are given out of order to prove the sorting. The progress of 200 equals one of
  // them, which must count as reached.
  const int mapId = GiveMapRewards(kAcorn, {100, 300, 200}, 200);

  RewardListWindowCtrl& windows = CanvasManager::HdlEventCoopWindowCtrl();
  windows.Open(mapId);
  Node& frame = Opened(windows.GetNode().FindDescendant("Window_GetItem"_path)->Require<CguiOpenWindowCtrl>());
  // Each icon's parent is its row, which holds the threshold and the mark, so both are read from
  // there into one string.
  const auto rows = Select(frame.GetAllInChildren<IconItemCtrl>(), [](const Ref<IconItemCtrl>& icon) {
    Node& bar = *icon->GetNode().Parent();
    return TextAt(bar, "Txt_Num") + (bar.At("Mark_Clear"_path).IsActive() ? " reached" : "");
  });
  EXPECT_THAT(rows, ElementsAre("300", "200 reached", "100 reached"));
  Tap(frame.At("ButtonC"_path));

  windows.OpenAchievementAndClear();
  Node& celebration = *windows.GetNode().FindDescendant("Window_HardQuest_Success"_path);
  // Lets the celebration come in before its button is tapped.
  RunFrames(40);
  Tap(celebration.At("Window/ButtonC"_path));
  EXPECT_FALSE(celebration.IsActive());
}

}  // namespace
