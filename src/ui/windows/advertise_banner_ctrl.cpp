#include "ui/windows/advertise_banner_ctrl.h"

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "net/login/login_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kEveryPlatform = 0;

bool IsDue(const AdvertiseBannerData& banner) {
  const DateTime now = TimeManager::Now();
  return banner.startTime <= now && now <= banner.endTime &&
         (banner.platform == kEveryPlatform || banner.platform == ORVFW::Login::LoginManager::Platform());
}

}  // namespace

AdvertiseBannerCtrl& CanvasManager::HdlAdevertiseBannerCtrl() {
  return Windows().Get<AdvertiseBannerCtrl>(WindowId::AdvertiseBanner);
}

void AdvertiseBannerCtrl::Init() {
  guiDataList_.clear();
  for (const AdvertiseBannerData& banner : DataManager::DmServerMst().advertiseBannerDataList) {
    if (IsDue(banner)) guiDataList_.emplace_back(CreatePopup(banner));
  }
}

Node& AdvertiseBannerCtrl::CreatePopup(const AdvertiseBannerData& banner) {
  Node& popup = *AssetManager::InstantiateAssetData("Cmn/GUI/Prefab/Cmn_AdvertiseBanner", GetNode());
  Node& picture = popup.At("Banner");
  picture.Require<CguiRawImageCtrl>().SetBanner(banner.bannerImagePath);
  picture.Require<ExAnimator>().ExPauseAnimation(ExCguiStatus::START);
  picture.At<CguiButtonCtrl>("Cmn_Btn_Close")
      .AddOnClickListener({this, &AdvertiseBannerCtrl::OnTouchCloseButton}, CguiButtonCtrl::SoundType::INVALID);
  picture.GetOrAdd<CguiTouchTrigger>().AddListener(
      {this, [this, link = banner.actionParamURL] { OnTouchBanner(link); }});
  popup.SetActive(false);
  return popup;
}

void AdvertiseBannerCtrl::ClaerProgress() {
  guiDataList_.clear();
  forceAnimEnd_ = static_cast<bool>(currentPopupMission_);
}

void AdvertiseBannerCtrl::OnTouchBanner(const std::string& link) {
  if (!std::exchange(forceAnimEnd_, true)) platform::OpenUrl(link);
}

void AdvertiseBannerCtrl::Update() {
  if (animStart_ && !currentPopupMission_ && !guiDataList_.empty()) {
    const Ref<Node> popup = guiDataList_.front();
    guiDataList_.pop_front();
    currentPopupMission_ = StartRoutine(PopupAdvertise(popup));
  }
}

Routine AdvertiseBannerCtrl::PopupAdvertise(Ref<Node> popup) {
  const Ref<ExAnimator> bannerAnim = popup->At<ExAnimator>("Banner");
  popup->SetActive(true);
  co_await bannerAnim->PlayToEnd(ExCguiStatus::START);
  co_await Until([this] { return forceAnimEnd_; });
  co_await bannerAnim->PlayToEnd(ExCguiStatus::END);
  forceAnimEnd_ = false;
  popup->SetActive(false);
  if (guiDataList_.empty()) GetNode().Destroy();
}
