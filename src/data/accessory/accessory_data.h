// AccessoryData: the master side of an accessory, with the curve along which its parameters grow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/item/item_static_base.h"
#include "engine/base/shared.h"

namespace ORVFW::Mst {
struct MstAccessoryData;
}

// When an accessory's effects show on its wearer, and where.
NAMED_ENUM(AccessoryDispType, None, Always, Battle);
NAMED_ENUM(AccessoryDispPosition, Origin, Head, Body, RightHand, LeftHand, Camera);

struct AccessoryDispData {
  std::string Name;  // Of the effect; empty for an unused slot.
  AccessoryDispPosition Position = AccessoryDispPosition::Origin;
};

struct AccessoryLevelParam {
  // The names of the parameters above 0.
  std::vector<std::string> ParamCheck() const;
  bool operator==(const AccessoryLevelParam&) const = default;

  int Level = 0;
  int Hp = 0;
  int Atk = 0;
  int Def = 0;
  int Avoid = 0;
  int Beat = 0;
  int Action = 0;
  int Try = 0;
};

struct AccessoryRarityData {
  int Rarity = 0;
  std::string Name;
  int LevelLimit = 0;
  int SellPrice = 0;
};

struct AccessoryData {
  AccessoryData() = default;
  AccessoryData(const ORVFW::Mst::MstAccessoryData& mstAcc, AccessoryRarityData rarityData);

  std::string IconName() const;
  std::string IconPath() const { return "Texture2D/Icon_Accessory/" + IconName(); }
  AccessoryLevelParam GrowSimulate(int level) const;

  int ItemId = 0;
  AccessoryRarityData Rarity;
  std::string Name;
  std::string Reading;
  std::string FlavorText;
  AccessoryDispType DispType = AccessoryDispType::None;
  std::array<AccessoryDispData, 4> DispDataList;
  AccessoryLevelParam LevelParamMin;
  AccessoryLevelParam LevelParamMiddle;
  AccessoryLevelParam LevelParamMax;
  int LevelupNum = 0;  // The levels that it gives when fed to another; 0 for one that is worn.
};

// An accessory as an item.
struct AccessoryStaticData final : ItemStaticBase {
  explicit AccessoryStaticData(Shared<AccessoryData> accData) : Accessory(std::move(accData)) {}

  int GetId() const override { return Accessory->ItemId; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::ACCESSORY_ITEM; }
  std::string GetName() const override { return Accessory->Name; }
  std::string GetInfo() const override { return Accessory->FlavorText; }
  ItemDef::Rarity GetRarity() const override { return static_cast<ItemDef::Rarity>(Accessory->Rarity.Rarity); }
  int GetStackMax() const override { return ItemDef::kUnlimitedStack; }
  std::string GetIconName() const override { return Accessory->IconPath(); }
  int GetSalePrice() const override { return Accessory->Rarity.SellPrice; }

  Shared<AccessoryData> Accessory;
};
