/*
 * Looks up the bonus tier that the five-star furniture reaches and writes its bonus into the
 * current stamina, where it adds to the maximum.
 */
#include "data/user/tree_house_stamina_bonus_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"

TreeHouseStaminaBonusData::TreeHouseStaminaBonusData(int fiveStarCount, const MstRows<MstMasterRoomStaminaBonus>& tiers)
    : staminaFurnitureCount(fiveStarCount) {
  // The highest tier comes first, so the tier before the reached one is the next goal. With tiers
  // at 30, 20 and 10, 25 pieces reach index 1 and lack 5.
  const int reached = IndexWhere(tiers, [=](const auto& tier) { return tier->count <= fiveStarCount; });
  if (reached >= 0) staminaBonus = tiers.at(reached)->bonusPoint;
  if (reached > 0) {
    const MstMasterRoomStaminaBonus& next = *tiers.at(reached - 1);
    nextStaminaFurnitureCount = std::max(next.count - fiveStarCount, 0);
    nextUpStaminaBonus = std::max(next.bonusPoint - staminaBonus, 0);
  }
  if (const Shared<StaminaInfo> stamina = DataManager::DmUserInfo().staminaInfo) stamina->limitBonus = staminaBonus;
}
