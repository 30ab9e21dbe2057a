// MasterSkillScreen: the character scene's master-skill growth screen (MASTER_SKILL_GROW), which shows
// SelMasterSkillCtrl on a panel of its own and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/panel_screen.h"

class Node;
class SelMasterSkillCtrl;

class MasterSkillScreen final : public PanelScreen<SelMasterSkillCtrl> {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Destroy() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
};

// For the scene's table of screens.
std::unique_ptr<CharaEditScreen> MakeMasterSkillScreen();
