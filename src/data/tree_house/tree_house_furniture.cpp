/*
 * Wraps a master row of furniture, builds the texture paths from its names or its id, and works
 * out the bond bonus for a total of furniture points.
 */
#include "data/tree_house/tree_house_furniture.h"

#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/numbers.h"

namespace {

std::string TexturePath(const std::string& name) { return name.empty() ? "" : "Texture2D/" + name; }

}  // namespace

TreeHouseFurnitureStatic::TreeHouseFurnitureStatic(MstRow<MstMasterRoomFurnitureData> row)
    : mstData(std::move(row)), categoryName(ValueOr(DataManagerTreeHouse::categoryList, category())) {}

std::string TreeHouseFurnitureStatic::GetIconName() const {
  if (!mstData->iconTexturePath.empty()) return TexturePath(mstData->iconTexturePath);
  // Without a path in the master the id names the icon, padded to five digits: 42 gives
  // icon_item_00042.
  return "Texture2D/Icon_Item/icon_item_" + FormatNumber(GetId(), "00000");
}

std::string TreeHouseFurnitureStatic::embedTexturePath() const { return TexturePath(mstData->embedImageName); }

std::string TreeHouseFurnitureStatic::embedTexturePathSub() const { return TexturePath(mstData->embedImageNameSub); }

std::string TreeHouseFurnitureStatic::infoThumbnailPath() const {
  return "Texture2D/Image_TreeHouse/Interior_" + FormatNumber(GetId(), "000000");
}

TreeHouseKizunaBonusData::TreeHouseKizunaBonusData(int furniturePoint, const MstRows<MstMasterRoomKizunaBonus>& steps)
    : totalFurniturePoint(furniturePoint) {
  // The first match is the highest step reached, as the weights fall. With weights 300, 200, 100
  // and 250 points it is index 1, and 300 - 250 leaves 50 to the next step.
  const int reached = IndexWhere(steps, [=](const auto& step) { return step->weight <= furniturePoint; });
  if (reached < 0) return;
  kizunaBonusRatio = steps.at(reached)->kizunaPointIncrease;
  kizunaBonusRatioWithMonthlyPack = steps.at(reached)->kizunaPointIncreaseMonthlyPack;
  if (reached > 0) nextLevelFurniturePoint = steps.at(reached - 1)->weight - furniturePoint;
}
