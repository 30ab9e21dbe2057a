/*
 * Plain arithmetic on counts, where the kUnlimited that RestPlays returns must be tested for in
 * MaySkip before any comparison.
 */
#include "sandbox/rules/recoveries.h"

#include <algorithm>

namespace sandbox {

int RecoveredStaminaBy(int stamina, int gain, int ceiling) {
  // With stamina 120, ceiling 100 and gain 30 the min gives 100, and the outer max keeps 120.
  return std::max(stamina, std::min(ceiling, stamina + std::max(gain, 0)));
}

int RestPlays(int limit, int clearedToday) { return limit > 0 ? std::max(0, limit - clearedToday) : kUnlimited; }

bool MaySkip(int count, int tickets, int restOfQuest, int restOfGroup) {
  const auto fits = [count](int rest) { return rest == kUnlimited || count <= rest; };
  return count >= kFewestUses && count <= kMostSkips && count <= tickets && fits(restOfQuest) && fits(restOfGroup);
}

bool MayRecoverPlays(int restOfQuest, int todayRecoveries, int recoveryMax) {
  return restOfQuest == 0 && todayRecoveries < recoveryMax;
}

}  // namespace sandbox
