// CampaignPopup: the balloon over a menu button, which goes on to its next message whenever its animation loops.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class CguiTextCtrl;
class ExAnimator;

class CampaignPopup {
 public:
  // `label` lies below `popup`.
  CampaignPopup(Node& popup, CguiTextCtrl& label);

  void Reset();
  // Hidden without messages.
  void DispCampaign(const std::vector<std::string>& messages);

 private:
  Ref<Node> popup_;
  Ref<ExAnimator> loop_;
  Ref<CguiTextCtrl> label_;
  int index_ = 0;
  float loopTime_ = 0;
};
