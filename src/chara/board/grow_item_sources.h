// The rules of the growth screen's item windows: which quests and shops are offered as a source of an item, and in
// which order.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/enums.h"

namespace GrowItemSources {

NAMED_ENUM(ListKind, Quest, Shop);

// One row of a source list: a quest id or a shop id.
struct ListBarKind {
  ListKind kind = ListKind::Quest;
  int id = 0;
  bool operator==(const ListBarKind&) const = default;
};

struct QuestSource {
  int questId = 0;
  // The player has a progress record of it.
  bool recorded = false;
};

struct ShopSource {
  int shopId = 0;
  // The item's goods entry has a limit that the player's exchanges have reached.
  bool soldOut = false;
};

// Quests with a record by id, shops still exchanging in their order, quests without a record by id, sold-out shops.
std::vector<ListBarKind> OrderSources(std::vector<QuestSource> quests, const std::vector<ShopSource>& shops);

struct EventPeriod {
  DateTime startDatetime;
  DateTime endDatetime;
};
// An event quest is offered only while its event runs, since a tap leads to it at once; without an event, never.
bool IsEventQuestOffered(const std::optional<EventPeriod>& event, DateTime now);

}  // namespace GrowItemSources
