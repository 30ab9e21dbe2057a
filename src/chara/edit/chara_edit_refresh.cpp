/*
 * Sends the scene's entry requests one after another in a routine and holds the entry until that
 * routine has ended. OnEnableScene starts the routine, and OnEnableSceneWait is then polled; the
 * first poll that finds it finished locks the training button.
 */
#include "chara/edit/chara_edit_refresh.h"

#include <utility>

#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/data_manager.h"
#include "data/shop/data_manager_shop.h"
#include "data/training/data_manager_training.h"
#include "engine/base/waits.h"

namespace chara_edit {

void CharaEditRefresh::OnEnableScene() {
  menuReady_ = false;
  runner_.Start(IEnumOnEnableSceneTask, OnEnableSceneTask());
}

bool CharaEditRefresh::OnEnableSceneWait() {
  if (IEnumOnEnableSceneTask) return false;
  // The exchange makes the lock a single step for each entry, however often the wait is polled
  // afterwards; OnEnableScene arms it again.
  if (!std::exchange(menuReady_, true)) top_.LockTraining();
  return true;
}

Routine CharaEditRefresh::OnEnableSceneTask() {
  // A refusal enters the screen anew, which asks again: nothing more is sent after one.
  DataManager::DmTraining().RequestGetTrainingInfo();
  if (!co_await RequestsAnswered()) co_return;
  if (DataManager::DmChara().CharaMissionUpdateRequired) {
    DataManager::DmChMission().RequestGetMissionList();
    if (!co_await RequestsAnswered()) co_return;
  }
  if (DataManager::DmChara().ShopUpdateRequired) {
    DataManager::DmShop().RequestGetShopList();
    if (!co_await RequestsAnswered()) co_return;
  }
}

}  // namespace chara_edit
