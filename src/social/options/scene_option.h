// SceneOption: the way into and out of the options screen.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/scene/node.h"

class SelOptionCtrl;

class SceneOption final : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override { return !LoadCueSheet_.Step(); }
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override { basePanel_->Destroy(); }

 private:
  Ref<Node> basePanel_;
  Ref<SelOptionCtrl> selOptionCtrl_;
  // The favourite character's.
  std::string voiceSheet_;
  Routine LoadCueSheet_;
};
