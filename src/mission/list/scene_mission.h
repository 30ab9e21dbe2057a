// SceneMission: the way into and out of the mission screen.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/scene/node.h"

class SelMissionCtrl;
struct MissionOpenParam;

class SceneMission final : public BaseScene {
 public:
  void OnCreateScene() override;
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;
  void Update() override;
  void OnDisableScene() override { basePanel_->SetActive(false); }
  void OnDestroyScene() override { basePanel_->Destroy(); }

 private:
  void OnClickReturnButton();

  Ref<Node> basePanel_;
  Ref<SelMissionCtrl> selPresentCtrl_;
  Shared<MissionOpenParam> missionArgs_;
  SceneRequest requestNextScene_;
};
