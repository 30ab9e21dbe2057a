// SceneBoot: the first scene, which builds the canvas shell and moves on to the splash.
#pragma once

#include "core/scene/scene_manager.h"
#include "core/upcall.h"

class SceneBoot final : public BaseScene {
 public:
  bool OnCreateSceneWait() override {
    SetupSystemGUI();
    return true;
  }
  void Update() override { SceneManager::Instance()->SetNextScene(SceneName::SceneAdvertise); }

 private:
  static void SetupSystemGUI() { Upcall<SceneShell>::Get().Initialize(); }
};
