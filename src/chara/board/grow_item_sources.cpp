#include "chara/board/grow_item_sources.h"

#include "engine/base/collections.h"

namespace GrowItemSources {

std::vector<ListBarKind> OrderSources(std::vector<QuestSource> quests, const std::vector<ShopSource>& shops) {
  SortBy(quests, [](const QuestSource& quest) { return quest.questId; });
  std::vector<ListBarKind> first;
  std::vector<ListBarKind> second;
  for (const QuestSource& quest : quests) {
    (quest.recorded ? first : second).push_back({ListKind::Quest, quest.questId});
  }
  std::vector<ListBarKind> soldOut;
  for (const ShopSource& shop : shops) (shop.soldOut ? soldOut : first).push_back({ListKind::Shop, shop.shopId});
  Append(first, second);
  Append(first, soldOut);
  return first;
}

bool IsEventQuestOffered(const std::optional<EventPeriod>& event, DateTime now) {
  return event && event->startDatetime <= now && now <= event->endDatetime;
}

}  // namespace GrowItemSources
