// The rules of a battle's ends: the party's revival after a continue, the quest's battle missions at a clear, the
// early victory that the step machine looks for after each step, and the bonuses of a training battle's missions.
#pragma once

#include "battle/rules/state/battle.h"
#include "data/battle/debug_party.h"
#include "data/quest/battle_mission.h"

namespace battle {

// MP that a revived member gains.
inline constexpr int kReviveMp = 20;

// The whole party stands again at full HP, without buffs or cancelled abilities, with some MP; the master skill's uses
// are given back, one extra action's worth of gauge is refunded and the continue counts.
void Revive(Battle& b);

// Whether the party has met the mission. Run after the clear has lifted the fallen to their threshold: they count as
// down (`nowHp` at most `escapeHp`) here.
bool CheckBattleMission(const Battle& b, const BattleMissionOneStatic& mission);
// One answer per mission, in their order.
std::vector<bool> CheckBattleMissions(const Battle& b, const std::vector<BattleMissionOneStatic>& missions);

// The battle is won before its turn ends: every enemy still standing (`nowHp` at least `escapeHp`, unlike `Stands`) is
// a part whose body decides, and the whole opposing party is down. Never in a training battle.
bool IsEarlyVictory(const Battle& b);

// One bonus of a training battle's missions, once its banner has played. It helps only the members that stand
// (`nowHp` above `escapeHp`), but the master skill's and the extra actions' shares are the party's.
void ApplyTrainingMissionBonus(Battle& b, const DebugParty::TrainingMission& bonus);

}  // namespace battle
