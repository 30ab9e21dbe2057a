// AccessoryGrowScreen: the character scene's accessory growth (ACCESSORY_GROW). A visit that names an accessory opens
// straight on its grow page; its menu return leaves the scene when that page is the one the visit came for.
#pragma once

#include <memory>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"

class SelAccessoryGrowCtrl;

class AccessoryGrowScreen final : public CharaEditScreen {
 public:
  void Init(Node& basePanel, CharaEditHost& host) override;
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  int CurrentMode() const override;

 private:
  Ref<Node> panel_;
  Ref<SelAccessoryGrowCtrl> ctrl_;
  CharaEditHost* host_ = nullptr;
};

std::unique_ptr<CharaEditScreen> MakeAccessoryGrowScreen();
