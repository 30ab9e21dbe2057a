// SceneOtherMenuTop: the hub of everything that has no place on the home screen's bar.
#pragma once

#include "ui/shell/panel_scene.h"

class CguiOpenWindowCtrl;
class ExAnimator;

class SceneOtherMenuTop final : public PanelScene {
 public:
  SceneOtherMenuTop();

  void OnStartControl() override;

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  // Every entry is ignored once the player has chosen to leave.
  void AddEntry(std::string_view button, Callback<> action);
  void AddEntry(std::string_view button, SceneRequest destination);
  void CreateTermsWindow();
  void OpenTermsWindow() const;
  Routine Leave(SceneRequest destination);

  Ref<ExAnimator> baseAnim_;
  Ref<Node> termsPanel_;
};
