// The gacha's rules that decide whether and for how much a pull may be made: chains, weekdays, passes, discounts and
// the daily restart of a step chain. Plain functions of the master rows and the player's counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/mst/mst_gacha.h"
#include "sandbox/frame/call.h"

namespace sandbox {

enum class DiscountType { kUndefined, kNoneReset, kOnceADay };

// The member of a chain that is played now, by each member's count (a step's pulls, a box's resets) in chain order:
// the one after the first member that has been played more often than its successor, or else the first.
std::size_t CurrentOfChain(const std::vector<int>& counts);

// Whether a substitute item of that `subItemUseCondition` may be spent under a pass of that type (0 for none).
bool MatchesPassCondition(int condition, int packType);

// Whether the gacha's weekdays allow it at that time; one without weekdays, or with all seven, always does.
bool IsOpenOnWeekday(const MstGachaData& gacha, std::int64_t now);

// How many cost items a discount takes off the pull: `NoneReset` while its pulls last, `OnceADay` on the day's
// first pull; 0 outside its period.
int DiscountOf(const MstGachaTypeData& type, const MstGachaDiscData* discount, const Gacha& counters, std::int64_t now);

// The last moment, up to `now`, at which a step chain with that `resetStepTime` started anew; none for a chain
// without a daily reset.
std::optional<std::int64_t> LastStepReset(const std::string& resetStepTime, std::int64_t now);

// Whether a pull still brings the type's bonuses, after `pullsMade` pulls of the type.
bool MayGiveBonus(int bonusItemLimit, int pullsMade);

}  // namespace sandbox
