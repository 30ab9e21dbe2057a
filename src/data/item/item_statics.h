// The static items that the item manager builds itself: plain items, item sets and lottery items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/item/item_static_base.h"
#include "data/mst/mst_item.h"
#include "engine/base/shared.h"

// A plain item of any countable kind.
class ItemCommonData final : public ItemStaticBase {
 public:
  explicit ItemCommonData(const MstItemCommon& mst);
  // For an item without a master row. `iconName` is a whole asset path; without it the icon is named after the id.
  static Shared<ItemCommonData> CreateDirect(int itemId, std::string name, std::string itemInfo, int salePrice,
                                             ItemDef::Rarity rarity, int stackMax,
                                             std::optional<std::string> iconName = {});

  int GetId() const override { return id; }
  ItemDef::Kind GetKind() const override { return kind; }
  std::string GetName() const override { return itemName; }
  std::string GetInfo() const override { return itemInfo; }
  ItemDef::Rarity GetRarity() const override { return rarity; }
  int GetStackMax() const override { return stackMax; }
  std::string GetIconName() const override { return iconName; }
  int GetSalePrice() const override { return salePrice; }

  int id;
  ItemDef::Kind kind;
  std::string itemName;
  std::string itemInfo;
  ItemDef::Rarity rarity;
  int stackMax;
  int salePrice;
  std::string iconName;
  bool notForSale;
};

// What sets and lottery items share: they open into other items and are never sold.
template <class Row, ItemDef::Kind kKind>
class ItemContainerData : public ItemStaticBase {
 public:
  explicit ItemContainerData(Row row) : mstData(std::move(row)) {}

  int GetId() const override { return mstData.id; }
  ItemDef::Kind GetKind() const override { return kKind; }
  std::string GetName() const override { return mstData.name; }
  std::string GetInfo() const override { return mstData.flavorText; }
  ItemDef::Rarity GetRarity() const override { return static_cast<ItemDef::Rarity>(mstData.rarity); }
  int GetStackMax() const override { return ItemDef::kUnlimitedStack; }
  std::string GetIconName() const override { return ItemDef::kIconFolder + mstData.iconName; }
  int GetSalePrice() const override { return 0; }

  Row mstData;
};

// A set that opens into up to eleven items.
class ItemPresetData final : public ItemContainerData<MstItemPreset, ItemDef::Kind::PRESET> {
 public:
  // A Hidden entry carries no bonus mark in the shop.
  MEMBER_ENUM(DispType, Invalid, Hidden);
  struct Item {
    int itemId = 0;
    int num = 0;
    DispType dispType = DispType::Invalid;

    bool operator==(const Item&) const = default;
  };

  explicit ItemPresetData(const MstItemPreset& mst);

  std::vector<Item> SetItemList() const { return setItemList_; }

 private:
  std::vector<Item> setItemList_;
};

// An item that opens into one entry of its line-up.
class ItemLotteryData final : public ItemContainerData<MstItemLottery, ItemDef::Kind::LOTTERY_ITEM> {
 public:
  ItemLotteryData(const MstItemLottery& mstLottery, std::vector<MstItemLotteryLineup> mstLineupList)
      : ItemContainerData(mstLottery), lineupList(std::move(mstLineupList)) {}

  std::vector<MstItemLotteryLineup> lineupList;
};
