// The rules of the paid-currency window and the monthly pass windows, as plain functions of the products and dates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/purchase/data_manager_purchase.h"
#include "data/purchase/purchase_product.h"
#include "engine/base/date_time.h"

namespace purchase_window {

inline constexpr int kTabCount = 5;
using TabLists = std::array<PurchaseProductList, kTabCount>;
using Status = DataManagerPurchase::PurchaseResult::Status;

// A tab type of 1 to 4 is its tab; anything else is the tab of every product.
int GetTabIndex(int tabType);

// Shown by its main item alone: no stones, no bonus, a main item and a picture named for it.
bool ChkDispItemSetting(const PurchaseProductOne& product);
// Its picture is the placeholder that asks for the main item's own icon.
bool ChkUseDefaultItemIconSetting(const PurchaseProductOne& product);
// A pack plate: a bonus that is an item set, or an item-only product.
bool IsPackProduct(const PurchaseProductOne& product);
// Whether a pack of its main item alone shows that item's own icon and count, for it names no picture of it.
bool ShowsOwnItemIcon(const PurchaseProductOne& product);

// Moves each released product to the front of the all tab and of its own tab, in list order: the later ids stand in
// front.
void SortReleaseProduct(TabLists& tabs, const std::vector<int>& releaseProductIdList);

// The colour key of a plate's frame, and of its base image, and whether it shows the rainbow and a gradient name.
struct PlateLook {
  std::string colourKey;
  std::string baseKey;
  bool rainbow = false;
  bool gradient = false;
};
PlateLook LookOf(PurchaseProductOne::BGType bgType);

// What "確認購買視窗" says came.
std::string ResultMessage(const PurchaseProductOne& product);
// The notice of one released product.
std::string NewProductMessage(const std::string& productName);

// How a purchase that did not succeed is told: the windows close after it when `closes`.
struct FailureNotice {
  std::string title;
  std::string message;
  bool closes = false;
};
// Nothing for SUCCESS, and for the two failures whose window the purchase manager shows itself.
std::optional<FailureNotice> FailureNoticeOf(Status status);
// How the pass shop tells a pass purchase that did not succeed: as cancelled under 購入確認, but for a receipt check
// that the network broke off, whose payment may yet go through and is told by its code.
FailureNotice PassFailureNoticeOf(Status status);

// The pass shop refuses while the current pass runs more than `reminderDays` from today, or a renewal is bought
// already: it gives the reminder days then, else 0. Ends are of passes that have a master row.
int IsAlreadyBuy(DateTime today, std::optional<DateTime> nowEnd, std::optional<DateTime> nextEnd, int reminderDays);
// The renewal bonus count shown on a pass: the row's count while the current pass ended no more than
// `continueLimitDays` ago.
int RenewalBonusCount(DateTime today, std::optional<DateTime> nowEnd, int continueLimitDays, int rowCount);
std::string RenewalBonusText(int count);
// The question before a pass is bought; `firstPassNames` are the first-time passes that are offered.
std::string PassConfirmMessage(const std::string& packName, const std::vector<std::string>& firstPassNames);
std::string AlreadyBoughtMessage(int reminderDays, bool atPurchase);

// The status window: until when the pass runs, and the pass that follows on the day after.
std::string TermText(DateTime end);
std::string ReplacementText(DateTime end, const std::string& nextPackName);
std::string BattleBenefitText(bool battleRetry, bool skippable);

}  // namespace purchase_window
