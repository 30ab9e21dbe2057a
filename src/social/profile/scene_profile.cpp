#include "social/profile/scene_profile.h"

#include "data/data_manager.h"
#include "data/scene_args/scene_profile_args.h"

void SceneProfile::OnEnter(const Shared<SceneArgs>& args) {
  const Shared<SceneProfileArgs> myArgs = args.As<SceneProfileArgs>();
  controller().Setup(myArgs && myArgs->isHelperSettingStartFromCharaEdit, myArgs && myArgs->openPhotoDetailWindow,
                     myArgs && myArgs->openAccessoryWindow);
}

void SceneProfile::OnLeave() { controller().RequestUpdateAvater(); }

void SceneProfile::OnClickReturnButton() {
  if (!controller().OnClickReturnButton()) RequestScene({SceneName::SceneOtherMenuTop});
}

bool SceneProfile::OnDisableSceneWait() { return !DataManager::IsServerRequesting(); }
