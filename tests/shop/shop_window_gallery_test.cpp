// The shop's windows, filled from the sample world as its player meets them, keep their frames on the screen and their
// texts in their boxes on a usual, a square and a wide screen: the exchange confirmations of each kind and the end
// window, the paid-currency window on each of its tabs with a purchase's result, the pass shop with its question and
// the pass the player holds. With QUORREL_PICTURES set to a folder, each is kept as a picture there.
#include "core/scene/scene_manager.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "shop/purchase/sel_monthly_pack_after_window_ctrl.h"
#include "shop/purchase/sel_monthly_pack_window_ctrl.h"
#include "shop/purchase/sel_purchase_stone_window_ctrl.h"
#include "shop/sel_shop_ctrl.h"
#include "tests/shop/shop_world.h"
#include "tests/support/ui/window_look.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

using State = SelShopCtrl::State;

using ShopWindowGallery = window_look::GalleryOf<ShopWorld>;
using window_look::ShownLabel;

// The shop screen opens its confirmation straight on the goods that its arguments name.
TEST_P(ShopWindowGallery, TheExchangeWindowsOfEachKindFit) {
  const struct {
    int shop;
    int item;
    const char* name;
  } goods[] = {
      {30, 13002, "exchange-coins"},    // 大Tamsel饅頭 for coins
      {30, 100001, "exchange-stones"},  // for stones
      {40, 12001, "exchange-growth"},   // a growth item, with the friends who use it
  };
  for (const auto& [shopId, item, name] : goods) {
    SCOPED_TRACE(name);
    Node& node = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    SelShopCtrl& screen = node.Add<SelShopCtrl>();
    screen.Init();
    auto args = MakeShared<SceneShopArgs>();
    args->shopId = shopId;
    args->shopItem = item;
    screen.Setup(args);
    ASSERT_TRUE(RunUntil([&] { return screen.currentStatus == State::SHOP_BUY_CHECK; }, 300));
    CguiOpenWindowCtrl* confirm = OpenUnder(CanvasManager::SystemMiddleArea());
    ASSERT_TRUE(confirm);
    Look(*confirm, name);
    if (item == 13002) {
      const Ref<Node> exchange = ShownLabel(*confirm->m_WindowRectTransform, "決定");
      ASSERT_TRUE(exchange);
      Tap(*exchange);
      ASSERT_TRUE(RunUntil([&] { return screen.currentStatus == State::SHOP_BUY_END; }, 300));
      CguiOpenWindowCtrl* end = OpenUnder(CanvasManager::SystemMiddleArea(), confirm);
      ASSERT_TRUE(end);
      Look(*end, "exchange-end");
    }
    node.Destroy();
    RunFrames(2);
  }
}

// Every tab of the paid-currency window that has products, then the result of buying a handful of stones.
TEST_P(ShopWindowGallery, ThePaidCurrencyWindowFitsOnEveryTab) {
  DataManager::DmPurchase().RequestActionUpdateBirthday(1990, 4);
  ASSERT_TRUE(Answered());
  SelPurchaseStoneWindowCtrl& stones = CanvasManager::HdlSelPurchaseStoneWindowCtrl();
  stones.Setup(0);
  ASSERT_TRUE(RunUntil([&] { return stones.IsActiveWindow() && DataManager::DmPurchase().IsFinishSetupProduct(); }));
  const Node& frameHolder = CanvasManager::Windows().GetNode(WindowId::PurchaseStone);
  CguiOpenWindowCtrl* opened = OpenUnder(frameHolder);
  ASSERT_TRUE(opened);
  CguiOpenWindowCtrl& window = *opened;
  const auto& tabs = window.m_WindowRectTransform->At<CguiTabGroupCtrl>("InBase/TabGroup"_path).Tabs();
  for (int tab = 0; tab < Count(tabs); ++tab) {
    if (!tabs.at(tab)->GetNode().IsActive() || !tabs.at(tab)->ActEnable()) continue;
    Tap(tabs.at(tab)->GetNode());
    RunFrames(10);
    Look(window, fmt::format("paid-currency-tab{}", tab + 1));
  }
  Tap(tabs.front()->GetNode());
  RunFrames(10);

  Shared<PurchaseProductOne> handful;
  for (const Shared<PurchaseProductOne>& product : DataManager::DmPurchase().GetPurchaseProductList()) {
    if (product->productId == 1) handful = product;
  }
  ASSERT_TRUE(handful);
  stones.OnClickProductButton(handful);
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlItemPresetWindowCtrl().IsOpen(); }));
  Node& contents = CanvasManager::Windows().GetNode(WindowId::SetItemDetail);
  RunFrames(30);
  Tap(*contents.FindDescendant("BtnOk"_path));
  CguiOpenWindowCtrl* result = OpenUnder(frameHolder, &window);
  ASSERT_TRUE(result);
  Look(*result, "paid-currency-result");
}

// As one who has never held a pass, with the question that a tap on a pass asks; then the pass the veteran holds.
TEST_P(ShopWindowGallery, ThePassWindowsFit) {
  DataManager::DmPurchase().RequestActionUpdateBirthday(1990, 4);
  ASSERT_TRUE(Answered());
  DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
  const UserPackData held = passes.nowPackData;
  passes.nowPackData = {};
  passes.nextPackData = {};
  SelMonthlyPackWindowCtrl& shop = CanvasManager::HdlSelMonthlyPackWindowCtrl();
  shop.Setup();
  CguiOpenWindowCtrl* opened = OpenUnder(CanvasManager::Windows().GetNode(WindowId::MonthlyPack));
  ASSERT_TRUE(opened);
  CguiOpenWindowCtrl& offers = *opened;
  Look(offers, "pass-shop");
  const Ref<Node> first = ShownLabel(*offers.m_WindowRectTransform, "探險月票");
  ASSERT_TRUE(first);
  Tap(*first);
  CguiOpenWindowCtrl& question = CanvasManager::HdlMonthlyConfirmWindowCtrl();
  Look(question, "pass-question");
  Close(question);
  Close(offers);

  passes.nowPackData = held;
  ASSERT_TRUE(passes.nowPackData.MonthlypackData()) << "the veteran holds a pass";
  SelMonthlyPackAfterWindowCtrl& status = CanvasManager::HdlSelMonthlyPackAfterWindowCtrl();
  status.Setup();
  CguiOpenWindowCtrl* shown = OpenUnder(CanvasManager::Windows().GetNode(WindowId::MonthlyPackAfter));
  ASSERT_TRUE(shown);
  Look(*shown, "pass-held");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
