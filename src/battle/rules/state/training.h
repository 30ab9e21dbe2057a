// The training dojo's endless boss, and the verdict of a PvP training battle.
#pragma once

#include <optional>

#include "battle/rules/state/battle.h"

namespace battle {

// Scales the boss up once more. The caller refills its HP.
void ReviveTrainingBoss(const Battle& b, Enemy& bos);
// Counts a revival toward the next mission bonus.
void ReviveTraining(Battle& b);
// Once the bonus banner has been shown: every bonus of the day's missions, on the shown state, in list order.
void ApplyTrainingBonuses(Battle& b);
// What an HP or an MP mission bonus of `val` gives a member before the caps: a percentage of maximum HP in whole
// points, or that many MP, times the member's heal or MP factor, rounded up.
int TrainingHeal(Battle& b, Friends& member, int val);
int TrainingMpGain(Battle& b, Friends& member, int val);
// At the turn limit: whether the player has won, which a tie counts as. Nothing in any other kind of battle.
std::optional<bool> JudgePvpTraining(Battle& b);

}  // namespace battle
