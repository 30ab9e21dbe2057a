// What the gacha screen hands to the draw presentation and to the shared windows of rates, box and steps.
#include <memory>

#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "gacha/sel_gacha_ctrl.h"
#include "gacha/windows/gacha_prize_list.h"
#include "gacha/windows/gacha_window_box_info_ctrl.h"
#include "gacha/windows/gacha_window_info_ctrl.h"
#include "gacha/windows/gacha_window_step_info_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

// For the windows that call back once they have closed.
Routine UntilClosed(std::shared_ptr<bool> closed) {
  co_await Until([closed] { return *closed; });
}

}  // namespace

Routine SelGachaCtrl::PlayPresentation(Shared<PlayResult> result, bool tutorial) {
  if (!gachaAuthCtrl) {
    gachaAuthCtrl = std::make_unique<GachaAuthCtrl>();
    gachaAuthCtrl->Initialize();
  }
  co_await gachaAuthCtrl->SetupPlayAuth(std::move(result), tutorial);
}

// The pull that awaits the presentation goes first: its frames still refer to the controller while they unwind.
void SelGachaCtrl::DestroyPresentation() {
  GachaPlayActionCoroutine.Stop();
  if (!gachaAuthCtrl) return;
  gachaAuthCtrl->DestroyAllObject();
  gachaAuthCtrl.reset();
}

Routine SelGachaCtrl::OpenDetailWindow(Shared<GachaPackData> pack) {
  GachaWindowInfoCtrl& window = CanvasManager::HdlGachaWindowInfoCtrl();
  gachaWindowInfo_ = window.GetNode();
  co_await window.Open(std::move(pack), nullptr);
}

Routine SelGachaCtrl::OpenBoxInfoWindow(Shared<GachaStaticData> gacha) {
  auto closed = std::make_shared<bool>(false);
  CanvasManager::HdlGachaWindowBoxInfoCtrl().Open(std::move(gacha), nullptr,
                                                  Callback<>(this, [closed] { *closed = true; }));
  co_await UntilClosed(closed);
}

Routine SelGachaCtrl::OpenStepInfoWindow(Shared<GachaStaticData> gacha) {
  auto closed = std::make_shared<bool>(false);
  CanvasManager::HdlGachaWindowStepInfoCtrl().Open(std::move(gacha), nullptr,
                                                   Callback<>(this, [closed] { *closed = true; }));
  co_await UntilClosed(closed);
}

Routine SelGachaCtrl::OpenFurnitureWindow(int itemId) {
  auto closed = std::make_shared<bool>(false);
  GachaPrizeList::ShowTreeHouseFurniture(itemId, Callback<>(this, [closed] { *closed = true; }));
  co_await UntilClosed(closed);
}

void SelGachaCtrl::DestroyDetailWindow() {
  // The rate window is shared; its getter makes it anew for the next screen that asks.
  if (gachaWindowInfo_) gachaWindowInfo_->Destroy();
  gachaWindowInfo_ = nullptr;
}
