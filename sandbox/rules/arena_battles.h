// The battles of the dojo and of PvP that have begun and not ended. The title's check of a stored battle asks about
// them as about a quest's: a run of the dojo and each season's battle can be resumed from the stored battle, whose end
// then comes, or given up.
#pragma once

#include <cstdint>

#include "sandbox/state/account.h"

namespace sandbox {

// Whether `hash` is the run or a season's battle under way.
bool IsRunningArenaBattle(const Account& account, std::int64_t hash);
// Whether any of them is under way.
bool HasRunningArenaBattle(const Account& account);
// The run or the season's battle under way with that hash has reached the player, who asks to resume it.
void MarkArenaBattleBegun(Account& account, std::int64_t hash);
// Ends every one without its end: nothing is kept or paid. What its start took stays taken, unless the battle was
// never begun: its start's answer never reached the player, whose play or challenges come back.
void GiveUpArenaBattles(Account& account);
// The same for the run alone and for one season's battle, as a new start replaces it.
void GiveUpTrainingRun(TrainingState& training);
void GiveUpPvpBattle(PvpSeason& stand);

}  // namespace sandbox
