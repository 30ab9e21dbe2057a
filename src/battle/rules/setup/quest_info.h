// QuestInfo: the battle's view of its quest, with one WavePackData per wave: its music, enemies, drops and texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/battle/deck_info.h"
#include "data/battle/enemy_data.h"
#include "data/item/item_data.h"
#include "data/quest/battle_mission.h"
#include "data/quest/quest_one_pack_data.h"
#include "net/protocol/quest.h"

namespace battle {

using DrewItem = ORVFW::HttpRequest::Protocol::DrewItem;

struct WavePackData {
  std::string bgmName;
  std::vector<EnemyDynamicData> enemyList;
  // The opposing party of a friends battle.
  std::optional<DeckInfo> vsFriends;
  // By enemy, at its position in `enemyList`; the quest skip's form holds the summed drops instead.
  std::vector<std::optional<ItemData>> dropItemList;
  // Names the wave's texts.
  int infoId = 0;
};

struct QuestInfo {
  QuestInfo() = default;
  // Without enemy sets it plays the quest's waves 1, 2, 3 ... up to the first gap. Each drawn item goes to the first
  // enemy of its id that has none yet; without a list no enemy drops anything.
  QuestInfo(int questOneId, std::vector<int> waveEnemiesIdList,
            const std::optional<std::vector<DrewItem>>& dropItemList = std::nullopt);

  // The quest of a development battle, from assets that must be loaded: with `debugWaveId` 0 one wave against the
  // built-in party of characters, else the authored wave set of that id, whose every enemy drops the same item. A
  // missing wave set is reported and gives no waves.
  static QuestInfo MakeDebugQuestInfo(int questOneId, int debugWaveId);

  // One wave without enemies, whose drops are the drawn items summed by id.
  void MakeQuestSkipInfo(int questOneId, const std::vector<DrewItem>& dropItemList);

  std::vector<WavePackData> wavePackDataList;
  Shared<QuestOnePackData> staticOneData;
  Shared<BattleMissionPack> battleMissionPack;
};

// Which of the quest's waves plays at `position` for that enemy set: none when the quest has no waves.
const QuestStaticWave::WaveStatic* ChooseWave(const std::vector<QuestStaticWave::WaveStatic>& waves, int position,
                                              int enemiesId);

}  // namespace battle
