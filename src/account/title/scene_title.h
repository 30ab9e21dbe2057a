// SceneTitle: the title screen, and the way from its tap to the first scene of the game.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

class SelTitleCtrl;

class SceneTitle final : public BaseScene {
 public:
  static inline const std::string bgm = "prd_bgm0022";

  // The routine runs under the tips screen, once the player has accepted the terms.
  explicit SceneTitle(Callback<Routine()> afterTitle) : afterTitle_(std::move(afterTitle)) {}

  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  void Update() override;
  void OnDisableScene() override;
  void OnDestroyScene() override;

 private:
  void GotoNextScene(bool isReboot);
  Routine GotoNextSceneInternal();
  bool IsUncovered() const;

  Callback<Routine()> afterTitle_;
  Ref<Node> basePanel_;
  Ref<SelTitleCtrl> selTitleCtrl_;
  Ref<Node> appEndObj_;
  // These two exclude each other.
  RoutineHandle appEnd_;
  RoutineHandle gotoNextSceneInternal_;
};
