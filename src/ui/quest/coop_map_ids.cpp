/*
 * Turns a chapter's list of playable map ids into a map keyed by attribute, purely by position in
 * the list.
 */
#include "ui/quest/coop_map_ids.h"

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/collections.h"

namespace CoopMapIds {

std::map<CoopAttributeType, int> Pairs(const std::vector<int>& playableMapIds) {
  std::map<CoopAttributeType, int> pairs;
  // Stops at the shorter of the two: ids {11, 12} fill RED and GREEN only, so IsBonus is then
  // false for any id.
  for (int index = 0; index <= static_cast<int>(CoopAttributeType::BONUS) && index < Count(playableMapIds); ++index) {
    pairs[static_cast<CoopAttributeType>(index)] = playableMapIds.at(index);
  }
  return pairs;
}

std::map<CoopAttributeType, int> PairsOfChapter(int chapterId) {
  return Pairs(DataManager::DmQuest().GetPlayableMapIdList(chapterId));
}

bool IsBonus(const std::map<CoopAttributeType, int>& pairs, int mapId) {
  const auto bonus = pairs.find(CoopAttributeType::BONUS);
  return bonus != pairs.end() && bonus->second == mapId;
}

}  // namespace CoopMapIds
