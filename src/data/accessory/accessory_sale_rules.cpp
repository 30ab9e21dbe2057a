/*
 * Decides which accessories the toggles select and adds up their sale price. SelectAll turns each
 * accessory's rarity and ownership into flags and tests them against the mask.
 */
#include "data/accessory/accessory_sale_rules.h"

#include "engine/base/collections.h"

namespace AccessorySaleRules {

// The range test guards the array index; rarity 3 gives S3, whose bit is 4.
CategoryMask RarityFlag(int rarity) {
  constexpr CategoryMask kByRarity[] = {CategoryMask::S1, CategoryMask::S2, CategoryMask::S3, CategoryMask::S4};
  return rarity >= 1 && rarity <= 4 ? kByRarity[rarity - 1] : CategoryMask::None;
}

bool ChangesSelection(CategoryMask mask, LvType lvType) {
  // With a level toggle on, that toggle alone is enough; without one, a rarity or ownership toggle must be.
  return lvType != LvType::Invaid || HasFlag(mask, CategoryMask::Rarity) || HasFlag(mask, CategoryMask::Owner);
}

std::vector<Shared<OwnedAccessory>> SelectAll(const std::vector<Shared<OwnedAccessory>>& list, CategoryMask mask,
                                              LvType lvType) {
  // HasFlag is true for any shared bit, so a group is filled only when all its toggles are off. S2
  // alone, 2, becomes 50: rarity 2, bound or not.
  if (!HasFlag(mask, CategoryMask::Rarity)) AddFlag(mask, CategoryMask::Rarity);
  if (!HasFlag(mask, CategoryMask::Owner)) AddFlag(mask, CategoryMask::Owner);
  return Where(list, [&](const Shared<OwnedAccessory>& acce) {
    if (!acce || acce->IsLock || !acce->AccessoryData) return false;
    // A rarity outside 1 to 4 maps to None, which shares no bit with any mask, so it is never
    // selected.
    if (!HasFlag(mask, RarityFlag(acce->AccessoryData->Rarity.Rarity))) return false;
    if (!HasFlag(mask, acce->CharaId == 0 ? CategoryMask::NotOwned : CategoryMask::Owned)) return false;
    return lvType == LvType::Lv1Only ? acce->Level < 2 : acce->Level > 0;
  });
}

int CalcSellCoin(const std::vector<Shared<OwnedAccessory>>& list) {
  int coins = 0;
  for (const auto& acce : list) {
    if (acce && acce->AccessoryData) coins += acce->AccessoryData->Rarity.SellPrice;
  }
  return coins;
}

}  // namespace AccessorySaleRules
