// QuestWaveBuilder: joins the wave, enemy and draw tables into each quest's waves, attributes and enemy drops.
#pragma once

#include <unordered_map>

#include "data/mst/mst_index.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"

class QuestWaveBuilder {
 public:
  // Keeps a reference to enemyMap, which must outlive the builder and is read only during Build.
  QuestWaveBuilder(const MstManager& mst, const DataManagerQuest::EnemyMap& enemyMap);

  // Fills in waveData, ennemyAttrMask and EnemyDropItemList.
  void Build(QuestStaticQuestOne& quest) const;
  // The rows as they stand, including the blank entries that NoteDrops leaves out.
  const MstRows<MstQuestDrawItemData>& DrawItems(int drawId) const { return draws_[drawId]; }

 private:
  // One place in an enemy set. The kind of wave decides whether enemyId is looked up in enemies_
  // or in opponents_.
  struct Slot {
    int enemyId;
    int hpratio;
  };

  std::vector<Slot> SlotsOf(int enemiesId) const;
  std::vector<QuestStaticWave::EnemyData> Enemies(QuestStaticQuestOne& quest, int enemiesId) const;
  Shared<ScenarioParty> OpposingParty(QuestStaticQuestOne& quest, int enemiesId) const;
  void NoteDrops(QuestStaticQuestOne& quest, int drawId) const;

  const DataManagerQuest::EnemyMap& enemyMap_;
  RowGroups<MstRow<MstQuestWaveData>> waves_;
  RowGroups<MstRow<MstQuestDrawItemData>> draws_;
  // Shared by both kinds of wave: enemiesId and vsFriendsSetId are both keys of this table.
  std::unordered_map<int, MstRow<MstQuestEnemiesData>> enemySets_;
  std::unordered_map<int, MstRow<MstQuestEnemyData>> enemies_;
  std::unordered_map<int, MstRow<MstQuestEnemyfriendsData>> opponents_;
};
