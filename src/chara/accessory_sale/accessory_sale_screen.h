// AccessorySaleScreen: the character scene's accessory sale (ACCESSORY_SELL), whose return leads back to the
// accessory growth screen through a change of scene, as the growth screen's sale button leads here.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class SelAccessorySellCtrl;

class AccessorySaleScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Destroy() override;
  void OnClickMenuReturn(Callback<> backToTop) override;

 private:
  Ref<Node> panel_;
  Ref<SelAccessorySellCtrl> ctrl_;
  CharaEditHost* host_ = nullptr;
};

std::unique_ptr<CharaEditScreen> MakeAccessorySaleScreen();
