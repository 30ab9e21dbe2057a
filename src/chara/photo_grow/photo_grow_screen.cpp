/*
 * Passes the character scene's calls on to the panel's controller: Init keeps the host and builds
 * the panel, Enter shows it and sets the controller up for the visit, and Disable ends the
 * controller's work before leaving.
 */
#include "chara/photo_grow/photo_grow_screen.h"

#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "engine/scene/node.h"

void PhotoGrowScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  MakePanel("SelPhotoGrow", basePanel, [&](SelPhotoGrowCtrl& ctrl) { ctrl.Init(); });
}

void PhotoGrowScreen::Enter(const CharaEditEntry& entry) {
  ShowPanel();
  ctrl_->Setup({.onReturnSceneNameCB = {ctrl_.Get(), [this] { return host_->OnReturnSceneName(CurrentMode()); }}});
  if (entry.args && entry.args->growPhotoId != 0) {
    const std::int64_t photoId = entry.args->growPhotoId;
    // Taken once: with the id zeroed, entering again with the same args opens on the base list.
    entry.args->growPhotoId = 0;
    // Must follow Setup, which clears the base and the modes that this call sets.
    ctrl_->SetupBySceneForce(photoId);
  }
}

void PhotoGrowScreen::Disable() {
  if (ctrl_) ctrl_->Dest();
  Leave();
}

void PhotoGrowScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

int PhotoGrowScreen::CurrentMode() const { return ctrl_ ? ToInt(ctrl_->CurrentMode) : 0; }

std::unique_ptr<CharaEditScreen> MakePhotoGrowScreen() { return std::make_unique<PhotoGrowScreen>(); }
