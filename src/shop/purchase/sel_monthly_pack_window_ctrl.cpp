/*
 * Lists the passes on sale and carries a purchase through to its result message. Setup clears the
 * old state and requests SETUP; Update turns each status change into a close or a routine.
 * SetupSequence fills packs_ and then purchases_, index by index, and the buttons read both
 * through the same offer index. A press on a buy button stores the chosen pair and requests BUY,
 * or requests the age check first. The routines end by requesting NONE, which leaves the shop
 * ready for another press, or CLOSE.
 */
#include "shop/purchase/sel_monthly_pack_window_ctrl.h"

#include <fmt/format.h>

#include "core/analytics/attribution.h"
#include "core/analytics/offer_wall.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "shop/age_check.h"
#include "shop/purchase/purchase_requests.h"
#include "shop/purchase/purchase_window_rules.h"
#include "ui/flow/ask.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelMonthlyPackWindowCtrl);

namespace {

using namespace purchase_window;
using PurchaseStatus = purchase_window::Status;
// This and the next value apply only while the message table has no row; otherwise its first row
// decides.
constexpr int kDefaultReminderDays = 5;
constexpr int kDefaultContinueLimitDays = 10;
// Indices into packs_, not pass ids: 3 is the pass with id 4, and 7 the one with id 8.
constexpr int kFirstOffer = 3;
constexpr int kNewFirstOffer = 7;

const DataManagerMonthlyPack& Passes() { return DataManager::DmMonthlyPack(); }

int ReminderDays() {
  const auto& rows = Passes().purchaseMonthlypackMessageDataList;
  return rows.empty() ? kDefaultReminderDays : rows.front().ReminderDay;
}

int ContinueLimitDays() {
  const auto& rows = Passes().purchaseMonthlypackMessageDataList;
  return rows.empty() ? kDefaultContinueLimitDays : rows.front().ContinueLimitDay;
}

// An end date is passed on only when the held pass has its data; without it the date rules treat
// the pass as not held.
std::optional<DateTime> EndOf(const UserPackData& held) {
  return held.MonthlypackData() ? std::optional(held.EndDatetime) : std::nullopt;
}

// Off, the list stands still and shows no bar.
void ShowScrolling(ui::ScrollView& scroll, bool on) {
  scroll.horizontal = on;
  scroll.autoHideBars = false;
  if (scroll.horizontalBar) scroll.horizontalBar->GetNode().SetActive(on);
}

}  // namespace

SelMonthlyPackWindowCtrl& CanvasManager::HdlSelMonthlyPackWindowCtrl() {
  return Windows().Get(WindowId::MonthlyPack, &SelMonthlyPackWindowCtrl::Init);
}

void SelMonthlyPackWindowCtrl::Init() {
  window.emplace(Resources::Instantiate(kTemplate, GetNode()));
  window->scroll->sensitivity = ScrollParamDefine::MonthlyPackWindow;
  ShowScrolling(*window->scroll, false);
  window->owCtrl->SetupByMonthlyPack({this, &SelMonthlyPackWindowCtrl::OnClickOwButton});
  window->Btn_Offer->AddOnClickListener(Unowned([] { PrjUtil::OpenWexaWebOffer(); }));
  // Bounded by both numbers, so a template with fewer than kOffers buttons is not read past its
  // end.
  for (int offer = 0; offer < kOffers && offer < Count(window->offers); ++offer) {
    // Captures the index rather than the pass, because each Setup refills the arrays and the press
    // must use their current content.
    window->offers[offer].button->AddOnClickListener(
        {this, [this, offer] { OnClickBuy(packs_[offer], purchases_[offer]); }});
    window->offers[offer].info->AddOnClickListener({this, [this, offer] { OnClickInfo(packs_[offer]); }});
  }
  window->Num_Own->SetText("");
}

// Clears the last showing's passes and products, so an offer that is gone cannot linger in a slot
// that the sequence leaves unfilled.
void SelMonthlyPackWindowCtrl::Setup() {
  isActiveWindow = true;
  requestStatus = Status::SETUP;
  nowPack = buyPack = nullptr;
  buyPurchase = nullptr;
  packs_ = {};
  purchases_ = {};
  window->Btn_Offer->GetNode().SetActive(DataManager::DmServerMst().IsEnableWexaWeb());
}

// Counts the offers that have a pass, whether or not a product was found for them.
int SelMonthlyPackWindowCtrl::countValidPack() const {
  return static_cast<int>(std::ranges::count_if(packs_, [](const auto& pack) { return static_cast<bool>(pack); }));
}

// Testing `window` first lets this be called before Init.
bool SelMonthlyPackWindowCtrl::IsScrollable() const { return window && window->scroll->horizontal; }

int SelMonthlyPackWindowCtrl::IsAlreadyBuy() {
  // The qualified name reaches the free function; the bare one would find this member instead.
  return purchase_window::IsAlreadyBuy(TimeManager::Now(), EndOf(Passes().nowPackData), EndOf(Passes().nextPackData),
                                       ReminderDays());
}

bool SelMonthlyPackWindowCtrl::OnClickOwButton(int) {
  requestStatus = Status::NONE;
  isActiveWindow = false;
  return true;
}

// Each status is acted on once, when it changes. The stone count is refreshed on every call, which
// dereferences the view, so Init must come first.
void SelMonthlyPackWindowCtrl::Update() {
  if (requestStatus != currentStatus) {
    currentStatus = requestStatus;
    switch (currentStatus) {
      case Status::CLOSE:
        window->owCtrl->ForceClose();
        isActiveWindow = false;
        break;
      case Status::SETUP:
        StartRoutine(setupSequence, SetupSequence());
        break;
      case Status::AGE_AUTHENTICATION:
        StartRoutine(ageAuthenticationSequence, AgeAuthenticationSequence());
        break;
      case Status::BUY:
        StartRoutine(monthlyPackSequence, MonthlyPackSequence());
        break;
      default:
        break;
    }
  }
  ShowOwnStones(*window->Num_Own);
}

// Used in place of opening the shop. The message is taken by value so that it lives in the
// coroutine while the dialog is awaited.
Routine SelMonthlyPackWindowCtrl::Refuse(std::string message) {
  co_await Tell("月間通行證", std::move(message), PresetType::CLOSE, false);
  // Back to NONE so that a later Setup is again seen as a change.
  requestStatus = Status::NONE;
  isActiveWindow = false;
}

Routine SelMonthlyPackWindowCtrl::SetupSequence() {
  nowPack = Passes().nowPackData.MonthlypackData();
  if (const int days = IsAlreadyBuy(); days > 0) co_return co_await Refuse(AlreadyBoughtMessage(days, false));

  // Slot 0 takes pass id 1 and slot 7 takes id 8; an id that is not on the list leaves its slot
  // null.
  for (int offer = 0; offer < kOffers; ++offer) {
    for (const auto& pack : Passes().purchaseMonthlypackDataList) {
      if (pack->PackId == offer + 1) {
        packs_[offer] = pack;
        break;
      }
    }
  }
  // Emptying the slots skips the product lookup below, so no purchase is found and the routine
  // ends in the refusal.
  if (DataManager::DmHome().IsSealed(&Protocol::Sealed::stone_buy)) packs_ = {};
  // A first-time pass is only for a player who has never held one.
  if (nowPack) packs_[kFirstOffer] = packs_[kNewFirstOffer] = nullptr;

  if (countValidPack() > 0) {
    // Awaited before the product list is read, and skipped when there is no pass to match.
    co_await SetupProducts();
    for (int offer = 0; offer < kOffers; ++offer) {
      if (!packs_[offer]) continue;
      for (const auto& product : DataManager::DmPurchase().GetPurchaseProductList()) {
        if (product->MonthlyPackId == packs_[offer]->PackId) {
          purchases_[offer] = product;
          break;
        }
      }
    }
  }
  // One test covers every cause: no passes, sealed buying, or passes without a product.
  if (std::ranges::none_of(purchases_, [](const auto& product) { return static_cast<bool>(product); })) {
    co_return co_await Refuse("目前無法購買月間通行證");
  }
  for (int offer = 0; offer < kOffers && offer < Count(window->offers); ++offer)
    SetupInfo(window->offers[offer], offer);
  ui::ScrollView& scroll = *window->scroll;
  // The list is held at its left end until the window has finished opening; dragging is allowed
  // only after that.
  ShowScrolling(scroll, false);
  window->owCtrl->Open();
  co_await Until([this, &scroll] {
    scroll.ScrollTo(ui::ScrollView::End::kLeft);
    return window->owCtrl->FinishedOpen();
  });
  // Three passes stand still, four or more can be scrolled.
  ShowScrolling(scroll, countValidPack() >= COUNT_TO_SCROLL);
  PrjUtil::SendAppsFlyerLtvId("af_purchase_pass_view");
}

void SelMonthlyPackWindowCtrl::SetupInfo(const PassButton& button, int offer) {
  const Shared<const PurchaseMonthlypackData>& pack = packs_[offer];
  const Shared<PurchaseProductOne>& product = purchases_[offer];
  // Visibility follows the product, so a pass that cannot be bought has no button.
  button.button->GetNode().SetActive(static_cast<bool>(product));
  button.Txt_Name->SetText(pack ? pack->PackName : "");
  // Txt_Buff lies beneath this mark, so the one test covers both optional parts.
  if (button.Mark_BuyContinue) {
    int bonus = 0;
    if (nowPack && pack) {
      int rowCount = 0;
      for (const MonthlypackContinueData& row : Passes().monthlypackContinueDataList) {
        // The bonus belongs to the pair of held and offered pass; with no such row the count stays
        // 0 and the mark is hidden.
        if (row.PrevMonthlyPackId == nowPack->PackId && row.NextMonthlyPackId == pack->PackId) {
          rowCount = row.AddItemNum;
          break;
        }
      }
      bonus = RenewalBonusCount(TimeManager::Now(), Passes().nowPackData.EndDatetime, ContinueLimitDays(), rowCount);
    }
    button.Mark_BuyContinue->SetActive(bonus > 0);
    button.Txt_Buff->SetText(RenewalBonusText(bonus));
  }
  button.Txt_Kira->SetText(product ? fmt::format("<size=20>閃亮亮（有償）</size> {}個", AmountText(product->chargeNum))
                                   : "");
  button.Txt_Money->SetText(product ? PriceText(product->price) : "");
}

// Both are taken by value, so the pair stays owned here whatever happens to the slots, and can be
// moved into the members.
void SelMonthlyPackWindowCtrl::OnClickBuy(Shared<const PurchaseMonthlypackData> pack,
                                          Shared<PurchaseProductOne> product) {
  if (IsBusy()) return;
  // An incomplete offer cannot be bought, so the shop closes.
  if (!pack || !product) {
    requestStatus = Status::CLOSE;
    return;
  }
  // A price below 1 skips the age check. Otherwise a birthday must be enabled already; if not,
  // only the check is requested and the choice is not kept, so the player has to press again
  // afterwards.
  if (product->price < 1 || DataManager::DmPurchase().IsEnableBirthday()) {
    buyPack = std::move(pack);
    buyPurchase = std::move(product);
    requestStatus = Status::BUY;
    return;
  }
  requestStatus = Status::AGE_AUTHENTICATION;
}

void SelMonthlyPackWindowCtrl::OnClickInfo(const Shared<const PurchaseMonthlypackData>& pack) {
  if (IsBusy() || !pack || !isActiveWindow) return;
  Upcall<NoticeWindow>::Get().Open(pack->WebviewLink);
}

Routine SelMonthlyPackWindowCtrl::AgeAuthenticationSequence() {
  co_await RequestSolutionAgeAuthentic();
  // Leaves the shop open, and makes another age request count as a change.
  requestStatus = Status::NONE;
}

Routine SelMonthlyPackWindowCtrl::MonthlyPackSequence() {
  // Checked again because the date or the held passes can have changed since the list was opened.
  if (const int days = IsAlreadyBuy(); days >= 1) {
    co_await Tell("月間通行證", AlreadyBoughtMessage(days, true), PresetType::CLOSE, false);
    requestStatus = Status::CLOSE;
    co_return;
  }
  std::vector<std::string> firsts;
  for (const int offer : {kFirstOffer, kNewFirstOffer}) {
    if (packs_[offer]) firsts.push_back(packs_[offer]->PackName);
  }
  const int answer =
      co_await AskIn(CanvasManager::HdlMonthlyConfirmWindowCtrl(), "確認",
                     PassConfirmMessage(buyPack->PackName, firsts), CguiOpenWindowCtrl::PresetType::NO_YES);
  // Declining keeps the shop open with its offers, ready for another press.
  if (answer != kYes) {
    requestStatus = Status::NONE;
    co_return;
  }
  const PurchaseStatus status = (co_await Purchase(buyPurchase->productId)).status;
  if (status == PurchaseStatus::SUCCESS) {
    co_await Tell("購入確認", "已購買", PresetType::CLOSE, false);
    // Listeners run after the message has been answered and before the close is requested.
    onSuccessPurchaseCbList();
  } else {
    const FailureNotice notice = PassFailureNoticeOf(status);
    co_await Tell(notice.title, notice.message, PresetType::CLOSE, false);
  }
  // Success and failure both close the shop, so the notice's `closes` is not consulted.
  requestStatus = Status::CLOSE;
  // Keeps the routine running for a frame after the request, during which IsBusy still turns
  // presses away.
  co_await NextFrame();
}
