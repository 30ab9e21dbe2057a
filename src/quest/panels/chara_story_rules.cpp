/*
 * Shapes a grid of three icons a row and picks maps out of the character table by plain filtering.
 */
#include "quest/panels/chara_story_rules.h"

namespace CharaStoryRules {

// Rounds up to a multiple of three: 4 owned give (4 + 2) / 3 * 3 = 6, and 0 or less gives 0.
int FilledCount(int owned) { return (std::max(owned, 0) + kColumns - 1) / kColumns * kColumns; }

// Needs filledOwned to be a multiple of three. For 6 and 4, 10 / 3 gives 3, plus 2 for the part
// row and the empty one: 5.
int GridRows(int filledOwned, int notOwned) {
  return (notOwned + filledOwned) / kColumns + (notOwned % kColumns != 0 ? 2 : 1);
}

std::vector<Shared<QuestStaticMap>> PlayableMaps(const std::vector<Shared<QuestStaticMap>>& maps,
                                                 const std::vector<int>& playable,
                                                 const std::function<bool(int charaId)>& shown) {
  return Where(maps, [&](const Shared<QuestStaticMap>& map) {
    return shown(map->questCharaId()) && Contains(playable, map->mapId);
  });
}

Shared<QuestStaticMap> StoryMapOf(const std::vector<Shared<QuestStaticMap>>& maps, int charaId) {
  return FirstWhere(maps, [charaId](const Shared<QuestStaticMap>& map) { return map->questCharaId() == charaId; });
}

}  // namespace CharaStoryRules
