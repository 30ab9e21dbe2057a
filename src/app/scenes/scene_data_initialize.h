// SceneDataInitialize: runs the routine that comes before the title, under a gauge of the master data's progress.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

class SceneDataInitialize final : public BaseScene {
 public:
  // A routine whose last co_yield is a SceneRequest leads there; any other leads to the title.
  explicit SceneDataInitialize(Callback<Routine()> beforeTitle) : beforeTitle_(std::move(beforeTitle)) {}

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void OnStartControl() override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

 private:
  void ShowScore(int finished, bool firstDownload) const;
  void ShowProgress(int done, int total) const;

  Callback<Routine()> beforeTitle_;
  Ref<Node> SceneDataInitObj_;
  Ref<Node> ServerLoadingObj_;
  Ref<Node> gageAll_;
  // The master data have been seen loading, so their counts are this run's.
  bool mstChk_ = false;
  Routine sceneAction_;
};
