/*
 * Forms the names of a character's icons and voice sheet, and looks up its bond level rewards.
 */
#include "data/chara/chara_static_data.h"

std::string CharaStaticData::IconNameOfModel(int modelId) {
  return fmt::format("Texture2D/Icon_Chara/Chara/icon_chara_{:04}", modelId);
}

std::string CharaStaticData::MiniIconNameOfModel(int modelId) {
  return fmt::format("Texture2D/Icon_Chara/Chara_Mini/icon_chara_mini_{:04}", modelId);
}

// Uses assetId rather than id, so a character with a borrowed model takes that model's voice sheet
// too.
std::string CharaStaticData::cueSheetName() const { return fmt::format("cv_{:04}", baseData.assetId); }

std::optional<ItemInput> CharaStaticData::GetKizunaLevelBonusItem(int level) const {
  const auto found = kizunaLevelBonusItemList.find(level);
  return found == kizunaLevelBonusItemList.end() ? std::nullopt : std::optional(found->second);
}
