// SelRouletteCtrl: presents the spin of the daily roulette, whose result the server has decided.
#pragma once

#include "data/home/home_check_result.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"

// Dropping one of its routines removes what that shows.
namespace SelRouletteCtrl {

// Ends at once when the home check has brought no spin.
Routine ExeRoulette(Ref<Node> parentTr);
Routine ExeRoulettePerformance(Ref<Node> parentTr, HomeCheckResult::RouletteData rouletteData);

}  // namespace SelRouletteCtrl
