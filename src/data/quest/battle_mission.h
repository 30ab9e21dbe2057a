// BattleMissionPack: the three extra goals of a quest, and which of them the player has achieved.
#pragma once

#include <string>
#include <vector>

#include "data/item/item_data.h"

NAMED_ENUM(BattleMissionType, INVALID, CLEAR_DEAD_NUM, TURN_NUM, CHAIN_NUM, CHAIN_ACTION_NUM, CHAIN_TRY_NUM,
           CHAIN_BEAT_NUM, CHARA_LIMITED, HP_RATIO, STATUS_ERROR, OKAWARI, ARTS);

struct BattleMissionOneStatic {
  BattleMissionType type = BattleMissionType::INVALID;
  int value0 = 0;
  std::string text;
};

struct BattleMissionStatic {
  std::vector<BattleMissionOneStatic> mission;
  ItemData completeBonus;
  int kizunaFriendsId = 0;
  int kizunaRatio = 0;
};

struct BattleMissionPack {
  static constexpr int ARRAY_SIZE = 3;

  int quest_one_id = 0;
  BattleMissionStatic staticData;
  std::vector<bool> clearFlag;
};
