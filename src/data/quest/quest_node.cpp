/*
 * Finds the bonus drops in force for a node by asking its own list first and then climbing towards
 * the root.
 */
#include "data/quest/quest_node.h"

#include "core/time/time_manager.h"
#include "engine/base/collections.h"

template <class Entry>
std::vector<Entry> QuestNode::NearestActive(std::vector<Entry> QuestDrops::* list) const {
  const DateTime now = TimeManager::Now();
  auto active =
      Where(drops_.*list, [now](const Entry& entry) { return entry.StartDateTime <= now && now < entry.EndDateTime; });
  const auto parent = parent_.lock();
  // One active entry here hides all those above, as lists are not combined. Without a living
  // parent the result stays empty.
  return active.empty() && parent ? parent->NearestActive(list) : active;
}

std::vector<DrawItemData> QuestNode::DrawItemIdList() const { return NearestActive(&QuestDrops::draws); }

std::vector<PhotoDropItemData> QuestNode::PhotoDropItemList() const { return NearestActive(&QuestDrops::photoDrops); }
