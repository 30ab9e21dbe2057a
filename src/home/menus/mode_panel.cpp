/*
 * Opens and closes a panel by animation; isOpen_ drops as soon as END starts, while the node stays
 * active until Hide runs.
 */
#include "home/menus/mode_panel.h"

ModePanel::ModePanel(Node& root) : root_(root) { Hide(); }

void ModePanel::Show() {
  isOpen_ = true;
  root_->SetActive(true);
  root_->Require<ExAnimator>().ExPlayAnimation(ExCguiStatus::START);
}

void ModePanel::Close() {
  if (std::exchange(isOpen_, false))
    root_->Require<ExAnimator>().ExPlayAnimation(ExCguiStatus::END, {this, &ModePanel::Hide});
}

void ModePanel::Hide() {
  isOpen_ = false;
  root_->SetActive(false);
}
