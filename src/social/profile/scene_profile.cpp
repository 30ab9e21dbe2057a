#include "social/profile/scene_profile.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_profile_args.h"
#include "engine/base/waits.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"

void SceneProfile::OnEnter(const Shared<SceneArgs>& args) {
  const Shared<SceneProfileArgs> myArgs = args.As<SceneProfileArgs>();
  const bool helperStart = myArgs && myArgs->isHelperSettingStartFromCharaEdit;
  if (helperStart) {
    // From the party editor the screen is its helper setting, over its background.
    CanvasManager::SetBgObj("PanelBg_CharaEdit");
    CanvasManager::HdlCmnMenu().SetupMenu(true, "協助者變更", {this, &SceneProfile::OnClickReturnButton}, "",
                                          MenuShortcuts());
  }
  const bool reopenPhoto = helperStart && myArgs->openPhotoDetailWindow;
  const bool reopenAccessory = helperStart && myArgs->openAccessoryWindow;
  controller().Setup(helperStart, reopenPhoto, reopenAccessory);
  // Back from a growth screen that the window's button opened: the window shows again on what it showed.
  if (reopenPhoto) {
    Upcall<PhotoDetailWindow>::Get().OpenPrev();
  } else if (reopenAccessory) {
    Upcall<AccessoryDetailWindow>::Get().OpenPrev();
  }
}

void SceneProfile::OnLeave() {
  controller().RequestUpdateAvater();
  Conclude(AwaitSaved());
}

Routine SceneProfile::AwaitSaved() {
  // A refused save has been told by the request gate; the card stays as the server last had it.
  while (true) {
    co_await RequestsAnswered();
    if (!controller().IsSendingLoans()) co_return;
    co_await NextFrame();
  }
}

void SceneProfile::OnClickReturnButton() {
  if (!controller().OnClickReturnButton()) RequestScene({SceneName::SceneOtherMenuTop});
}
