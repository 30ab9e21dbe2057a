/*
 * Works out the side story panel's answers from its arguments alone and keeps no state between
 * calls. Progress comes in as a list of playable maps or a predicate, which leaves these functions
 * free of the data managers.
 */
#include "quest/panels/side_story_rules.h"

#include <fmt/format.h>

#include "quest/panels/map_tile_rules.h"

namespace SideStoryRules {

// With three playable maps, tiles 0 to 2 are open and tile 3 is locked.
bool IsTileOpen(int tile, const std::vector<int>& playable) { return tile >= 0 && tile < Count(playable); }

std::string LockTextOf(const QuestStaticMap& map, const QuestStaticData& quests) {
  const std::vector<Shared<QuestStaticQuestGroup>> groups = MapTileRules::GroupsById(map);
  if (groups.empty() || groups.front()->questOneList.empty()) return "沒有關卡資訊";
  // Sorts a copy, so the quest table keeps its own order.
  std::vector<Shared<QuestStaticQuestOne>> ones = groups.front()->questOneList;
  SortBy(ones, [](const Shared<QuestStaticQuestOne>& one) { return one->questId; });
  const Shared<QuestStaticQuestOne> release = ValueOr(quests.oneDataMap, ones.front()->relQuestId);
  const Shared<QuestStaticQuestGroup> group =
      release ? ValueOr(quests.groupDataMap, release->questGroupId) : Shared<QuestStaticQuestGroup>();
  // Covers a missing release quest too, since group is then left empty; release can therefore be
  // read below.
  if (!group) return "沒有關卡資訊";
  return fmt::format("{} {} 通關", group->titleName, release->questName);
}

int StepChapter(int chapterId, int step, const std::function<bool(int)>& hasPlayableMap) {
  const int next = chapterId + step;
  // From chapter 5 a step of 1 gives 6 if that has a playable map, else 5 again.
  return step != 0 && hasPlayableMap(next) ? next : chapterId;
}

const char* TintOf(int chapterId) { return chapterId % 2 != 0 ? "OddNum" : "EvenNum"; }

}  // namespace SideStoryRules
