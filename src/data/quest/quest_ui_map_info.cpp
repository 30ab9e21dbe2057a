/*
 * Merges a map's static data, the player's progress and the given event into one record of its
 * locks and reward. The overload taking ids only looks up these inputs; the other does the work
 * and leaves the defaults where a part does not apply.
 */
#include "data/quest/quest_ui_map_info.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/data_manager_quest.h"

QuestUIMapInfo QuestUIMapInfo::GetQuestUIMapInfo(int mapId, DateTime now, int eventId) {
  const DataManagerQuest& quests = DataManager::DmQuest();
  const auto event = DataManager::DmEvent().GetEventData(eventId);
  return GetQuestUIMapInfo(*quests.QuestStaticData->mapDataMap.at(mapId), *quests.QuestDynamicData, now,
                           event ? &*event : nullptr);
}

QuestUIMapInfo QuestUIMapInfo::GetQuestUIMapInfo(const QuestStaticMap& map, const QuestDynamicData& progress,
                                                 DateTime now, const EventData* event) {
  QuestUIMapInfo info{.mapId = map.mapId};
  const QuestStaticMap::LargeEventUIData quests = map.largeEventUIData();
  if (const auto& keyQuest = quests.openItemInfoOneData) {
    const ItemInput key = *keyQuest->OpenKeyItem;
    info.isLockByItem = true;
    info.openItemData = ItemData(key.itemId, key.num);
    info.isPaidOpenItem = event && event->openKeyPaidItemID == key.itemId;
    // Without a progress record the lock set above stays, so a key quest that the player has never
    // touched counts as locked.
    if (const auto record = progress.Find(keyQuest->questId)) info.isLockByItem = !record->openFlagByItem;
  }
  if (const auto& rewardQuest = quests.pickupRewardOneData) {
    // The reward quest must list at least one item, as front() needs a first entry.
    const QuestStaticQuestOne::RewardItem& reward = rewardQuest->RewardItemList.front();
    info.pickupRewardItem = ItemData(reward.itemId, reward.num);
    const auto record = progress.Find(rewardQuest->questId);
    info.isGetPickupRewardItem = record && record->clearNum > 0;
  }
  if (map.StartDateTime > now) {
    info.isLockByTime = true;
    info.openTime = map.StartDateTime;
  }
  return info;
}
