// CharaGrowScreen: the character scene's growth mode (CHARA_GROW), which shows SelCharaGrowCtrl on a panel of its own,
// opens it on the friend that the visit's record names, and puts it away for the other modes.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class Node;
class SelCharaGrowCtrl;

class CharaGrowScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  void SetTutorial(bool isTutorial) override;

  SelCharaGrowCtrl& Ctrl() const { return *ctrl_; }

 private:
  Ref<Node> panel_;
  Ref<SelCharaGrowCtrl> ctrl_;
};

std::unique_ptr<CharaEditScreen> MakeCharaGrowScreen();
