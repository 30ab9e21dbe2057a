// AdvertiseBannerCtrl: the queue of advertising pop-ups over the title; CanvasManager::HdlAdevertiseBannerCtrl gives
// it.
#pragma once

#include <deque>
#include <string>

#include "core/animation/ex_animator.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

struct AdvertiseBannerData;

// One pop-up: its banner, which is also what a tap on it meets, and the close button.
struct AdvertiseBannerView : View<AdvertiseBannerView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/Cmn_AdvertiseBanner", ""}};
  using View::View;

  Ref<CguiRawImageCtrl> Banner = Bind<CguiRawImageCtrl>("Banner");
  Ref<ExAnimator> BannerAnime = Bind<ExAnimator>("Banner");
  Ref<CguiButtonCtrl> Cmn_Btn_Close = Bind<CguiButtonCtrl>("Banner/Cmn_Btn_Close");
};

// It destroys itself after its last pop-up, so ask for it each time.
class AdvertiseBannerCtrl : public Component {
 public:
  // Queues the banners that are in their period and meant for this platform.
  void Init();
  void StartProgress() { animStart_ = true; }
  // Closes the pop-up that shows, and drops the others.
  void ClaerProgress();

  void Update() override;

 private:
  AdvertiseBannerView CreatePopup(const AdvertiseBannerData& banner);
  Routine PopupAdvertise(AdvertiseBannerView popup);
  void OnTouchCloseButton() { forceAnimEnd_ = true; }
  void OnTouchBanner(const std::string& link);

  std::deque<AdvertiseBannerView> guiDataList_;
  bool animStart_ = false;
  bool forceAnimEnd_ = false;
  RoutineHandle currentPopupMission_;
};
