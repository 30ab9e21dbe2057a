// The accessories of a player who has collected a thousand, held beside the photo lists' photos: twenty kinds of ★1 to
// ★4, a quarter of them grown, a fifth locked and one in ten bound to the friend.
#pragma once

#include <vector>

#include "data/data_manager.h"
#include "data/mst/mst_accessory.h"
#include "net/protocol/assets.h"

namespace owned_accessories {

inline constexpr int kAccessories = 1000;
inline constexpr int kKinds = 20;
inline constexpr int kFirstKind = 110001;
inline constexpr int kRarities = 4;
// Photo ids count from 1: the accessories' own ids start far above them.
inline constexpr std::int64_t kFirstId = 100'001;

inline std::vector<ORVFW::Mst::MstAccessoryRarityData> Rarities() {
  std::vector<ORVFW::Mst::MstAccessoryRarityData> rows;
  for (int rarity = 1; rarity <= kRarities; ++rarity) rows.push_back({rarity, "", 10 * rarity, 100 * rarity});
  return rows;
}

inline std::vector<ORVFW::Mst::MstAccessoryData> Kinds() {
  std::vector<ORVFW::Mst::MstAccessoryData> rows;
  for (int kind = 0; kind < kKinds; ++kind) {
    rows.push_back({.id = kFirstKind + kind,
                    .rarity = 1 + kind % kRarities,
                    .name = "飾品",
                    .hpParamLv1 = 5 + kind,
                    .atkParamLv1 = kind % 3,
                    .avoidParamLv1 = kind % 5,
                    .lvMiddleNum = 5,
                    .lvMaxNum = 10,
                    .dispType = 1 + kind % 2});
  }
  return rows;
}

// After the tables are built.
inline void Own(int owner) {
  std::vector<Protocol::Accessory> held;
  for (int k = 0; k < kAccessories; ++k) {
    held.push_back({.accessory_id = kFirstId + k,
                    .item_id = kFirstKind + k * 3 % kKinds,
                    .level = k % 4 == 0 ? 1 + k % 10 : 1,
                    .owner_id = k % 10 == 0 ? owner : 0,
                    .lock_flg = k % 5 == 0 ? 1 : 0});
  }
  DataManager::UpdateUserAssetByAssets({.update_accessory_list = held});
}

}  // namespace owned_accessories
