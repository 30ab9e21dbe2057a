// EnemyLoader: puts enemies together from their parameter assets.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/battle/enemy_data.h"

// The enemies of one loader share the actions that they have in common.
class EnemyLoader {
 public:
  // The ids of the enemies in these loaded bundles.
  static std::vector<int> FindEnemyIds(const std::vector<std::string>& bundleNames);
  // Each digit from 1 to 9 in the text is a part number.
  static std::vector<int> GetPartsList(std::string_view text);

  // Empty when the enemy's base asset is missing.
  Shared<EnemyStaticData> Load(int enemyId);

 private:
  Shared<CharaStaticAction> Action(const std::string& name);

  std::unordered_map<std::string, Shared<CharaStaticAction>> actions_;
};
