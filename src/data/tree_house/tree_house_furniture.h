// The tree house's furniture: the pieces, the player's stacks, and the bond bonus that they earn.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_static_base.h"
#include "data/mst/mst_tree_house.h"

class TreeHouseFurnitureStatic final : public ItemStaticBase {
 public:
  // category() casts the master's categoryMain straight to this enum, so the order of the names
  // has to follow the master's numbers; a name put in between would shift those after it.
  MEMBER_ENUM(Category, INVALID, LARGE_FURNITURE, STAND, GENERAL_MERCHANDISE, RUG, WALL_HANGINGS, CURTAIN, WALL_PAPER,
              FLOOR_PAPER, CEIL_LIGHT, CEIL_DECO);

  // Looks up the category's name once and keeps it, so GetCategoryName can return a reference.
  explicit TreeHouseFurnitureStatic(MstRow<MstMasterRoomFurnitureData> row);

  int GetId() const override { return mstData->id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::TREEHOUSE_FURNITURE; }
  std::string GetName() const override { return mstData->name; }
  std::string GetInfo() const override { return mstData->flavorText; }
  ItemDef::Rarity GetRarity() const override { return static_cast<ItemDef::Rarity>(mstData->rarity); }
  int GetStackMax() const override { return mstData->stackMax; }
  std::string GetIconName() const override;
  int GetSalePrice() const override { return 0; }
  const std::string& GetCategoryName() const { return categoryName; }

  Category category() const { return static_cast<Category>(mstData->categoryMain); }
  int subCategory() const { return mstData->categorySub; }
  int sizeX() const { return mstData->sizeX; }
  int sizeY() const { return mstData->sizeY; }
  int sizeHeightOrDepth() const { return mstData->sizeHeightOrDepth; }
  int locatorGoods() const { return mstData->locatorGoods; }
  int charaCountReaction() const { return mstData->charaCountReaction; }
  const std::string& modelFileName() const { return mstData->modelFileName; }
  int iconCharaId() const { return mstData->iconCharaId; }
  int specialValue() const { return mstData->specialValue; }
  const std::string& bgmFilepath() const { return mstData->bgmFilepath; }
  const std::string& bgmName() const { return mstData->bgmName; }
  int charaActionId() const { return mstData->charaReactionId; }
  // The weight of one piece in the master, under another name.
  int kizunaBonusExp() const { return mstData->kizunaBonusWeight; }
  const std::string& sortName() const { return mstData->reading; }
  // Empty for a piece without a picture on it.
  std::string embedTexturePath() const;
  std::string embedTexturePathSub() const;
  std::string infoThumbnailPath() const;

  // Must stay above categoryName: members are initialised in the order of their declaration, and
  // the constructor calls category(), which reads this row, to find the name.
  MstRow<MstMasterRoomFurnitureData> mstData;
  std::string categoryName;
};

// One stack of the player's furniture: an id, how many there are, and the shared master data.
struct TreeHouseFurniturePackData {
  int id = 0;
  int num = 0;
  // Empty for an id without a master row.
  Shared<TreeHouseFurnitureStatic> staticData;
};

// The bonus for a total of furniture points. Below the lowest step, or with no steps at all, both
// ratios stay 0.
struct TreeHouseKizunaBonusData {
  TreeHouseKizunaBonusData() = default;
  // The steps run from the highest `weight` down.
  TreeHouseKizunaBonusData(int furniturePoint, const MstRows<MstMasterRoomKizunaBonus>& steps);

  int GetKizunaBonusRatio(bool withMonthlyPack) const {
    return withMonthlyPack ? kizunaBonusRatioWithMonthlyPack : kizunaBonusRatio;
  }

  // Hundredths of a percent.
  int kizunaBonusRatio = 0;
  // Read from the same step as kizunaBonusRatio, so it replaces that ratio and is not added to it.
  // A value of 250 is 2.5 percent.
  int kizunaBonusRatioWithMonthlyPack = 0;
  int totalFurniturePoint = 0;
  // The points that are missing for the next step.
  int nextLevelFurniturePoint = 0;
};
