// Builds the tree of quests from the master tables, in time linear in their rows.
#pragma once

#include "data/mst/mst_type.h"
#include "data/quest/data_manager_quest.h"

// Of two rows with one id, the first counts. The drop periods that it notes are those active now.
QuestStaticData BuildQuestTree(const MstManager& mst, const DataManagerQuest::EnemyMap& enemyMap,
                               const std::vector<PhotoDropItemData>& photoDrops);
