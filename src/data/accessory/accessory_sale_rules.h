// AccessorySaleRules: what the accessory sale's select-all window picks, and what a sale brings.
#pragma once

#include <vector>

#include "data/accessory/owned_accessory.h"

namespace AccessorySaleRules {

// The select-all window's rarity and ownership toggles, as flags.
enum class CategoryMask : int {
  None = 0,
  S1 = 1,
  S2 = 2,
  S3 = 4,
  S4 = 8,
  Rarity = 15,
  NotOwned = 16,
  Owned = 32,
  Owner = 48,
};
// Its level toggle: none on, level 1 only, any level.
enum class LvType { Invaid = -1, Lv1Only = 0, Unspecified = 1 };

constexpr bool HasFlag(CategoryMask target, CategoryMask flag) {
  return (static_cast<int>(target) & static_cast<int>(flag)) != 0;
}
constexpr void AddFlag(CategoryMask& target, CategoryMask flag) {
  target = static_cast<CategoryMask>(static_cast<int>(target) | static_cast<int>(flag));
}
constexpr void RemoveFlag(CategoryMask& target, CategoryMask flag) {
  target = static_cast<CategoryMask>(static_cast<int>(target) & ~static_cast<int>(flag));
}
// The rarity's bit, None for a rarity outside 1 to 4.
CategoryMask RarityFlag(int rarity);

// Whether "決定" changes the selection: some toggle is on.
bool ChangesSelection(CategoryMask mask, LvType lvType);
// The unlocked entries, in their order, that the toggles take; a group without a toggle on takes all of its kinds.
std::vector<Shared<OwnedAccessory>> SelectAll(const std::vector<Shared<OwnedAccessory>>& list, CategoryMask mask,
                                              LvType lvType);
// The sum of each one's rarity price.
int CalcSellCoin(const std::vector<Shared<OwnedAccessory>>& list);

}  // namespace AccessorySaleRules
