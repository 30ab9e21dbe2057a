/*
 * Shows the skip window when the shared controls ask for it and turns its buttons into two flags.
 * Update compares that wish with the node's state and plays the opening or closing animation; the
 * story player reads mIsSkip and mIsStory each frame.
 */
#include "story/player/scenario_skip_window.h"

#include "core/sound/sound_manager.h"
#include "story/player/scenario_gui_ply_btns.h"

REGISTER_COMPONENT(ScenarioSkipWindow);

namespace {

constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";

}  // namespace

void ScenarioSkipWindow::OnStart() {
  view_.emplace(GetNode());
  view_->mBase->ExInit();
  view_->ButtonL->AddOnClickListener(Callback<>{this, &ScenarioSkipWindow::OnCancel});
  view_->BtnClose->AddOnClickListener(Callback<>{this, &ScenarioSkipWindow::OnCancel});
  view_->ButtonC->AddOnClickListener(Callback<>{this, &ScenarioSkipWindow::OnReadInLog});
  view_->ButtonR->AddOnClickListener(Callback<>{this, &ScenarioSkipWindow::OnSkip});
  view_->BtnClose->androidBackKeyTarget = true;
}

void ScenarioSkipWindow::Update() {
  // The view is empty until OnStart, and the link to the controls is set from outside.
  if (!view_ || !sGuiPlyBtn) return;
  Node& base = view_->mBase->GetNode();
  const bool wanted = sGuiPlyBtn->bSkipWindowShow;
  if (wanted && !base.IsActive()) {
    base.SetActive(true);
    view_->mBase->ExPlayAnimation(kOpen);
    return;
  }
  if (!wanted && base.IsActive()) {
    // Asked for in every frame until it is over, so playing it again must not rewind it.
    if (!view_->mBase->ExIsCurrent(kClose)) view_->mBase->ExPlayAnimation(kClose);
    bAnim = true;
  }
  // The node is hidden only once a started close has shrunk the window to nothing, so a zero scale
  // during opening does not count.
  if (bAnim && view_->mWindow->LocalScale().x <= 0) {
    base.SetActive(false);
    bAnim = false;
  }
}

void ScenarioSkipWindow::OnCancel() {
  sGuiPlyBtn->bSkipWindowShow = false;
  SoundManager::Play("prd_se_cancel");
}

// Closes this window as well, since the log opens next.
void ScenarioSkipWindow::OnReadInLog() {
  mIsStory = true;
  sGuiPlyBtn->bSkipWindowShow = false;
}

void ScenarioSkipWindow::OnSkip() {
  mIsSkip = true;
  SoundManager::Play("prd_se_decide");
}
