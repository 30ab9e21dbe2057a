#include "chara/edit/master_skill/master_skill_screen.h"

#include "chara/edit/master_skill/sel_master_skill_ctrl.h"
#include "engine/scene/node.h"

void MasterSkillScreen::Init(Node& basePanel, CharaEditHost& /*host*/) {
  Node& panel = Node::CreatePanel("SelMasterSkill", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelMasterSkillCtrl>();
  ctrl_->Initialize();
  panel.SetActive(false);
}

void MasterSkillScreen::Enter(const CharaEditEntry& /*entry*/) {
  panel_->SetActive(true);
  ctrl_->Setup();
}

void MasterSkillScreen::Leave() {
  if (panel_) panel_->SetActive(false);
}

void MasterSkillScreen::Destroy() {
  if (ctrl_) ctrl_->DestroyWindow();
}

void MasterSkillScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakeMasterSkillScreen() { return std::make_unique<MasterSkillScreen>(); }
