// CharaGrowScreen: the character scene's growth mode (CHARA_GROW), which shows SelCharaGrowCtrl on a panel of its own,
// opens it on the friend that the visit's record names, and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/panel_screen.h"

class Node;
class SelCharaGrowCtrl;

class CharaGrowScreen final : public PanelScreen<SelCharaGrowCtrl> {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  void SetTutorial(bool isTutorial) override;
};

std::unique_ptr<CharaEditScreen> MakeCharaGrowScreen();
