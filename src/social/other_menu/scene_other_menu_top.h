// SceneOtherMenuTop: the hub of everything that has no place on the home screen's bar.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/scene/node.h"

class CguiOpenWindowCtrl;
class ExAnimator;

class SceneOtherMenuTop final : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void OnStartControl() override;
  void Update() override;
  void OnDisableScene() override { basePanel_->SetActive(false); }
  void OnDestroyScene() override;

 private:
  // Every entry is ignored once the player has chosen to leave.
  void AddEntry(std::string_view button, Callback<> action);
  void AddEntry(std::string_view button, SceneRequest destination);
  void CreateTermsWindow();
  void OpenTermsWindow() const;
  Routine Leave(SceneRequest destination);

  Ref<Node> basePanel_;
  Ref<ExAnimator> baseAnim_;
  Ref<Node> termsPanel_;
  Routine enumerator_;
  bool isEnableMenu_ = true;
};
