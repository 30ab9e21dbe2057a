// SceneAdvertise: the splash: two logos, then a notice that stays until it is touched.
#pragma once

#include <optional>

#include "core/scene/base_scene.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/view.h"

class SceneAdvertise final : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  // The handle is kept because Update reads it to learn whether the sequence is still running.
  void OnStartControl() override { sceneAction_ = StartRoutine(SceneAction()); }
  void Update() override;
  // Only hides the panel; its nodes stay in place until OnDestroyScene destroys them.
  void OnDisableScene() override { basePanel_->SetActive(false); }
  void OnDestroyScene() override { basePanel_->Destroy(); }

 private:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneAdvertise/GUI/Prefab/GUI_Advertise", ""}};
    using View::View;

    Ref<Node> QVRTLOGO = Bind("QVRTLOGO");
    // The co-developer's, and the publisher's.
    Ref<ui::RawImage> LOGO = Bind<ui::RawImage>("QVRTLOGO/LOGO");
    // Sits under QVRTLOGO, so it can be seen only while that node is active, whatever its own
    // alpha.
    Ref<ui::RawImage> HaldenImage = Bind<ui::RawImage>("QVRTLOGO/HaldenLogo");
    Ref<Node> Warning = Bind("Warning");
  };

  Routine SceneAction();

  Ref<Node> basePanel_;
  // Empty until OnCreateScene, because the view needs the instantiated root to bind its members.
  std::optional<GUI> guiData_;
  RoutineHandle sceneAction_;
};
