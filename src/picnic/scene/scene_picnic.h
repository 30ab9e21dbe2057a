// ScenePicnic: the picnic, a field where the placed friends play while its energy lasts. A thin scene over its parts,
// kept on leaving: the interface and the play effects are built once, the slots, the stage and the field at each
// entry.
#pragma once

#include <memory>

#include "core/scene/base_scene.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class ScenePicnic : public BaseScene {
 public:
  ScenePicnic();
  ~ScenePicnic() override;

  void OnCreateScene() override;
  bool OnCreateSceneWait() override;
  // The scene takes no arguments.
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFade() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  void OnDestroyScene() override;

 private:
  struct Parts;

  PicnicState state_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace picnic
