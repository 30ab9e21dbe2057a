#include "chara/accessory_sale/accessory_sale_screen.h"

#include "chara/accessory_sale/sel_accessory_sell_ctrl.h"
#include "engine/scene/node.h"

void AccessorySaleScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  Node& panel = Node::CreatePanel("SelAccessorySell", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelAccessorySellCtrl>();
  ctrl_->Initialize();
  panel.SetActive(false);
}

void AccessorySaleScreen::Enter(const CharaEditEntry& /*entry*/) {
  panel_->SetActive(true);
  ctrl_->Setup();
}

void AccessorySaleScreen::Leave() {
  if (panel_) panel_->SetActive(false);
}

void AccessorySaleScreen::Destroy() {
  if (ctrl_) ctrl_->Deestroy();
}

void AccessorySaleScreen::OnClickMenuReturn(Callback<> /*backToTop*/) {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = CharaEditMode::ACCESSORY_GROW;
  host_->RequestScene(SceneName::SceneCharaEdit, args);
}

std::unique_ptr<CharaEditScreen> MakeAccessorySaleScreen() { return std::make_unique<AccessorySaleScreen>(); }
