// PicnicStage: the picnic's stage: the one due now (stage_choice.h), the routine that swaps it or refreshes the play
// behind the animated wipe, the field camera set up from the stage's first view camera, the stage item's fireworks or
// snowball, and the play effects that the scene loads once and keeps.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/event.h"
#include "engine/base/routine_host.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

class PicnicStage final : public ScenePart {
 public:
  PicnicStage(PicnicState& state, PicnicScreens& screens);
  ~PicnicStage() override;

  bool OnCreateSceneWait() override;
  // The entry waits for its stage (EnterStage).
  void OnEnableScene() override;
  // A due stage or a reload is begun here, and loads in the part's routine, which the walk steps right before this
  // update and before the slot records': the frame in which it ends still looks for no other.
  bool Update() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // The stage asset name due now.
  std::string chkStage() const;
  // The next of the stage's view cameras.
  void NextView();
  // The play is to be refreshed behind the wipe, as once energy has come back, when the frame may; until then no
  // friend walks in.
  void RequestReload() { reloadWanted_ = true; }
  bool ReloadWanted() const { return reloadWanted_; }

  // The stage is being torn down: the plays drop the stage item's props (fireworks, snowball).
  Event<> onTearDown;
  // The play is chosen anew behind the wipe (set by the plays; without one the play stays).
  Callback<> SetGameType;

 private:
  // The entry's stage: once the slot records are built, the stage due now, loaded without a wipe from the entry's
  // next ask on.
  Routine EnterStage();
  Routine LoadStage(bool fade, bool load);
  void TearDown(bool load);
  void RequestStageItemEffects();
  void UnloadStageItemEffects();
  void Build();
  bool RecordsReady() const;
  // Whether the frame may look for a due stage now.
  bool MayChangeStage() const;

  PicnicState& state_;
  PicnicScreens& screens_;
  std::vector<std::string> effLoadList;
  RoutineHandle stageLoad;
  bool reloadWanted_ = false;
  Ref<Node> stageNode_;
};

}  // namespace picnic
