#include "social/profile/scene_profile.h"

#include "data/data_manager.h"
#include "data/scene_args/scene_profile_args.h"
#include "ui/shell/canvas_manager.h"

void SceneProfile::OnEnter(const Shared<SceneArgs>& args) {
  const Shared<SceneProfileArgs> myArgs = args.As<SceneProfileArgs>();
  const bool helperStart = myArgs && myArgs->isHelperSettingStartFromCharaEdit;
  if (helperStart) {
    // From the party editor the screen is its helper setting.
    CanvasManager::HdlCmnMenu().SetupMenu(true, "協助者變更", {this, &SceneProfile::OnClickReturnButton}, "",
                                          MenuShortcuts());
  }
  controller().Setup(helperStart, myArgs && myArgs->openPhotoDetailWindow, myArgs && myArgs->openAccessoryWindow);
}

void SceneProfile::OnLeave() { controller().RequestUpdateAvater(); }

void SceneProfile::OnClickReturnButton() {
  if (!controller().OnClickReturnButton()) RequestScene({SceneName::SceneOtherMenuTop});
}

bool SceneProfile::OnDisableSceneWait() { return !DataManager::IsServerRequesting() && !controller().IsSendingLoans(); }
