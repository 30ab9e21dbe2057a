// QuestUIMapInfo: how one map of a large event is locked (by its opening time or by a key item, and which) and the
// pick-up reward it offers, as the large event's map and the hub's touch on its points read them.
#pragma once

#include <optional>

#include "data/item/item_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/date_time.h"

struct EventData;

struct QuestUIMapInfo {
  // The map must be in the quest tables.
  static QuestUIMapInfo GetQuestUIMapInfo(int mapId, DateTime now, int eventId);
  // The same on the given tables, progress and event (which may be missing).
  static QuestUIMapInfo GetQuestUIMapInfo(const QuestStaticMap& map, const QuestDynamicData& progress, DateTime now,
                                          const EventData* event);

  int mapId = 0;
  bool isLockByTime = false;
  // Only while it is locked by time.
  std::optional<DateTime> openTime;
  bool isLockByItem = false;
  ItemData openItemData;
  bool isPaidOpenItem = false;
  ItemData pickupRewardItem;
  bool isGetPickupRewardItem = false;
};
