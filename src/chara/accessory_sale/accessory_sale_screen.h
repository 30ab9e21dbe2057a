// AccessorySaleScreen: the character scene's accessory sale (ACCESSORY_SELL), whose return leads back to the
// accessory growth screen through a change of scene, as the growth screen's sale button leads here.
#pragma once

#include <memory>

#include "chara/edit/panel_screen.h"

class SelAccessorySellCtrl;

class AccessorySaleScreen final : public PanelScreen<SelAccessorySellCtrl> {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Destroy() override;
  void OnClickMenuReturn(Callback<> backToTop) override;

 private:
  CharaEditHost* host_ = nullptr;
};

std::unique_ptr<CharaEditScreen> MakeAccessorySaleScreen();
