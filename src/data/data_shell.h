// DataShell: the windows, indicators and scene changes that the data root asks for; see Upcall.
#pragma once

#include <string>

#include "core/scene/scene_name.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"

struct UserMissionOne;

class DataShell {
 public:
  enum class Buttons { kClose, kRestartOrWebsite, kNoYes };

  virtual ~DataShell() = default;

  // Closes the web view and forces the server-error window open, without a close button. `onButton` takes the button's
  // index and tells whether the window may close.
  virtual void ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                               Callback<bool(int)> onButton);
  // Asks no or yes in the basic window, without a close button, and answers when the window has finished closing.
  virtual void Confirm(const std::string& title, const std::string& message, Callback<void(bool yes)> onClosed);

  // Before a restart: hides the common menu bar, with its title and back handler, and turns the touch mask off.
  virtual void ClearMenuAndTouchMask() {}
  virtual void ClearMissionProgress() {}
  // Queues the pop-up that shows how far a mission has come.
  virtual void PushMissionProgress(const Shared<UserMissionOne>& /*mission*/) {}

  virtual SceneName CurrentSceneName() const { return SceneName::None; }
  // While a change of scene is under way, a request for the next is dropped.
  virtual bool IsSceneChange() const { return false; }
  // After a refresh: enters the scene again without its arguments, once the windows that it left open have closed.
  virtual void ReloadScene(SceneName /*scene*/) {}
  virtual void SetSceneReboot() {}
  // After a failure that the game cannot go on from: clears the screen's leftovers and goes back to the title.
  void Restart() {
    ClearMenuAndTouchMask();
    ClearMissionProgress();
    SetSceneReboot();
  }

  // Called in every frame. The indicator's animation starts anew when it appears.
  virtual void SetConnecting(bool /*shown*/) {}
};
