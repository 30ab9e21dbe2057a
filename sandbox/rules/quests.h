// Which quests a player may play: exactly those that have a progress record.
#pragma once

#include "data/mst/mst_quest.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// Null for a quest that is not open.
Quest* FindProgress(Call& call, int questId);
bool IsCleared(Call& call, int questId);

// A friend's story: the last digit of the group's id is its episode, 0 for any other group.
int EpisodeOfGroup(const MstQuestQuestgroupData& group);
// A friend's first episode is open to all. A later one needs her, her bond at the episode's level (the fourth her
// miracle at level 5) and every quest of the episode before.
bool IsEpisodeOpen(Call& call, const MstQuestQuestgroupData& group);

// Opens the quests whose conditions are met, and starts the daily counts anew on a new day.
void UpdateQuests(Call& call);

// A map's key quest is the first of its quests that a key item opens; until the player has spent the keys on it, every
// quest of the map stays shut. Null for a map without one.
const MstQuestQuestoneData* KeyQuestOfMap(Call& call, int mapId);
bool IsShutByKey(Call& call, const MstQuestQuestoneData& quest);

// Whether today's clears have reached the quest's own limit, or its group's for all of its quests together.
bool IsDailyLimitSpent(Call& call, const MstQuestQuestoneData& quest);

// Counts a win with the missions in `evalBits`, gives a first clear's rewards and opens what follows. A reward that
// would overfill its stack goes to the present box; true when one did.
bool RecordClear(Call& call, int questId, int evalBits);
// The clear of a play: as RecordClear, and when the quest's missions, cleared over one or more wins, have just become
// all of them, the items of its completion row, once.
bool RecordPlayedClear(Call& call, int questId, int evalBits);

}  // namespace sandbox
