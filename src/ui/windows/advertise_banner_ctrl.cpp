/*
 * Shows the banners that are due one at a time and then destroys its own node. Init queues a
 * hidden popup for each, Update starts the front one when no popup routine is running, and
 * PopupAdvertise plays it in, waits for forceAnimEnd_ and plays it out.
 */
#include "ui/windows/advertise_banner_ctrl.h"

#include "assets/asset_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "net/login/login_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kEveryPlatform = 0;

// Both ends of the period count as due, and a platform of kEveryPlatform matches any device.
bool IsDue(const AdvertiseBannerData& banner) {
  const DateTime now = TimeManager::Now();
  return banner.startTime <= now && now <= banner.endTime &&
         (banner.platform == kEveryPlatform || banner.platform == ORVFW::Login::LoginManager::Platform());
}

}  // namespace

AdvertiseBannerCtrl& CanvasManager::HdlAdevertiseBannerCtrl() {
  // The title's banner takes touches of its own, which the common touch mask must not cover.
  return Windows().Get<AdvertiseBannerCtrl>(WindowId::AdvertiseBanner,
                                            [](AdvertiseBannerCtrl&) { SetEnableCmnTouchMask(false); });
}

void AdvertiseBannerCtrl::Init() {
  guiDataList_.clear();
  for (const AdvertiseBannerData& banner : DataManager::DmServerMst().advertiseBannerDataList) {
    if (IsDue(banner)) guiDataList_.emplace_back(CreatePopup(banner));
  }
}

AdvertiseBannerView AdvertiseBannerCtrl::CreatePopup(const AdvertiseBannerData& banner) {
  const AdvertiseBannerView popup(
      *AssetManager::InstantiateAssetData(std::string(AdvertiseBannerView::kPlaces[0].templatePath), GetNode()));
  popup.Banner->SetBanner(banner.bannerImagePath);
  popup.BannerAnime->ExPauseAnimation(ExCguiStatus::START);
  popup.Cmn_Btn_Close->AddOnClickListener({this, &AdvertiseBannerCtrl::OnTouchCloseButton},
                                          CguiButtonCtrl::SoundType::INVALID);
  // The link is captured by value, so the listener does not depend on the banner data staying in
  // place.
  popup.Banner->GetNode().GetOrAdd<CguiTouchTrigger>().AddListener(
      {this, [this, link = banner.actionParamURL] { OnTouchBanner(link); }});
  popup.root->SetActive(false);
  return popup;
}

void AdvertiseBannerCtrl::ClaerProgress() {
  guiDataList_.clear();
  // Set only while a popup is running, to end it; with none running, a true flag would end the
  // next popup's wait at once.
  forceAnimEnd_ = static_cast<bool>(currentPopupMission_);
}

void AdvertiseBannerCtrl::OnTouchBanner(const std::string& link) {
  // The first touch sets the flag and opens the link; further touches find it set and open nothing
  // until PopupAdvertise clears it after the end animation.
  if (!std::exchange(forceAnimEnd_, true)) platform::OpenUrl(link);
}

void AdvertiseBannerCtrl::Update() {
  if (animStart_ && !currentPopupMission_ && !guiDataList_.empty()) {
    // Copied, because pop_front destroys the element it comes from.
    const AdvertiseBannerView popup = guiDataList_.front();
    guiDataList_.pop_front();
    currentPopupMission_ = StartRoutine(PopupAdvertise(popup));
  }
}

Routine AdvertiseBannerCtrl::PopupAdvertise(AdvertiseBannerView shown) {
  const Ref<Node> popup = shown.root;
  const Ref<ExAnimator> bannerAnim = shown.BannerAnime;
  popup->SetActive(true);
  co_await bannerAnim->PlayToEnd(ExCguiStatus::START);
  co_await Until([this] { return forceAnimEnd_; });
  co_await bannerAnim->PlayToEnd(ExCguiStatus::END);
  forceAnimEnd_ = false;
  popup->SetActive(false);
  // The last popup removes the whole node. ClaerProgress empties the queue, so a popup it cuts
  // short ends here too.
  if (guiDataList_.empty()) GetNode().Destroy();
}
