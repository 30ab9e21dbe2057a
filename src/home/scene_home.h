// SceneHome: the hub of the game: a room with the player's characters, the day's presentations, and the menus.
#pragma once

#include <memory>

#include "core/scene/base_scene.h"
#include "data/scene_args/scene_home_args.h"
#include "home/home_state.h"

// A thin scene over its parts (ScenePart), which it walks for each hook. Its arguments choose two other entries, which
// ask nothing of the server: the view mode and the quest guide.
class SceneHome : public BaseScene {
 public:
  using Args = SceneHomeArgs;

  SceneHome();
  ~SceneHome() override;

  void OnCreateScene() override;
  bool OnCreateSceneWait() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFade() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void Update() override;
  void OnStopControl() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  void OnDestroyScene() override;

 private:
  struct Parts;

  void SaveStayFriends() const;

  HomeState state_;
  std::unique_ptr<Parts> parts_;
};
