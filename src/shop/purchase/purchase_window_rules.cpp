/*
 * Decides what the purchase windows may show, refuse and say, from products, dates and status
 * codes handed in by the caller. The functions keep no state; only SortReleaseProduct changes its
 * argument, by reordering the tab lists. The display checks build on one another, and the pass
 * failure text builds on the general one. The date rules compare whole days, so the time of day
 * never shifts a limit.
 */
#include "shop/purchase/purchase_window_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/item/item_def.h"
#include "engine/base/text.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/text/amount_text.h"

namespace purchase_window {
namespace {

using BGType = PurchaseProductOne::BGType;
constexpr char kDefaultIconPicture[] = "Texture2D/Shop_BuyImg_Pack/0";

// Rotation keeps the order of the rest: moving C in A, B, C, D gives C, A, B, D. An id that is not
// in the list changes nothing.
void MoveToFront(PurchaseProductList& list, int productId) {
  const auto found = std::ranges::find(list, productId, &PurchaseProductOne::productId);
  if (found != list.end()) std::rotate(list.begin(), found, std::next(found));
}

}  // namespace

// The result is always a valid index into TabLists: 4 stays 4, while 0, 5 or a negative type gives
// 0.
int GetTabIndex(int tabType) { return tabType >= 1 && tabType <= 4 ? tabType : 0; }

bool ChkDispItemSetting(const PurchaseProductOne& product) { return ItemPresetWindowCtrl::ChkDispItemSetting(product); }

bool ChkUseDefaultItemIconSetting(const PurchaseProductOne& product) {
  return product.MainItemIconOptionPath == kDefaultIconPicture;
}

// The display check stands first because the next operand dereferences MainItem, which a product
// with a bonus or stones need not have.
bool ShowsOwnItemIcon(const PurchaseProductOne& product) {
  return ChkDispItemSetting(product) && ItemDef::Id2Kind(product.MainItem->id) != ItemDef::Kind::PRESET &&
         ChkUseDefaultItemIconSetting(product);
}

bool IsPackProduct(const PurchaseProductOne& product) { return product.isDispInfo || ChkDispItemSetting(product); }

// With ids 5 then 9, a list 1, 5, 9 becomes 5, 1, 9 and then 9, 5, 1. An id absent from the all
// tab is skipped, even if its own tab holds it.
void SortReleaseProduct(TabLists& tabs, const std::vector<int>& releaseProductIdList) {
  for (const int id : releaseProductIdList) {
    const auto found = std::ranges::find(tabs[0], id, &PurchaseProductOne::productId);
    if (found == tabs[0].end()) continue;
    // Read before the move: the rotation shifts the elements, so `found` may afterwards point at
    // another product.
    const int tab = GetTabIndex(ToInt((*found)->tabType));
    MoveToFront(tabs[0], id);
    if (tab != 0) MoveToFront(tabs[tab], id);
  }
}

PlateLook LookOf(BGType bgType) {
  switch (bgType) {
    // The one look whose frame and base keys differ; each other case uses the same key for both.
    case BGType::Rainbow:
      return {"PACK_RAINBOW", "NORMAL", true, true};
    case BGType::Orange:
      return {"PACK", "PACK", false, false};
    case BGType::Red:
      return {"PACK_RED", "PACK_RED", false, true};
    case BGType::Yellow:
      return {"PACK_YELLOW", "PACK_YELLOW", false, true};
    case BGType::Pink:
      return {"LIMITED", "LIMITED", false, false};
    case BGType::LightPink:
      return {"PACK_LIGHTPINK", "PACK_LIGHTPINK", false, true};
    case BGType::Green:
      return {"PACK_GREEN", "PACK_GREEN", false, true};
    case BGType::Blue:
      return {"PACK_BLUE", "PACK_BLUE", false, true};
    default:
      return {"NORMAL", "NORMAL", false, false};
  }
}

// An item-only product returns early, without stone amounts. Otherwise the paid line is always
// there, the free line needs a freeNum of at least 1, and the gift box line needs a bonus item.
std::string ResultMessage(const PurchaseProductOne& product) {
  if (ChkDispItemSetting(product)) return "已獲得道具\n\n已將道具送至禮物箱";
  std::string message = fmt::format("閃亮亮（有償） {}個\n", AmountText(product.chargeNum));
  if (product.freeNum >= 1) message += fmt::format("＋閃亮亮（無償） {}個\n", AmountText(product.freeNum));
  message += "獲得";
  if (product.bonusItem) message += "\n\n其他道具已送至禮物箱";
  return message;
}

std::string NewProductMessage(const std::string& productName) {
  return "閃亮亮&禮包購買\n\n" + Replace(productName, " ", "\n") + "\n\n商品新增！";
}

// An empty result means the caller has nothing to tell. Only the server and interrupt failures
// carry their code and ask for the windows to close.
std::optional<FailureNotice> FailureNoticeOf(Status status) {
  switch (status) {
    case Status::FAILURE_OS_SERVER:
    case Status::FAILURE_INTERRUPT:
      return FailureNotice{"", fmt::format("購買失敗\nCode：{}", ToInt(status)), true};
    case Status::FAILURE_LIMIT_AGE:
      return FailureNotice{"年齡認證錯誤",
                           "您的年齡於本月可使用額度已達上限\n無法進行購買\n每個月可購入的額度如下：\n"
                           "未滿13歲的玩家為5000日圓\n13歲以上、未滿20歲的玩家為20000日圓",
                           false};
    case Status::FAILURE_COMMON:
      return FailureNotice{"", "已取消購買", false};
    default:
      return std::nullopt;
  }
}

FailureNotice PassFailureNoticeOf(Status status) {
  // The dereference relies on FailureNoticeOf having a case for this status; without that case the
  // optional would be empty.
  if (status == Status::FAILURE_OS_SERVER) return {"購入確認", FailureNoticeOf(status)->message};
  return {"購入確認", "已取消購買"};
}

// With 5 reminder days, a pass ending in 6 days refuses and one ending in 5 days allows, unless a
// next pass ends today or later. The returned number is also the refusal flag, so it needs
// reminderDays above 0.
int IsAlreadyBuy(DateTime today, std::optional<DateTime> nowEnd, std::optional<DateTime> nextEnd, int reminderDays) {
  today = today.Date();
  if (nowEnd && (nowEnd->Date() - today).Days() > reminderDays) return reminderDays;
  if (nextEnd && nextEnd->Date() >= today) return reminderDays;
  return 0;
}

// With a limit of 10, a pass that ended 10 days ago still gives rowCount, and one that ended 11
// days ago gives 0. A pass still running has a positive difference and qualifies too.
int RenewalBonusCount(DateTime today, std::optional<DateTime> nowEnd, int continueLimitDays, int rowCount) {
  if (!nowEnd || (nowEnd->Date() - today.Date()).Days() < -continueLimitDays) return 0;
  return rowCount;
}

std::string RenewalBonusText(int count) { return fmt::format("{}<size=16>個</size>\n<size=20>獲得</size>", count); }

// The sentence about first-time passes appears only when at least one name is given; the names are
// run together, each in its own brackets.
std::string PassConfirmMessage(const std::string& packName, const std::vector<std::string>& firstPassNames) {
  std::string warning = "\n※若已購買『" + packName + "』，\n則無法重複購買其他的通行證。";
  std::string firsts;
  for (const std::string& name : firstPassNames) firsts += "『" + name + "』";
  if (!firsts.empty()) warning += "\n此外，也將無法購買。" + firsts + "。";
  return "要購買『" + packName + "』嗎？" + warning;
}

// Both texts have the same wording; the one at purchase has two more line breaks.
std::string AlreadyBoughtMessage(int reminderDays, bool atPurchase) {
  return atPurchase
             ? fmt::format(
                   "您已購入月間通行證。\n在期限截止日{}"
                   "日之前\n不可追加購買。\n有效期限請至\n主畫面的月間通行證icon確認。",
                   reminderDays)
             : fmt::format(
                   "您已購入月間通行證。\n在期限截止日{}日之前不可追加購買。\n有效期限請至主畫面的月間通行證icon確認。",
                   reminderDays);
}

std::string TermText(DateTime end) {
  return fmt::format("有效期限至　{}年{}月{}日　23:59", end.Year(), end.Month(), end.Day());
}

// The day is added to the date alone, so an end on 31 January at any hour gives 1 February 00:00,
// right after the 23:59 that TermText prints.
std::string ReplacementText(DateTime end, const std::string& nextPackName) {
  const DateTime next = end.Date().AddDays(1);
  return fmt::format("從  {}/{}/{}  00:00　起，將替換為{}。", next.Year(), next.Month(), next.Day(), nextPackName);
}

// Both flags give 戰鬥再開&SKIP before the ending, one flag gives its own word, and neither gives an
// empty string, which the status window takes as a sign to hide the line.
std::string BattleBenefitText(bool battleRetry, bool skippable) {
  std::string text;
  if (battleRetry) text = "戰鬥再開";
  if (skippable) text += text.empty() ? "SKIP" : "&SKIP";
  return text.empty() ? text : text + "機能解放中！";
}

}  // namespace purchase_window
