#include "chara/photo_sale/photo_sell_screen.h"

#include "chara/photo_sale/sel_photo_sell_ctrl.h"
#include "engine/scene/node.h"

void PhotoSellScreen::Init(Node& basePanel, CharaEditHost& /*host*/) {
  Node& panel = Node::CreatePanel("SelPhotoSell", basePanel);
  panel_ = panel;
  ctrl_ = panel.Add<SelPhotoSellCtrl>();
  ctrl_->Init();
  panel.SetActive(false);
}

void PhotoSellScreen::Enter(const CharaEditEntry& /*entry*/) {
  panel_->SetActive(true);
  ctrl_->Setup();
}

void PhotoSellScreen::Leave() {
  if (panel_) panel_->SetActive(false);
}

void PhotoSellScreen::Disable() {
  if (ctrl_) ctrl_->Dest();
  Leave();
}

void PhotoSellScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakePhotoSellScreen() { return std::make_unique<PhotoSellScreen>(); }
