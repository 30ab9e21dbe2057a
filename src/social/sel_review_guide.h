// SelReviewGuide: asks the player to rate the game, and opens its page in the store.
#pragma once

#include "engine/base/routine.h"

namespace SelReviewGuide {

// The shop runs it once for each account, and notes that in the user flag ReviewByShop.
Routine ReviewGuide();

}  // namespace SelReviewGuide
