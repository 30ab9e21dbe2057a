/*
 * Runs the pages that follow a first clear as one routine, in a fixed order: feature pages, shop
 * product notices, then the monthly pass. ShowPages shows one feed window and reports whether the
 * player chose the shop; if so, Resolve opens that shop and waits until it is left before it goes
 * on. The result is marked finished at the very end, so a caller can poll it.
 */
#include "quest/showings/quest_first_clear_event.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"

namespace {

using FeedType = CmnFeedPageWindowCtrl::Type;

constexpr int kShowNotice = 1;

// Opens the feed-page window and waits for its close report and its closing; gives whether the shop was chosen.
Task<bool> ShowPages(FeedType type, std::string title, std::vector<std::string> pages) {
  CmnFeedPageWindowCtrl& window = CanvasManager::HdlCmnFeedPageWindowCtrl();
  // The answer is shared with the window's callback, which may be called after this function has
  // suspended. The empty optional means no answer yet, which differs from an answer of false.
  auto chosen = Share(std::optional<bool>());
  window.Open(type, title, std::move(pages), {&window, [chosen](bool shop) { *chosen = shop; }});
  co_await Until([chosen] { return chosen->has_value(); });
  // The answer can come before the window has closed, and the next page uses the same window.
  co_await Until([&window] { return window.FinishedClose(); });
  co_return **chosen;
}

}  // namespace

const std::vector<QuestFirstClearEvent::EventData> QuestFirstClearEvent::eventDataList = {
    {.questOneId = 10010203,
     .title = "關於家具",
     .imagePathList = {"Texture2D/Tutorial_Window/Furniture/tutorial_furniture_01",
                       "Texture2D/Tutorial_Window/Furniture/tutorial_furniture_02"}}};

Routine QuestFirstClearEvent::Resolve() {
  const int questOneId = firstClearQuestOneId;
  for (const EventData& page : eventDataList) {
    if (page.questOneId != questOneId) continue;
    co_await ShowPages(FeedType::PAGE_FEED, page.title, page.imagePathList);
  }

  for (const auto& product : DataManager::DmPurchase().CreateMstPurchaseProductByQuest(questOneId)) {
    // Products without a picture or without the notice type are passed over.
    if (product->infoPicturePath.empty() || product->infoType != kShowNotice) continue;
    const bool toShop =
        co_await ShowPages(FeedType::SHOP_ESCORT, "公告", {std::string(kShopInfoFolder) + product->infoPicturePath});
    // Declining skips this product's shop, and the loop goes on to the next product.
    if (!toShop) continue;
    StonePurchaseWindow& stones = Upcall<StonePurchaseWindow>::Get();
    stones.Open(StonePurchaseWindow::kLimitedTab);
    co_await Until([&stones] { return !stones.isActiveWindow(); });
  }

  if (questOneId == kMonthlyPassQuestId && DataManager::DmMonthlyPack().nowPackData.PackId == 0) {
    const bool toShop =
        co_await ShowPages(FeedType::SHOP_ESCORT, "月間通行證", {std::string(kShopInfoFolder) + "shop_info_001"});
    if (toShop) {
      // What follows in the hub waits until the player leaves the pass shop.
      MonthlyPackWindows& passes = Upcall<MonthlyPackWindows>::Get();
      passes.OpenShop();
      co_await Until([&passes] { return !passes.IsActiveShop(); });
    }
  }
  resolveResult.isFinish = true;
}
