#include "data/accessory/accessory_util.h"

#include <fmt/format.h>

std::string AccessoryUtil::MakeLevelString(const Shared<OwnedAccessory>& acce, bool isNeedLv) {
  if (!acce) return {};
  return fmt::format("{}{}/{}", isNeedLv ? "Lv." : "", acce->Level, acce->AccessoryData->Rarity.LevelLimit);
}

std::string AccessoryUtil::GetPermillageText(int value) { return fmt::format("{}.{}%", value / 10, value % 10); }
