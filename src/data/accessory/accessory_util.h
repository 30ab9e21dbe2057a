// AccessoryUtil: the rules and texts that every accessory screen shares.
#pragma once

#include <string>

#include "data/accessory/owned_accessory.h"

namespace AccessoryUtil {

// "Lv.3/20" or "3/20"; empty without an accessory.
std::string MakeLevelString(const Shared<OwnedAccessory>& acce, bool isNeedLv);
// 125 gives "12.5%".
std::string GetPermillageText(int value);

}  // namespace AccessoryUtil
