// The quests that the battle selector's tests open: one chapter of one map, a plain quest and one that costs slips
// besides stamina, both at the same stamina cost.
#pragma once

namespace battle::selector_quests {

inline constexpr int kChapter = 1;
inline constexpr int kQuest = 1101;
inline constexpr int kItemQuest = 1103;
// The slip that the item quest asks for.
inline constexpr int kSlip = 90001;
inline constexpr int kCost = 10;

}  // namespace battle::selector_quests
