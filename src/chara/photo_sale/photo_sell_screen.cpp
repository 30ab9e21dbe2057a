/*
 * Forwards the scene's calls to the sale's controller; Init has to come first, because Enter and
 * OnClickMenuReturn use ctrl_ without a test.
 */
#include "chara/photo_sale/photo_sell_screen.h"

#include "chara/photo_sale/sel_photo_sell_ctrl.h"
#include "engine/scene/node.h"

void PhotoSellScreen::Init(Node& basePanel, CharaEditHost& /*host*/) {
  MakePanel("SelPhotoSell", basePanel, [&](SelPhotoSellCtrl& ctrl) { ctrl.Init(); });
}

void PhotoSellScreen::Enter(const CharaEditEntry& /*entry*/) {
  ShowPanel();
  ctrl_->Setup();
}

void PhotoSellScreen::Disable() {
  // Putting the mode away is allowed before a controller exists.
  if (ctrl_) ctrl_->Dest();
  Leave();
}

void PhotoSellScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

std::unique_ptr<CharaEditScreen> MakePhotoSellScreen() { return std::make_unique<PhotoSellScreen>(); }
