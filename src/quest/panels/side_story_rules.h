// SideStoryRules: which tiles of the side story's chapter are open, what a locked one says, and where its arrows lead,
// from the quest tables and the player's progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/quest/quest_static_data.h"

namespace SideStoryRules {

// The first tiles, in the order of the map ids, are the open ones: as many as the chapter has playable maps.
bool IsTileOpen(int tile, const std::vector<int>& playable);

// "The release quest's group title, its name, 通關": the quest that the first quest of the map's first group names as
// the one to clear. A map without it says that there is nothing to tell.
std::string LockTextOf(const QuestStaticMap& map, const QuestStaticData& quests);

// The chapter one step to the left (-1) or right (+1) when it has a playable map, else the same chapter.
int StepChapter(int chapterId, int step, const std::function<bool(int)>& hasPlayableMap);

// The entry of the background's colour table for the chapter.
const char* TintOf(int chapterId);

}  // namespace SideStoryRules
