// AuthStage: a production's lights, and what it changes on the stage that it borrows.
#pragma once

#include "engine/base/routine.h"
#include "render/stage/stage_preset_ctrl.h"

class AuthStage {
 public:
  AuthStage() = default;
  // The stage may be empty, and a frame below 0 never comes.
  AuthStage(Ref<StagePresetCtrl> stage, int stageDisableFrame)
      : stage_(std::move(stage)), stageDisableFrame_(stageDisableFrame) {}

  // Hidden, under the production. Names that the catalogue lacks are skipped.
  Routine LoadLights(std::vector<std::string> names, Ref<Node> production);
  void Begin();
  void Update(float frame) const;
  void End() const;
  void UnloadLights();

 private:
  void ShowOwnLights(bool shown) const;
  void EnableStageLights(bool enabled) const;

  Ref<StagePresetCtrl> stage_;
  int stageDisableFrame_ = -1;
  LayerMask backupPlayerLightMask_ = 0;
  std::vector<Ref<Node>> authLight_;
  std::vector<std::string> loadLightAssetNameList_;
};
