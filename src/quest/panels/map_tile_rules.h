// MapTileRules: what the story lines' panels tell of a map from its quests, shared by the main story's points and the
// tiles and cards of the side and other stories.
#pragma once

#include <string>
#include <vector>

#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"

namespace MapTileRules {

// Two tiles or cards a row.
inline constexpr int kColumns = 2;

// What the player's progress says of the quests of some groups. A quest without a progress record counts only in
// `total`.
struct QuestCounts {
  int total = 0;
  int fresh = 0;
  int complete = 0;

  bool HasNew() const { return fresh > 0; }
  bool AllComplete() const { return complete == total; }
};

QuestCounts CountQuests(const std::vector<Shared<QuestStaticQuestGroup>>& groups, const QuestDynamicData& progress);

// The rows of a grid of two a row for that many maps: one more than the full rows, so an even count ends on an empty
// row.
int GridRows(int mapCount);

// Copies, so that the master tables keep their order for everyone else.
std::vector<Shared<QuestStaticMap>> MapsById(const QuestStaticChapter& chapter);
std::vector<Shared<QuestStaticQuestGroup>> GroupsById(const QuestStaticMap& map);

// The title line of a tile: the story of its first group, and the group's title with a blank after it.
struct TileTitle {
  std::string name;
  std::string number;
};
TileTitle TitleOf(const QuestStaticMap& map);

// The highest playable map of a chapter, or 0.
int LastPlayableMapId(const std::vector<int>& playable);

}  // namespace MapTileRules
