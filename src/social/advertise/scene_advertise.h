// SceneAdvertise: the splash: two logos, then a notice that stays until it is touched.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/scene/node.h"

namespace ui {
class RawImage;
}

class SceneAdvertise final : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void OnStartControl() override { sceneAction_ = StartRoutine(SceneAction()); }
  void Update() override;
  void OnDisableScene() override { basePanel_->SetActive(false); }
  void OnDestroyScene() override { basePanel_->Destroy(); }

 private:
  struct GUI {
    Ref<Node> QVRTLOGO;
    // The co-developer's, and the publisher's.
    Ref<ui::RawImage> LOGO;
    Ref<ui::RawImage> HaldenImage;
    Ref<Node> Warning;
  };

  Routine SceneAction();

  Ref<Node> basePanel_;
  GUI guiData_;
  RoutineHandle sceneAction_;
};
