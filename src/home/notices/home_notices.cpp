/*
 * Runs a visit's notices strictly one after another: the pass reminder, product pages, information
 * pages and story reminder, then album rewards, the helper points and the first download. The
 * first three stages run only while their flag in DailyNotices is armed by StartNotice; the others
 * decide from the data that they find. Each stage is a routine that ends when its window has
 * closed or when it has nothing to show, which lets the next one begin.
 */
#include "home/notices/home_notices.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/scene/world.h"
#include "home/notices/pass_reminder.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using FeedType = CmnFeedPageWindowCtrl::Type;
using InfoType = PurchaseProductOne::InfoType;

constexpr double kProductWaitSeconds = 3;
constexpr int kMostHelperUses = 999;
constexpr int kMostHelperPoints = 9999;
constexpr int kAlbumMessageSize = 24;

// Outlives the visits, so that a notice that the player has left by is followed by the rest at the next one.
struct DailyNotices {
  bool monthlyNotice = false;
  bool purchaseNotice = false;
  bool notice = false;
  // Only the first reminder waits for the store.
  bool monthlyNoticeWait = false;
};

DailyNotices& Daily() { return World::System<DailyNotices>(); }
bool AreProductsReady() { return DataManager::DmPurchase().IsFinishSetupProduct(); }
auto Closed(WindowId id) {
  return While([id] { return CanvasManager::Windows().IsOpen(id); });
}
auto FeedPageClosed() {
  return Until([] { return CanvasManager::HdlCmnFeedPageWindowCtrl().Window().IsIdle(); });
}

PurchaseProductList ProductsToAnnounce() {
  const DataManagerPurchase& purchase = DataManager::DmPurchase();
  // Only the first tab's list is searched. Sold out products and those on the hidden list are left
  // out, and the latter is what keeps a page from coming back once ShowProductPage has had it
  // hidden.
  return Where(purchase.CreateTabPurchaseProductOneListList().front(), [&](const Shared<PurchaseProductOne>& product) {
    return (product->infoType == InfoType::OnceForThePeriod || product->infoType == InfoType::OnceADayForThePeriod) &&
           !product->isSoldOut && !Contains(purchase.InfoHiddenList, product->productId);
  });
}

Routine ShowProductPage(Shared<PurchaseProductOne> product) {
  // Shared between this routine and the window's callback, so the flag stays valid for whichever
  // of them lasts longer.
  const auto toShop = MakeShared<bool>(false);
  const bool isDaily = product->infoType == InfoType::OnceADayForThePeriod;
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(FeedType::SHOP_ESCORT, "公告",
                                                 {"Texture2D/Tutorial_Window/Shop_Info/" + product->InfoPicturePath},
                                                 Unowned([toShop](bool chosen) { *toShop = chosen; }));
  if (isDaily) CanvasManager::HdlCmnFeedPageWindowCtrl().SetupCheckBox();
  // The choice is read only after the page has gone idle; the shop window then has to close too
  // before the product is hidden.
  co_await FeedPageClosed();
  if (*toShop) {
    Upcall<StonePurchaseWindow>::Get().Open(ToInt(product->tabType));
    co_await Closed(WindowId::PurchaseStone);
  }
  // The gate has shown an error already, and the home is about to be left.
  if (!co_await RequestsAnswered()) co_return;
  // A page shown once for the period is always put on the hidden list, while a daily one is put
  // there only if its box was ticked. An unticked daily page can therefore come again the next
  // time the notices are armed.
  if (!isDaily || CanvasManager::HdlCmnFeedPageWindowCtrl().IsActiveCheckBox())
    DataManager::DmPurchase().RequestUpdateAddHiddenInfo(product->productId);
  co_await RequestsAnswered();
}

Routine ShowInformation() {
  const auto noticeList = Where(DataManager::DmHome().GetHomeBannerList(), [](const auto& banner) {
    return banner->actionType == HomeBannerData::ActionType::NOTICE;
  });
  for (const Shared<HomeBannerData>& banner : noticeList) {
    // Waits for the previous page before opening the next, so several notices never compete for
    // the one web view. The wait after the loop covers the last page.
    co_await Closed(WindowId::WebView);
    Upcall<NoticeWindow>::Get().Open(banner->actionParamURL);
  }
  co_await Closed(WindowId::WebView);
}

Routine RemindOfStory() {
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(
      FeedType::PAGE_FEED, "完成主線任務劇情吧！",
      {"Texture2D/Loading/Screenshot/Screenshots_21", "Texture2D/Loading/Screenshot/Screenshots_22"});
  co_await FeedPageClosed();
}

Routine ShowAlbumRewards() {
  const auto rewards = DataManager::DmHome().GetPhotoGrowRewardInfoList(true);
  if (rewards.empty()) co_return;
  const Ref<GetMultiItemWindowCtrl> window = CanvasManager::HdlGetItemSetWindowCtrl();
  window->Setup(Select(rewards, [](const auto& reward) { return ItemData(reward.ItemId, -1); }),
                {.titleText = "確認",
                 .messageText = "已依據相簿的登錄狀態獲得了獎勵\n"
                                "（登錄狀態為「極限突破最大」「強化最大」時可獲得獎勵）\n"
                                "※因持有已達成獲得條件的相片而獲得了該獎勵",
                 .innerTitleText = "獲得物品"},
                kAlbumMessageSize);
  co_await OpenAndWait(window->Window());
}

Routine DownloadOnce() {
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // Sets the flag in the local copy and tests its old value in one step. If it was set already,
  // nothing is sent or downloaded; otherwise the changed copy is sent before the download starts.
  if (std::exchange(flags.TutorialFinishFlag.FirstAssetDownload, true)) co_return;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await AssetDownloadResolver::ResolveActionFull(false);
  co_await RequestsAnswered();
}

// Lines `first` up to but not including `end`, as far as there are any.
std::string LinesOf(const std::string& text, std::size_t first, std::size_t end = std::string::npos) {
  std::vector<std::string> lines = Split(text, "\n");
  // The tail is cut first, so that `first` still counts from the start of the text. From five
  // lines, 2 and 3 give only the third line; from two lines they give an empty string, as both
  // limits are held to the number of lines.
  lines.resize(std::min(end, lines.size()));
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())));
  return Join(lines, "\n");
}

// The plus mark means more than the cap: with a cap of 999, a count of 999 shows without it, and
// 1000 shows as 999 with it.
void ShowCapped(CguiTextCtrl& label, Node& plusMark, int count, int most) {
  label.SetParams(std::min(count, most));
  plusMark.SetActive(count > most);
}

}  // namespace

void HomeNotices::StartNotice() { Daily().monthlyNotice = Daily().purchaseNotice = Daily().notice = true; }

HomeNotices::HomeNotices(Node& windowPanel)
    : view_(windowPanel), monthlyNoticeWindow_(view_.Window_Passport), monthlyNoticeMark_(view_.Img_Check) {
  PrjUtil::AddTouchEventTrigger(*view_.UserInfo, {this, [this](Node&) {
                                                    // Taps count only once the window has fully opened,
                                                    // so one made during its opening animation does not
                                                    // toggle the tick.
                                                    if (monthlyNoticeWindow_->FinishedOpen())
                                                      monthlyNoticeMark_->SetActive(!monthlyNoticeMark_->IsActive());
                                                  }});
}

Routine HomeNotices::Run(bool questNoClear, Home home) {
  // Lets each visit ask for the products once more; within a visit the reminder and the product
  // pages share one request.
  areProductsRequested_ = false;
  // Each flag is cleared before its notice runs. A visit that is cut off during the reminder does
  // not repeat it, yet leaves the later flags armed for the next visit.
  if (std::exchange(Daily().monthlyNotice, false)) co_await RemindOfPass();
  if (std::exchange(Daily().purchaseNotice, false)) co_await ShowProductPages();
  if (std::exchange(Daily().notice, false)) {
    co_await ShowInformation();
    if (questNoClear) co_await RemindOfStory();
  }
  co_await ShowAlbumRewards();
  // Taps are let through just for the helpers' pop-up and are held again before the download.
  home.holdTaps(false);
  co_await ShowHelperPoints(home.isEditingFurniture);
  home.holdTaps(true);
  co_await DownloadOnce();
}

void HomeNotices::RequestProducts() {
  if (!std::exchange(areProductsRequested_, true)) DataManager::DmPurchase().SetupProduct();
}

Routine HomeNotices::RemindOfPass() {
  const std::optional<MonthlyPass> pass = MonthlyPass::At(TimeManager::Now());
  if (!pass) co_return;
  std::string text = PassReminder::TextFor(*pass, DataManager::DmGameStatus().MakeUserFlagData().InformationsFlag);
  if (text.empty()) co_return;
  // Later reminders skip this wait and go straight to the check below, so they appear only if the
  // products are ready by then.
  if (!std::exchange(Daily().monthlyNoticeWait, true)) {
    RequestProducts();
    const double giveUp = FrameTime::Scaled() + kProductWaitSeconds;
    co_await NextFrame();
    co_await Until([&] { return AreProductsReady() || FrameTime::Scaled() > giveUp; });
  }
  // The daily flag has been cleared by now, so a reminder dropped here stays away until
  // StartNotice arms it again.
  if (!AreProductsReady()) co_return;

  text = PassReminder::WithOffers(text, *pass);
  // The text is laid out by line: the first two are the window's message, the third is the title,
  // and the rest is the information.
  view_.txt_title->SetText(LinesOf(text, 2, 3));
  view_.txt_info->SetText(LinesOf(text, 3));
  monthlyNoticeMark_->SetActive(false);
  monthlyNoticeWindow_->Setup("公告", LinesOf(text, 0, 2), PresetType::NO_YES, true);
  const int answer = co_await OpenAndWait(monthlyNoticeWindow_);

  // The tick is honoured whichever button closed the window. Running and ended passes are muted
  // separately: 3 days left sets DisableMonthlyPackInfo1, and -1 sets DisableMonthlyPackInfo2.
  if (monthlyNoticeMark_->IsActive()) {
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    UserFlagData::InformationFlag& muted = flags.InformationsFlag;
    (pass->monthlyDays < 0 ? muted.DisableMonthlyPackInfo2 : muted.DisableMonthlyPackInfo1) = true;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  }
  if (answer == kYes) SceneManager::Instance()->SetNextScene(SceneName::SceneShop);
  // No later notice opens on a scene that is being left.
  co_await NextFrame();
}

Routine HomeNotices::ShowProductPages() {
  RequestProducts();
  co_await NextFrame();
  // Unlike the reminder's wait, this one has no time limit, so the later notices do not start
  // until the products are ready.
  co_await Until(AreProductsReady);
  if (!co_await RequestsAnswered()) co_return;
  for (const Shared<PurchaseProductOne>& product : ProductsToAnnounce()) co_await ShowProductPage(product);
}

Routine HomeNotices::ShowHelperPoints(Callback<bool()> isEditingFurniture) const {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  // Both numbers must be at least 1, or the pop-up is not shown at all.
  if (!check || check->usedHelperNum < 1 || check->usedHelperPoint < 1) co_return;
  const Ref<ExAnimator> popUp = view_.Window_FriendPoint;
  popUp->GetNode().SetActive(true);
  // Taking the counts out leaves 0 in the shared result, so a second run on the same result stops
  // at the check above.
  ShowCapped(*view_.Txt_people, *view_.Txt_peopleplus, std::exchange(check->usedHelperNum, 0), kMostHelperUses);
  ShowCapped(*view_.Txt_point, *view_.Txt_pointplus, std::exchange(check->usedHelperPoint, 0), kMostHelperPoints);
  popUp->ExPlayAnimation(ExCguiStatus::START);
  // Whichever comes first ends the pop-up: the end of its animation, a basic window that is no
  // longer closed, or the furniture's edit mode.
  co_await While([&] {
    return popUp->ExIsPlaying() && CanvasManager::HdlOpenWindowBasic().FinishedClose() && !isEditingFurniture();
  });
  HideHelperPoints();
}

void HomeNotices::HideHelperPoints() const { view_.Window_FriendPoint->GetNode().SetActive(false); }
