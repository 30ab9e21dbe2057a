// FollowApplyWindow: the follow routine's windows, which the tree house and the battle result reach through the helper
// data manager: the question over the player's row, and the outcome.
#pragma once

#include "data/helper/data_manager_helper.h"

class FollowApplyWindow : public DataManagerHelper::Screens {
 public:
  Routine FollowApply(Shared<HelperPackData> helper, int attr, bool dispFavorite) override;
};
