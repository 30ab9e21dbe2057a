#include "ui/windows/quest/stamina_recovery_rules.h"

#include <algorithm>

namespace stamina_recovery {
namespace {

// Whether `uses` stay below one use over the ceiling, so that none of them is wasted whole.
bool Reaches(int uses, StaminaRoom room, int point) {
  return point <= 0 || static_cast<std::int64_t>(room.stamina) + std::int64_t{uses} * point <
                           static_cast<std::int64_t>(room.ceiling) + point;
}

}  // namespace

std::vector<RecoveryItemData> RecoveryChoices(int stoneItemId, int kirakiraUnitNum, int stackMaxNum,
                                              const std::vector<DataManagerItem::StaminaRecoveryItemData>& items) {
  std::vector<RecoveryItemData> choices;
  if (stackMaxNum > 0) choices.push_back({.itemId = stoneItemId, .reqNum = kirakiraUnitNum, .point = stackMaxNum});
  for (const auto& item : items) {
    if (item.recoveryValue > 0) choices.push_back({.itemId = item.id, .reqNum = 1, .point = item.recoveryValue});
  }
  return choices;
}

UseCount ClampUseCount(int asked, int most, StaminaRoom room, int point, int owned) {
  int num = std::clamp(asked, 1, std::max(1, most));
  while (num > 1 && !Reaches(num, room, point)) --num;
  num = std::min(num, std::max(0, owned));
  const bool canGrow = num < most && owned >= num + 1 && Reaches(num + 1, room, point);
  if (num <= 1) return {num, canGrow ? Limit::Under : Limit::OverAndUnder};
  return {num, canGrow ? Limit::Invalid : Limit::Over};
}

int MostUses(int most, StaminaRoom room, int point, int owned) {
  const int gap = room.ceiling - room.stamina;
  if (point <= 0 || gap <= 0) return 1;
  return std::max(1, std::min({owned, (gap + point - 1) / point, most}));
}

}  // namespace stamina_recovery
