// CharaClothStatic: a costume of one character, as an item.
#pragma once

#include <string>

#include "data/item/item_static_base.h"

namespace ORVFW::Mst {
struct MstCharaClothesData;
}

class CharaClothStatic final : public ItemStaticBase {
 public:
  MEMBER_ENUM(PlayMotionType, Default, HandsNotUse);

  CharaClothStatic(const ORVFW::Mst::MstCharaClothesData& row, int charaId);

  static std::string GetDefaultClothPath(int /*charaId*/) {
    return "Texture2D/Icon_Dressup_Bg/icon_dressup_bg_default";
  }

  int GetId() const override { return Id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::CLOTHES; }
  std::string GetName() const override { return Name; }
  std::string GetInfo() const override { return FlavorText; }
  ItemDef::Rarity GetRarity() const override { return Rarity; }
  int GetStackMax() const override { return ItemDef::kUnlimitedStack; }
  std::string GetIconName() const override { return "Texture2D/Icon_Item/" + icon_name; }
  int GetSalePrice() const override { return 0; }

  std::string displayTexturePath() const;

  int Id;
  int CharaId;  // 0 when no character has its preset.
  int GetRank;  // The rank that grants it.
  int SortNum;
  ItemDef::Rarity Rarity;
  std::string Name;
  std::string FlavorText;
  int ImageId;
  std::string icon_name;
  std::string displayBgTexturePath;
  // Owning the costume gives these, worn or not.
  int HpBonus;
  int AtkBonus;
  int DefBonus;
  bool LongSkirt;
  PlayMotionType PlayMotion;
  int replaceItemNum;
};
