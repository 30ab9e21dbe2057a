// SceneTutorialFirst: hosts the first tutorial screen, on which a new player gives a name and a look, and hands the
// tutorial's step back to the driver when the screen reports its end.
#pragma once

#include "core/scene/base_scene.h"

class SelTutorialFirstCtrl;
class Node;
struct SceneTutorialFirstArgs;

class SceneTutorialFirst : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

 private:
  Ref<Node> basePanel;
  Ref<SelTutorialFirstCtrl> selTutorialFirstCtrl;
  Shared<SceneTutorialFirstArgs> receiveArgs;
  bool handedBack_ = false;
};
