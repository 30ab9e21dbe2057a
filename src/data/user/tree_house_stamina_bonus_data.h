// TreeHouseStaminaBonusData: how far the player's five-star furniture raises the maximum stamina.
#pragma once

#include "data/mst/mst_tree_house.h"

struct TreeHouseStaminaBonusData {
  TreeHouseStaminaBonusData() = default;
  // `fiveStarCount` adds up `num` over the owned furniture of five stars. The tiers run from the highest `count` down.
  // Also raises the maximum of the stamina that the player has now.
  TreeHouseStaminaBonusData(int fiveStarCount, const MstRows<MstMasterRoomStaminaBonus>& tiers);

  int staminaBonus = 0;
  int nextUpStaminaBonus = 0;
  int staminaFurnitureCount = 0;
  // The pieces that are missing for the next tier.
  int nextStaminaFurnitureCount = 0;
};
