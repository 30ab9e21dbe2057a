// CharaStoryRules: the shape of the character story's grid of three icons a row, and which of the character maps the
// player may play.
#pragma once

#include <functional>
#include <vector>

#include "data/quest/quest_static_data.h"

namespace CharaStoryRules {

inline constexpr int kColumns = 3;

// The owned characters are filled up with empty slots to whole rows.
int FilledCount(int owned);
// The rows for the filled-up owned characters and the not-owned ones after them, with one empty row at the end.
int GridRows(int filledOwned, int notOwned);

// The maps, in the order of the table, whose character is shown (`shown`: owned, or displayable though not owned) and
// which are playable.
std::vector<Shared<QuestStaticMap>> PlayableMaps(const std::vector<Shared<QuestStaticMap>>& maps,
                                                 const std::vector<int>& playable,
                                                 const std::function<bool(int charaId)>& shown);

// The story map of a friend: the first in the order of the table that is hers; none for a friend without a story.
Shared<QuestStaticMap> StoryMapOf(const std::vector<Shared<QuestStaticMap>>& maps, int charaId);

}  // namespace CharaStoryRules
