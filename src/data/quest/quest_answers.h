// What the quest manager keeps of the server's answers to a start, an end and a restart check.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/date_time.h"
#include "net/protocol/quest.h"

struct QuestStartData {
  std::int64_t hash_id = 0;  // The battle's session id.
  std::vector<Protocol::DrewItem> drew_items;
  std::vector<int> waveEnemiesIdList;
  DateTime startTime;
};

struct QuestDropData {
  MEMBER_ENUM(DropType, Invalid, Enemy, Term, PhotoMine, PhotoHelper);

  explicit QuestDropData(const Protocol::DrewItem& item)
      : EnemyId(item.enemy_id),
        ItemId(item.item_id),
        ItemNum(item.item_num),
        PhotoBonusNum(item.photobonus_num),
        CampaignBonusNum(item.campaignbonus_num),
        Type(static_cast<DropType>(item.drop_type)) {}

  int EnemyId;
  int ItemId;
  int ItemNum;
  int PhotoBonusNum;
  int CampaignBonusNum;
  DropType Type;
};

struct QuestEndData {
  int QuestResult = 0;
  std::vector<Protocol::Quest> Quests;
  bool IsCharaScenario = false;  // A character's story advanced.
  std::vector<QuestDropData> DropItemDataList;
  bool MovePresentBox = false;  // Some drops went to the present box.
  std::vector<Protocol::KizunaBonus> KizunaBonus;
};

struct QuestRestartData {
  int error_type = 0;
  int questing = 0;
};
