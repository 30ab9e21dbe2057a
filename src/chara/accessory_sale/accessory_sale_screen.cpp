/*
 * Shows the sale controller on its own panel and turns the menu's return into a request for the
 * same scene in growth mode.
 */
#include "chara/accessory_sale/accessory_sale_screen.h"

#include "chara/accessory_sale/sel_accessory_sell_ctrl.h"
#include "engine/scene/node.h"

void AccessorySaleScreen::Init(Node& basePanel, CharaEditHost& host) {
  host_ = &host;
  MakePanel("SelAccessorySell", basePanel, [&](SelAccessorySellCtrl& ctrl) { ctrl.Initialize(); });
}

void AccessorySaleScreen::Enter(const CharaEditEntry& /*entry*/) {
  ShowPanel();
  ctrl_->Setup();
}

void AccessorySaleScreen::Destroy() {
  // There is no controller to end if Init has not made one.
  if (ctrl_) ctrl_->Deestroy();
}

// The callback is left unused, since the return always requests a scene.
void AccessorySaleScreen::OnClickMenuReturn(Callback<> /*backToTop*/) {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = CharaEditMode::ACCESSORY_GROW;
  host_->RequestScene(SceneName::SceneCharaEdit, args);
}

std::unique_ptr<CharaEditScreen> MakeAccessorySaleScreen() { return std::make_unique<AccessorySaleScreen>(); }
