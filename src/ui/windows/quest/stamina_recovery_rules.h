// The rules of the stamina recovery window: which ways of recovering it offers, and how many uses of one it allows.
#pragma once

#include <vector>

#include "data/item/data_manager_item.h"
#include "engine/base/enums.h"

namespace stamina_recovery {

// The count buttons that are blocked: Over the increase, Under the decrease.
NAMED_ENUM(Limit, Invalid, Over, Under, OverAndUnder);

// One way of recovering: `reqNum` of the item make one use, which gives `point` stamina.
struct RecoveryItemData {
  int itemId = 0;
  int reqNum = 0;
  int point = 0;
  bool operator==(const RecoveryItemData&) const = default;
};

// The stones first, whose one use fills the whole bar of `stackMaxNum`, then the recovery items in master order. A way
// that would give no stamina is left out, since no count of it could ever help.
std::vector<RecoveryItemData> RecoveryChoices(int stoneItemId, int kirakiraUnitNum, int stackMaxNum,
                                              const std::vector<DataManagerItem::StaminaRecoveryItemData>& items);

struct UseCount {
  int num = 0;
  Limit limit = Limit::Invalid;
  bool operator==(const UseCount&) const = default;
};

// The stamina before the recovery and the most that a recovery may raise it to.
struct StaminaRoom {
  int stamina = 0;
  int ceiling = 0;
};

// The count asked for, kept to 1..`most`, to what is owned, and to as many uses as reach the ceiling: the last may
// overshoot it by less than one use. The limit blocks the buttons that could not change the count.
UseCount ClampUseCount(int asked, int most, StaminaRoom room, int point, int owned);

// The slider's upper end: as many uses as are owned and as reach the ceiling, at least one.
int MostUses(int most, StaminaRoom room, int point, int owned);

}  // namespace stamina_recovery
