// CharaPackData: a character as every screen and the battle pass it around, with what its next growth steps cost.
#pragma once

#include <optional>
#include <vector>

#include "data/chara/chara_cloth_static.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/chara_static_data.h"
#include "data/item/item_data.h"
#include "data/server_mst/data_manager_server_mst.h"

struct GrowItemData {
  ItemData item;
  int needGold = 0;
};

struct GrowItemList {
  std::vector<ItemData> itemList;
  int needGold = 0;
};

class CharaPackData {
 public:
  CharaPackData() = default;
  explicit CharaPackData(Shared<CharaDynamicData> dynamicData);

  static Shared<CharaPackData> MakeInvalid() { return MakeShared<CharaPackData>(); }
  // The character as newly obtained.
  static Shared<CharaPackData> MakeInitial(int charaId);
  // A slightly raised character, for display.
  static Shared<CharaPackData> MakeDummy(int charaId);
  // The level cap; 0 for an unknown character or rank.
  static int CalcLimitLevel(int charaId, int levelRank, int lvLimId);

  bool IsInvalid() const { return id == CharaDef::INVALID_CHARA_ID; }
  int equipClothImageId() const;
  bool equipLongSkirt() const;
  CharaClothStatic::PlayMotionType equipPlayMotion() const;
  bool IsHaveSpAbility() const;
  bool IsEnableSpAbility() const;

  // Growth, defined in chara_growth.cpp. A cost is absent when there is no next step.
  std::optional<GrowItemData> GetNextItemByRankup() const;
  std::optional<GrowItemData> GetNextItemByReleasePhotoFrame() const;
  std::optional<GrowItemList> GetNextItemByArtsUp() const;
  // The experience items in the order of their use: own attribute, neutral, others.
  std::vector<DataManagerServerMst::CharaLevelItem> LevelItemUseOrderList() const;
  // The item ids, one per unit, to feed for the next level; absent when the owned items and coins fall short.
  std::optional<std::vector<int>> CalcEatLevelItem() const;

  // Whether the player owns what a step of that kind takes.
  bool EnhanceInfoLv() const;
  bool EnhanceInfoPromote() const;
  bool EnhanceInfoRank() const;
  bool EnhanceInfoMiracle() const;
  bool EnhanceInfoPhotoPocket() const;
  bool CanBeEnhancedPhotoPocket() const;
  bool EnhanceInfoLizunaLimit() const;

  // The open promotion stage in progress, or null.
  const CharaPromotePreset* CurrentPromoteStage() const;

  int id = CharaDef::INVALID_CHARA_ID;
  // Both are empty in the invalid pack, and staticData also for an unknown character.
  Shared<CharaDynamicData> dynamicData;
  Shared<CharaStaticData> staticData;
};
