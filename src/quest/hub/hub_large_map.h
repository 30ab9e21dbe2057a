// The hub's answer to a tap on a point of a large event's map: the map's quest list, its release conditions, or the
// key item that opens it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "quest/hub/quest_hub_state.h"

namespace quest_hub {

// What a tap on a map's point leads to, from the map's lock record.
enum class LargeMapTap { kQuestList, kUseKey, kConditions };
// `playable`: the map holds a playable quest; `conditionsMet`: every release condition of the map is met.
LargeMapTap LargeMapTapOf(bool playable, bool lockedByTime, bool lockedByItem, bool conditionsMet);

// The key window's messages: how many of the key the player lacks, with the owned count in red, and the question
// before spending the key.
std::string KeyShortageMessage(std::string_view name, int owned, int need);
std::string KeyUseMessage(std::string_view name, int need);

// The tapped point's name is its map's id. Ignored while the map is dragged or a panel change plays.
void OnClickButtonPointSelectLargeEvent(QuestHubState& state, Node& point);

}  // namespace quest_hub
