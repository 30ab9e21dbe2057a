// SceneOtherMenuTop: the hub of everything that has no place on the home screen's bar.
#pragma once

#include "ui/shell/panel_scene.h"

class CguiButtonCtrl;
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
  void AddEntry(const Ref<CguiButtonCtrl>& button, Callback<> action);
  void AddEntry(const Ref<CguiButtonCtrl>& button, SceneRequest destination);
  void CreateTermsWindow();
  void OpenTermsWindow() const;
  Routine Leave(SceneRequest destination);

  Ref<ExAnimator> baseAnim_;
  Ref<CguiButtonCtrl> downloadButton_;
  Ref<Node> termsPanel_;
  Ref<CguiOpenWindowCtrl> termsWindow_;
};
