// What the gacha screen hands to the draw presentation and to the shared windows of rates, box and steps.
#include "engine/base/diagnostics.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "gacha/sel_gacha_ctrl.h"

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

Routine SelGachaCtrl::OpenDetailWindow(Shared<GachaPackData> /*pack*/) {
  Unbuilt("GachaWindowInfoCtrl");
  co_return;
}

Routine SelGachaCtrl::OpenBoxInfoWindow(Shared<GachaStaticData> /*gacha*/) {
  Unbuilt("GachaWindowBoxInfoCtrl");
  co_return;
}

Routine SelGachaCtrl::OpenStepInfoWindow(Shared<GachaStaticData> /*gacha*/) {
  Unbuilt("GachaWindowStepInfoCtrl");
  co_return;
}

void SelGachaCtrl::DestroyDetailWindow() {}
