/*
 * Decides each frame whether a requested scene change is made, kept or dropped. Update returns
 * false once it has dropped a request for a food purchase or reached the fully idle screen, and
 * true otherwise.
 */
#include "picnic/loop/scene_change.h"

#include "picnic/scene/picnic_screens.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace picnic {

void SceneChange::Drop() {
  state_.requestNextScene = SceneName::None;
  state_.requestNextArgs = nullptr;
}

bool SceneChange::Update() {
  const bool windowsClosed = screens_.ItemGetClosed() && screens_.StaminaChargeClosed();
  if (!state_.stageLoading && state_.itemGet == ItemGet::kIdle && state_.tutorial == Tutorial::kDone) {
    if (state_.foodBuy != 0) {
      Drop();
      return false;
    }
    if (state_.chargeIdx < 1 && !state_.staminaBuyCharge.IsPending() && windowsClosed && PicnicScreens::BasicClosed() &&
        !state_.chgChr && !state_.chgPly) {
      // A requested scene wins over opening the energy window.
      if (state_.requestNextScene != SceneName::None) {
        CanvasManager::HdlCmnMenu().MoveSceneByMenu(state_.requestNextScene, state_.requestNextArgs);
      } else if (state_.staminaCharge) {
        OpenStaminaCharge();
      }
      return false;
    }
  }
  // While only the stage, the first visit or a character or play change holds things up, the
  // request survives for a later frame.
  if (state_.foodBuy != 0 || state_.chargeIdx > 0 || state_.staminaBuyCharge.IsPending() || !windowsClosed) Drop();
  return true;
}

}  // namespace picnic
