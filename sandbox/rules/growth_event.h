// The partner of a growth event: who may be picked, when the pick may change, and the clear of a growth quest that
// the pick has earned since.
#pragma once

#include <cstdint>
#include <optional>

#include "sandbox/frame/call.h"
#include "sandbox/state/account.h"

namespace sandbox {

// The start of the event's last period that has begun, or none.
std::optional<std::int64_t> LatestGrowthPeriod(Call& call, int eventId);
// Whether a pick may be replaced now: always without one; within a period while its quest is uncleared or the pick or
// its clear came before the period; before any period only while its quest is uncleared.
bool MayChangeGrowthPick(const GrowthPick* pick, std::optional<std::int64_t> latestPeriodStart);
GrowthPick* FindGrowthPick(Call& call, int eventId);
// A clear of a quest of an event's growth groups stands as the first clear since the pick, if it has none yet.
void NoteGrowthClear(Call& call, int questId);

}  // namespace sandbox
