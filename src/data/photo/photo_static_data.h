// The master side of a photo: its row, its rarity's level caps and its abilities.
#pragma once

#include <string>

#include "data/item/item_static_base.h"
#include "engine/base/shared.h"

struct CharaStaticAbility;
namespace ORVFW::Mst {
struct MstPhotoData;
struct MstPhotoRarityData;
}  // namespace ORVFW::Mst

namespace PhotoDef {
NAMED_ENUM(Type, INVALID, PARAMETER, ABILITY, OTHER);
// Photos that exist to be fed to others, for experience or for a limit break.
NAMED_ENUM(ExpPhotoType, Invalid, Experience, LevelLimitOver);
NAMED_ENUM(AlbumCategory, Invalid, OverOnceHave);
}  // namespace PhotoDef

struct PhotoStaticBase {
  static constexpr int MAX_LEVEL_RANK = 4;

  PhotoStaticBase() = default;
  explicit PhotoStaticBase(const ORVFW::Mst::MstPhotoData& mst);

  bool isForbiddenGrowBase() const { return type == PhotoDef::Type::OTHER; }
  bool isForbiddenEquip() const { return type == PhotoDef::Type::OTHER; }

  int id = 0;
  std::string photoName;
  std::string Reading;
  std::string illustrator;
  std::string flavorText;
  std::string flavorTextAfter;  // Shown with the changed image.
  ItemDef::Rarity rarity{};
  int levelTableId = 0;
  bool imageChangeFlg = false;
  PhotoDef::Type type{};
  bool kizunaPhotoFlg = false;
  bool forbiddenDiscardFlg = false;  // Neither sold nor fed.
  PhotoDef::ExpPhotoType expPhotoType{};
  bool isForbiddenUseLimitOverPhoto = false;
  PhotoDef::AlbumCategory albumCategory{};
  std::string InfoGetText;
  // Each parameter at level 1, at the level in its LvMiddleNum, and at the last level.
  int hpParamLv1 = 0;
  int hpParamLvMiddle = 0;
  int hpLvMiddleNum = 0;
  int hpParamLvMax = 0;
  int atkParamLv1 = 0;
  int atkParamLvMiddle = 0;
  int atkLvMiddleNum = 0;
  int atkParamLvMax = 0;
  int defParamLv1 = 0;
  int defParamLvMiddle = 0;
  int defLvMiddleNum = 0;
  int defParamLvMax = 0;
  bool AbilityEffectChange = false;
  DateTime StartDateTime;
  DateTime qrDispStartTime;
};

// One for each photo id, shared by all its copies.
struct PhotoStaticData final : ItemStaticBase {
  int GetId() const override { return baseData.id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::PHOTO; }
  std::string GetName() const override { return baseData.photoName; }
  std::string GetInfo() const override { return baseData.flavorText; }
  ItemDef::Rarity GetRarity() const override { return baseData.rarity; }
  int GetStackMax() const override { return 1; }
  std::string GetIconName() const override;
  int GetSalePrice() const override;

  std::string GetMiniIconName() const { return GetIconName(); }
  std::string GetCardImageName() const;
  std::string GetQrImageName() const;
  // The level cap at a limit rank.
  int getLimitLevel(int levelRank) const;

  PhotoStaticBase baseData;
  Shared<const ORVFW::Mst::MstPhotoRarityData> rarityData;
  // Either may be empty. The second applies at the top limit rank.
  Shared<CharaStaticAbility> abilityData;
  Shared<CharaStaticAbility> abilityDataMax;
};
