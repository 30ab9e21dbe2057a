// CharaStaticData: the master side of a character, shared by all its packs; it is also the character's item record.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_promote.h"
#include "data/chara/chara_static_ability.h"
#include "data/chara/chara_static_action.h"
#include "data/chara/chara_static_base.h"
#include "data/item/item_data.h"

struct CharaOrderCard {
  CharaDef::OrderCardType type{};
  int param = 0;
};

class CharaStaticData final : public ItemStaticBase {
 public:
  static constexpr int MaxArtsLevelLimit = 5;

  static std::string IconNameOfModel(int modelId);
  static std::string MiniIconNameOfModel(int modelId);

  int GetId() const override { return baseData.id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::CHARA; }
  std::string GetName() const override { return baseData.name; }
  std::string GetInfo() const override { return baseData.flavorText; }
  ItemDef::Rarity GetRarity() const override { return ItemDef::Rarity::STAR4; }
  int GetStackMax() const override { return kStackMax; }
  std::string GetIconName() const override { return IconNameOfModel(baseData.assetId); }
  int GetSalePrice() const override { return 0; }

  std::string GetMiniIconName() const { return MiniIconNameOfModel(baseData.assetId); }
  std::string cueSheetName() const;
  std::optional<ItemInput> GetKizunaLevelBonusItem(int level) const;

  CharaStaticBase baseData;
  // Each of these is empty when its asset is missing, the one entry of abilityData too.
  Shared<CharaStaticAction> artsData;
  Shared<CharaStaticAction> normalAttackData;
  Shared<CharaStaticAction> specialAttackData;
  Shared<CharaStaticWaitSkill> waitActionData;
  std::vector<Shared<CharaStaticAbility>> abilityData;
  Shared<CharaStaticAbility> spAbilityData;

  std::vector<CharaOrderCard> orderCardList;
  std::vector<CharaPromotePreset> promoteList;  // Stage k at position k, those not open yet included.
  int maxPromoteNum = 0;                        // The number of open stages.
  std::map<int, ItemInput> kizunaLevelBonusItemList;

 private:
  static constexpr int kStackMax = 99999;
};
