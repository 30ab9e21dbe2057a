// The names, messages and icons of buffs and ailments.
#pragma once

#include <string>

#include "battle/rules/state/buff.h"

namespace battle {

inline constexpr int giveupIcon = 39;
// How many ailments one line of the resistance summary names.
inline constexpr int resistSumNumMax = 4;

std::string GetBuffName(BuffType bt);
// -1 for none. The SP_ kinds have an icon for each attribute and each state of health.
int GetBuffIcon(BuffType bt, CharaDef::AttributeMask atr, CharaDef::HealthMask hel);
// By the mask's lowest bit.
std::string GetHealthName(CharaDef::HealthMask msk);
// `isBuff` above 0 is the good direction.
std::string GetInfoBuffMessage(BuffType type, int isBuff);

}  // namespace battle
