// An enemy with its parts and attacks resolved, and an enemy as a wave places it.
#pragma once

#include <string>
#include <vector>

#include "data/battle/enemy_static_base.h"
#include "data/chara/chara_static_action.h"
#include "data/item/item_static_base.h"

struct EnemyAttackData {
  struct Param {
    int point = 0;
    Shared<CharaStaticAction> param;  // Empty when its asset is missing.
    // The numbers of the parts that must be destroyed, or alive.
    std::vector<int> death;
    std::vector<int> alive;
  };

  CharaDef::EnemyActionPattern actionPattern{};
  std::vector<Param> attackList;
};

class EnemyStaticData final : public ItemStaticBase {
 public:
  int GetId() const override { return baseData->id; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::CHARA; }
  std::string GetName() const override { return baseData->charaName; }
  std::string GetInfo() const override { return {}; }
  ItemDef::Rarity GetRarity() const override { return ItemDef::Rarity::INVALID; }
  int GetStackMax() const override { return 0; }
  std::string GetIconName() const override { return {}; }
  int GetSalePrice() const override { return 0; }

  Shared<EnemyStaticBase> baseData;
  std::vector<Shared<EnemyStaticBase>> partsData;  // Part n at position n - 1.
  Shared<CharaStaticAction> artsData;
  EnemyAttackData normalAttackData;
};

struct EnemyDynamicData {
  int id = 0;
  int level = 0;
  int hpratio = 0;  // The HP ratio at which it escapes.
};
