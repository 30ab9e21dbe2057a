/*
 * Puts the growth controller on a panel of its own and passes the scene's calls on to it. Init has
 * to come first, since Enter uses the panel, the controller and the host without checking them.
 */
#include "chara/accessory_grow/accessory_grow_screen.h"

#include <utility>

#include "chara/accessory_grow/sel_accessory_grow_ctrl.h"
#include "engine/scene/node.h"

void AccessoryGrowScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  Node& panel = Node::CreatePanel("SelAccessoryGrow", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelAccessoryGrowCtrl>();
  ctrl_->Init();
  // The panel stays hidden until Enter shows it.
  panel.SetActive(false);
}

void AccessoryGrowScreen::Enter(const CharaEditEntry& entry) {
  panel_->SetActive(true);
  ctrl_->Setup({.onReturnSceneNameCB = {ctrl_.Get(), [this](int page) { return host_->OnReturnSceneName(page); }}});
  // The accessory is opened once: the next visit to this screen starts from its own selection.
  if (entry.args && entry.args->growAccessoryId != 0)
    ctrl_->SetupBySceneForce(std::exchange(entry.args->growAccessoryId, 0));
}

void AccessoryGrowScreen::Leave() {
  // Leave does nothing when Init has made no panel yet.
  if (!panel_) return;
  ctrl_->Dest();
  panel_->SetActive(false);
}

void AccessoryGrowScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

// The 0 given before Init equals the controller's Mode::INVALID.
int AccessoryGrowScreen::CurrentMode() const { return ctrl_ ? static_cast<int>(ctrl_->CurrentMode()) : 0; }

std::unique_ptr<CharaEditScreen> MakeAccessoryGrowScreen() { return std::make_unique<AccessoryGrowScreen>(); }
