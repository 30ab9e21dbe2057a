// CharaEditRefresh: what the character scene asks the server for as it is entered, before the fade-in: the training
// information, and the friends' missions and the shops when a friend's joining has made them due. Once it is done the
// training button shows its lock.
#pragma once

#include "chara/edit/chara_edit_top.h"
#include "core/scene/scene_part.h"
#include "engine/base/routine_host.h"

namespace chara_edit {

class CharaEditRefresh final : public ScenePart {
 public:
  explicit CharaEditRefresh(const CharaEditTop& top) : top_(top) {}

  // Sends the first request at once, after the other parts' entry.
  void OnEnableScene() override;
  // The entry waits for the answers.
  bool OnEnableSceneWait() override;
  void OnDisableScene() override { runner_.StopAll(); }

 private:
  static Routine OnEnableSceneTask();

  const CharaEditTop& top_;
  RoutineHandle IEnumOnEnableSceneTask;
  bool menuReady_ = false;
  // The frame loop steps the refresh after the frame's updates, as it does every routine that no scene's frame owns.
  RoutineHost runner_;
};

}  // namespace chara_edit
