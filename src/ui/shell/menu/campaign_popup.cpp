/*
 * Steps a balloon through its messages by watching the animation's time fall back between calls,
 * so DispCampaign has to be called regularly.
 */
#include "ui/shell/menu/campaign_popup.h"

#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "ui/widgets/cgui_text_ctrl.h"

CampaignPopup::CampaignPopup(Node& popup, CguiTextCtrl& label)
    : popup_(popup), loop_(popup.GetInChildren<ExAnimator>(Search::kAll)), label_(label) {}

void CampaignPopup::Reset() {
  popup_->SetActive(false);
  index_ = 0;
  loopTime_ = 0;
}

void CampaignPopup::DispCampaign(const std::vector<std::string>& messages) {
  const bool wasShown = popup_->IsActive();
  popup_->SetActive(!messages.empty());
  if (messages.empty()) return;
  if (!wasShown) loop_->ExPlayAnimation(ExCguiStatus::LOOP);
  const float before = std::exchange(loopTime_, loop_->ExGetTime());
  // From 0.9 to 0.1 the loop has begun again; a balloon that was hidden has no time to compare.
  if (wasShown && loopTime_ < before) ++index_;
  if (!HasIndex(messages, index_)) index_ = 0;
  label_->SetText(PrjUtil::MakeMessage(messages[index_]));
}
