// The dojo's recovery of a spent play, in the shared count-recovery window: the season's price in its recovery item,
// today's recoveries against the most a day allows, and the caution that a recovered play still ends with the day.
#pragma once

#include "data/training/training_pack_data.h"
#include "engine/base/date_time.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

namespace training {

void ShowRecovery(const SelQuestCountRecoveryWindowCtrl::Window& window, const TrainingPackData& pack);
// The caution counts down to the day's end: the window's owner shows it anew each frame.
void ShowRecoveryCaution(const SelQuestCountRecoveryWindowCtrl::Window& window, DateTime now);

}  // namespace training
