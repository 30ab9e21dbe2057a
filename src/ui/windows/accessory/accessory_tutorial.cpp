/*
 * Opens two feed pages for a player whose release flag is still locked, then changes that flag and
 * sends it back, so the flag alone decides whether a call does anything.
 */
#include "ui/windows/accessory/accessory_tutorial.h"

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace AccessoryTutorial {

void OpenTutorialWindow() {
  using LockStatus = UserFlagData::ReleaseMode::LockStatus;
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  if (flags.ReleaseModeFlag.CharaAccessoryOpen != LockStatus::Locked) return;
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "",
                                                 {"Texture2D/Tutorial_Window/Accessory/tutorial_accessory_01",
                                                  "Texture2D/Tutorial_Window/Accessory/tutorial_accessory_02"});
  // The request follows the opening and does not wait for the pages to be closed; until it is
  // sent, the change exists only in the local flags.
  flags.ReleaseModeFlag.CharaAccessoryOpen = LockStatus::Released;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
}

}  // namespace AccessoryTutorial
