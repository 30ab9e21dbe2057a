// The rank-up tab's rules as plain functions: its gauge, the stars of its windows, what the result says of the
// PelkaBoard items the rank brought, and the news of a costume it unlocks.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_data.h"

namespace chara_grow {

// The share of the small gems owned, unclamped: 30 of 40 is 0.75.
float RankGaugeFill(int owned, int needed);

// Sprite 1 lights a reached star, 2 an empty one.
int RankStarSprite(int star, int rank);

// One line for each PelkaBoard item gained, in order: "{name}已獲得{count}個\n".
std::string PelkaItemsText(const std::vector<ItemInput>& items, const std::vector<std::string>& names);

// The news of the costume a rank unlocks: the rank's name, a ★ for each reached star, then the costume.
std::string CostumeUnlockText(int rank, int rankHigh, const std::string& costumeName);

}  // namespace chara_grow
