// What the gacha screen hands to the draw presentation and to the shared windows of rates, box and steps.
#include "engine/base/diagnostics.h"
#include "gacha/sel_gacha_ctrl.h"

Routine SelGachaCtrl::PlayPresentation(Shared<PlayResult> /*result*/, bool /*tutorial*/) {
  Unbuilt("GachaAuthCtrl");
  co_return;
}

void SelGachaCtrl::DestroyPresentation() {}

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
