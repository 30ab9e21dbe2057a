// SceneHome: the hub of the game: a room with the player's characters, the day's presentations, and the menus.
#pragma once

#include "core/scene/parts_scene.h"
#include "data/scene_args/scene_home_args.h"

// A scene of parts. Its arguments choose two other entries, which ask nothing of the server: the view mode and the
// quest guide.
class SceneHome final : public PartsScene {
 public:
  using Args = SceneHomeArgs;

  SceneHome();
  ~SceneHome() override;

 protected:
  void CreateParts() override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;

 private:
  struct Parts;

  Parts* parts_ = nullptr;
};
