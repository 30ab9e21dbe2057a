#include "mission/roulette/sel_roulette_ctrl.h"

#include "engine/base/diagnostics.h"

Routine SelRouletteCtrl::ExeRoulette(Ref<Node> /*parentTr*/) {
  Unbuilt("SelRouletteCtrl");
  co_return;
}
