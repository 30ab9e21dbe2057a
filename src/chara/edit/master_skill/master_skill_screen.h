// MasterSkillScreen: the character scene's master-skill growth screen (MASTER_SKILL_GROW), which shows
// SelMasterSkillCtrl on a panel of its own and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class Node;
class SelMasterSkillCtrl;

class MasterSkillScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Destroy() override;
  void OnClickMenuReturn(Callback<> backToTop) override;

  SelMasterSkillCtrl& Ctrl() const { return *ctrl_; }

 private:
  Ref<Node> panel_;
  Ref<SelMasterSkillCtrl> ctrl_;
};

// For the scene's table of screens.
std::unique_ptr<CharaEditScreen> MakeMasterSkillScreen();
