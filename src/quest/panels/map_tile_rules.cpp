/*
 * Works out counts, grid rows, ordered copies and titles from quest data, keeping no state between
 * calls. TitleOf goes through GroupsById first, so a title comes from the lowest group id whatever
 * the table's order.
 */
#include "quest/panels/map_tile_rules.h"

namespace MapTileRules {

// A map without quests leaves every count at 0, which AllComplete reads as complete because 0
// equals 0.
QuestCounts CountQuests(const std::vector<Shared<QuestStaticQuestGroup>>& groups, const QuestDynamicData& progress) {
  QuestCounts counts;
  for (const auto& group : groups) {
    for (const auto& quest : group->questOneList) {
      ++counts.total;
      const Shared<QuestDynamicQuestOne> record = progress.Find(quest->questId);
      if (!record) continue;
      if (record->status() == QuestOneStatus::NEW) ++counts.fresh;
      if (record->status() == QuestOneStatus::COMPLETE) ++counts.complete;
    }
  }
  return counts;
}

// A negative count is taken as 0. No maps give 1 row, 3 give 2, and 4 give 3.
int GridRows(int mapCount) { return std::max(mapCount, 0) / kColumns + 1; }

std::vector<Shared<QuestStaticMap>> MapsById(const QuestStaticChapter& chapter) {
  std::vector<Shared<QuestStaticMap>> maps = chapter.mapDataList;
  SortBy(maps, [](const Shared<QuestStaticMap>& map) { return map->mapId; });
  return maps;
}

std::vector<Shared<QuestStaticQuestGroup>> GroupsById(const QuestStaticMap& map) {
  std::vector<Shared<QuestStaticQuestGroup>> groups = map.questGroupList;
  SortBy(groups, [](const Shared<QuestStaticQuestGroup>& group) { return group->questGroupId; });
  return groups;
}

TileTitle TitleOf(const QuestStaticMap& map) {
  const std::vector<Shared<QuestStaticQuestGroup>> groups = GroupsById(map);
  if (groups.empty()) return {};
  return {.name = groups.front()->storyName, .number = groups.front()->titleName + " "};
}

// Takes the last entry without comparing, so the list must come in ascending order.
int LastPlayableMapId(const std::vector<int>& playable) { return playable.empty() ? 0 : playable.back(); }

}  // namespace MapTileRules
