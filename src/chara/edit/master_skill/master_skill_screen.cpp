/*
 * Passes the scene's calls on to SelMasterSkillCtrl, which Init sets up once and Enter refreshes
 * after showing the panel.
 */
#include "chara/edit/master_skill/master_skill_screen.h"

#include "chara/edit/master_skill/sel_master_skill_ctrl.h"
#include "engine/scene/node.h"

void MasterSkillScreen::Init(Node& basePanel, CharaEditHost& /*host*/) {
  MakePanel("SelMasterSkill", basePanel, [&](SelMasterSkillCtrl& ctrl) { ctrl.Initialize(); });
}

void MasterSkillScreen::Enter(const CharaEditEntry& /*entry*/) {
  ShowPanel();
  ctrl_->Setup();
}

void MasterSkillScreen::Destroy() {
  // The confirmation window hangs under the system panel, not this screen's, so it has to be
  // removed separately.
  if (ctrl_) ctrl_->DestroyWindow();
}

void MasterSkillScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakeMasterSkillScreen() { return std::make_unique<MasterSkillScreen>(); }
