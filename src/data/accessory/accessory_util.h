// AccessoryUtil: the rules and texts that every accessory screen shares.
#pragma once

#include <string>

#include "data/accessory/owned_accessory.h"

namespace AccessoryUtil {

// "Lv.3/20" or "3/20"; empty without an accessory.
std::string MakeLevelString(const Shared<OwnedAccessory>& acce, bool isNeedLv);
// 125 gives "12.5%".
std::string GetPermillageText(int value);
// Worn by a character.
inline bool IsDecidedOwner(const Shared<OwnedAccessory>& acce) { return acce && acce->CharaId != 0; }
// A wearable one, not a growth material.
inline bool CanEquipped(const Shared<OwnedAccessory>& acce) {
  return acce && acce->AccessoryData && acce->AccessoryData->LevelupNum == 0;
}

}  // namespace AccessoryUtil
