// AccessoryRules: what may be fed to an accessory and the level it reaches; header-only, so that the game server's
// stand-in judges a growth by the same rules as the screens.
#pragma once

#include <algorithm>
#include <span>

namespace AccessoryRules {

// What the rules read of one accessory.
struct Facts {
  int itemId = 0;
  int rarity = 0;
  int level = 0;
  // Levels that it gives when fed to another; 0 for one that is worn.
  int levelupNum = 0;
};

// A copy of the same kind always; otherwise only a material of the base's rarity or higher.
constexpr bool CanFeed(const Facts& base, const Facts& material) {
  if (base.itemId == material.itemId) return true;
  return material.levelupNum != 0 && material.rarity >= base.rarity;
}

// A material gives its levels, a copy its own level; the level never passes the limit.
constexpr int LevelAfterFeeding(int level, int levelLimit, std::span<const Facts> materials) {
  for (const Facts& material : materials) {
    level = std::min(level + (material.levelupNum > 0 ? material.levelupNum : material.level), levelLimit);
  }
  return level;
}

}  // namespace AccessoryRules
