// What stamina recovery, quest skips and the recovery of a quest's daily plays allow, as plain functions of counts.
#pragma once

namespace sandbox {

inline constexpr int kFewestUses = 1;
inline constexpr int kMostRecoveryItems = 99;
inline constexpr int kMostSkips = 50;
// A count of plays left that has no limit.
inline constexpr int kUnlimited = -1;

// The stamina after a recovery of `gain`: no more than `ceiling`, and never less than it was.
int RecoveredStaminaBy(int stamina, int gain, int ceiling);

// The plays left today of a quest or a group whose daily limit is `limit` (0 or less: none).
int RestPlays(int limit, int clearedToday);

// Whether `count` skips fit the tickets and the plays left today of the quest and of its group.
bool MaySkip(int count, int tickets, int restOfQuest, int restOfGroup);

// Whether a quest's plays may be given back today: they are used up, and recoveries are left.
bool MayRecoverPlays(int restOfQuest, int todayRecoveries, int recoveryMax);

}  // namespace sandbox
