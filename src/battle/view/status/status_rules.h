// The rules of the status display as plain functions: which entries a fighter's status list has and in what order,
// which page of it a row of slots shows, what each slot shows of its entry, and which clip the target mark plays.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/state/battle.h"

namespace battle {

// Seconds that a page of the status row stays.
inline constexpr int kStatPageSeconds = 3;

// A fighter's status list as the screen shows it, and `hate`, the value of its HATE buffs (halved under HATE_HALF).
struct StatusList {
  std::vector<InfoBuff> stat;
  int hate = 0;
};
// From the shown state; it counts no ability's uses and draws no random number.
StatusList StatusEntries(const Battle& b, const Chara& chr);

// The index of the first entry on the page shown `statTim` seconds after the list was rebuilt, in a row of `slots`.
int StatusPageFirst(int entries, int slots, float statTim);

// What SetStatIcon is given for one entry.
struct StatSlotLook {
  int icon = -1;
  int arrow = -1;
  bool resist = false;
  int number = 0;
  bool giveup = false;
  bool operator==(const StatSlotLook&) const = default;
};
StatSlotLook StatSlotLookOf(const InfoBuff& e);

// The target mark's aggro value for a fighter with that hate value, and the clip that the mark plays.
int AggroOf(const Chara& chr, int hate);
std::string TargetMarkClip(int aggro, int pvpTraining);

}  // namespace battle
