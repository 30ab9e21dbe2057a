// PicnicStatic: the picnic's tables of foods, drop intervals, plays and play items.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "data/mst/mst_picnic.h"

namespace ORVFW::Mst {
class MstManager;
}

struct FoodData {
  int Id = 0;
  int AddEnergyNum = 0;  // Seconds.
};

// The seconds between two drops of a group of characters.
struct GettimeData {
  int GettimeId = 0;
  int getItemTime = 0;
  int getItemRankMaxTime = 0;
};

struct PlayTypeData {
  struct GetItem {
    int Id = 0;  // 0 is the reward without a pass; 1 to 4 are those with one.
    ItemInput Item;
  };

  int PlayId = 0;
  int GetTime = 0;  // Seconds between two rewards.
  std::vector<GetItem> GetItemList;
};

// An item that starts or decorates a play.
class PlayItemData final : public ItemStaticBase {
 public:
  explicit PlayItemData(const MstPicnicPlayItemData& mst);

  int GetId() const override { return ItemId; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::PICNIC_PLAYITEM; }
  std::string GetName() const override { return Name; }
  std::string GetInfo() const override { return FlavorText; }
  ItemDef::Rarity GetRarity() const override { return Rarity; }
  int GetStackMax() const override { return StackMax; }
  std::string GetIconName() const override { return ItemDef::kIconFolder + IconName; }
  int GetSalePrice() const override { return 0; }
  int GetCategory() const { return Category; }

  int ItemId;
  ItemDef::Rarity Rarity;
  std::string Name;
  std::string FlavorText;
  int StackMax;
  int Category;
  std::string IconName;
  int CharaReactionId;
  int AttributeId;
  int ReplaceItemNum;
  std::string StagePackName;
  std::vector<std::string> FireworksEffectNameList;
};

struct PicnicStatic {
  explicit PicnicStatic(const ORVFW::Mst::MstManager& mstManager);

  bool IsFood(int itemId) const;
  bool IsPlayReward(int itemId) const;

  std::vector<FoodData> FoodDataList;
  std::vector<GettimeData> GettimeDataList;
  std::vector<PlayTypeData> PlayTypeDataList;
  std::vector<Shared<PlayItemData>> PlayItemDataList;
};
