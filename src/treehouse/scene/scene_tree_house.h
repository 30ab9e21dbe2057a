// SceneTreeHouse: the player's furnished room. A thin scene over its parts, kept between stays: the screens and the
// stage locator are built once, the room at each entry.
#pragma once

#include <memory>

#include "core/scene/base_scene.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class SceneTreeHouse : public BaseScene {
 public:
  SceneTreeHouse();
  ~SceneTreeHouse() override;

  void OnCreateScene() override;
  bool OnCreateSceneWait() override;
  // The scene takes no arguments: every entry shows the own room.
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void Update() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  void OnDestroyScene() override;

 private:
  struct Parts;

  TreeHouseState state_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace treehouse
