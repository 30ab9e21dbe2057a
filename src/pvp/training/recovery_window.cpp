/*
 * Turns the dojo's data into the fields of the shared recovery window, with the counts and the
 * price set apart from the caution, so that the caution alone can be renewed as time passes.
 */
#include "pvp/training/recovery_window.h"

#include "core/time/time_manager.h"
#include "pvp/training/training_rules.h"

namespace training {

void ShowRecovery(const SelQuestCountRecoveryWindowCtrl::Window& window, const TrainingPackData& pack) {
  window.SetupWindowGui({.itemId = kRecoveryItem,
                         .needItemNum = pack.staticData->RecoveryStoneNum(),
                         .todayRecoveryNum = pack.dynamicData->todayRecoveryNum,
                         .recoveryMaxNum = pack.staticData->RecoveryMax(),
                         .limitClearNum = 1});
}

void ShowRecoveryCaution(const SelQuestCountRecoveryWindowCtrl::Window& window, DateTime now) {
  // The time left runs from `now` to the end of that same day, both taken from the one argument.
  window.SetupTxtCaution("回復後經過0:00也無法進行挑戰\n" +
                         TimeManager::MakeTimeResidueText(now, TimeManager::GetTerminalTimeByDay(now), false, true));
}

}  // namespace training
