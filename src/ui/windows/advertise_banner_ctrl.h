// AdvertiseBannerCtrl: the queue of advertising pop-ups over the title; CanvasManager::HdlAdevertiseBannerCtrl gives
// it.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"

struct AdvertiseBannerData;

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
  Node& CreatePopup(const AdvertiseBannerData& banner);
  Routine PopupAdvertise(Ref<Node> popup);
  void OnTouchCloseButton() { forceAnimEnd_ = true; }
  void OnTouchBanner(const std::string& link);

  std::deque<Ref<Node>> guiDataList_;
  bool animStart_ = false;
  bool forceAnimEnd_ = false;
  RoutineHandle currentPopupMission_;
};
