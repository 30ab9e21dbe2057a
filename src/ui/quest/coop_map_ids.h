// The seven maps of a co-op event's chapter: six colour maps, then the bonus map that opens while they are all clear.
// Both the event's panel and the quest hub, which shifts its list beside a colour map's side panels, read them.
#pragma once

#include <map>
#include <vector>

#include "engine/base/enums.h"

NAMED_ENUM(CoopAttributeType, RED, GREEN, BLUE, PINK, LIME, AQUA, BONUS);

namespace CoopMapIds {

inline constexpr int kColourMaps = 6;

// The chapter's playable maps, ascending, RED first and BONUS seventh; a chapter of fewer maps fills fewer entries.
std::map<CoopAttributeType, int> Pairs(const std::vector<int>& playableMapIds);
// Those of the chapter as the player's progress has them.
std::map<CoopAttributeType, int> PairsOfChapter(int chapterId);
bool IsBonus(const std::map<CoopAttributeType, int>& pairs, int mapId);

}  // namespace CoopMapIds
