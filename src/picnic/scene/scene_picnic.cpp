#include "picnic/scene/scene_picnic.h"

#include "picnic/chara/picnic_charas.h"
#include "picnic/energy/picnic_energy.h"
#include "picnic/loop/drops.h"
#include "picnic/loop/first_visit.h"
#include "picnic/loop/scene_change.h"
#include "picnic/loop/slot_locks.h"
#include "picnic/panels/picnic_panels.h"
#include "picnic/plays/picnic_plays.h"
#include "picnic/scene/picnic_entry.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/stage/picnic_stage.h"

namespace picnic {

struct ScenePicnic::Parts {
  explicit Parts(PicnicState& state)
      : screens(state),
        entry(state, screens),
        stage(state, screens),
        energy(state, screens),
        drops(state, screens),
        firstVisit(state),
        slotLocks(state),
        sceneChange(state, screens),
        charas(state),
        plays(state),
        panels(state, screens) {
    screens.charaEdited = Unowned([&state] { return static_cast<bool>(state.chgChr); });
    screens.playEdited = Unowned([&state] { return static_cast<bool>(state.chgPly); });
    entry.CalcEnegy = {&energy, [this] { energy.CalcEnegy(); }};
    drops.DispFood = {&energy, &PicnicEnergy::DispFood};
    sceneChange.OpenStaminaCharge = {&energy, &PicnicEnergy::OpenStaminaCharge};
    stage.SetGameType = Unowned([this] { plays.SetGameType(); });
    screens.closeCharaPanel = {&panels, &PicnicPanels::CloseCharaPanel};
    screens.closePlayPanel = {&panels, &PicnicPanels::ClosePlayPanel};
    energy.closePanels = Unowned([this] {
      panels.CloseCharaPanel();
      panels.ClosePlayPanel();
    });
    drops.RefreshListCounters = {&panels, &PicnicPanels::RefreshListCounters};
    panels.NextView = {&stage, &PicnicStage::NextView};
    panels.StayAtEntry = {&charas, &PicnicCharas::StayAtEntry};
  }

  PicnicScreens screens;
  PicnicEntry entry;
  PicnicStage stage;
  PicnicEnergy energy;
  Drops drops;
  FirstVisit firstVisit;
  SlotLocks slotLocks;
  SceneChange sceneChange;
  PicnicCharas charas;
  PicnicPlays plays;
  PicnicPanels panels;
  FrameStep refills{{&energy, &PicnicEnergy::SendRefills}};
  FrameStep dropWindow{{&drops, &Drops::ShowWindow}};
  FrameStep counters{{&drops, &Drops::RefreshCounters}};
  FrameStep bar{{&screens, &PicnicScreens::UpdateMenu}};

  // The entry: the screens and the requests, the slot records, the stage they wait for, the energy, then the panels'
  // lists with the friends at their spots, and what the stage's play needs.
  // During the fade-in the friends' routines and the plays step too, so that the field moves.
  ScenePartList visit{&screens, &entry, &stage, &energy, &panels, &drops, &firstVisit, &sceneChange, &charas, &plays};
  // The leave: the plays' props go, the stage routine ends, the models go, the lists and the screens hide.
  ScenePartList leave{&plays, &energy, &stage, &drops, &entry, &panels, &screens};
  // The frame, in the order of its steps: the drops' fetch, the energy display and the purchase's end, the first
  // visit, the refills' sending, the drops' window, the rank-item counters, the menu bar, the panels, the stage, the
  // slot records, the plays, the slots' locks, the scene change.
  ScenePartList frame{&drops,  &energy, &firstVisit, &refills, &dropWindow, &counters,   &bar,
                      &panels, &stage,  &charas,     &plays,   &slotLocks,  &sceneChange};
  LatePartList late{&plays};
};

ScenePicnic::ScenePicnic() = default;
ScenePicnic::~ScenePicnic() = default;

void ScenePicnic::OnCreateScene() { parts_ = std::make_unique<Parts>(state_); }
bool ScenePicnic::OnCreateSceneWait() { return parts_->visit.OnCreateSceneWait(); }
void ScenePicnic::OnEnableScene(const Shared<SceneArgs>& /*args*/) { parts_->visit.OnEnableScene(); }
bool ScenePicnic::OnEnableSceneWait() { return parts_->visit.OnEnableSceneWait(); }
void ScenePicnic::OnStartSceneFade() { parts_->visit.OnStartSceneFade(); }
void ScenePicnic::OnStartSceneFadeWait() { parts_->visit.OnStartSceneFadeWait(); }
void ScenePicnic::OnStartControl() { parts_->visit.OnStartControl(); }
void ScenePicnic::Update() { parts_->frame.Update(); }
void ScenePicnic::LateUpdate() { parts_->late.LateUpdate(); }
void ScenePicnic::OnDisableScene() { parts_->leave.OnDisableScene(); }
bool ScenePicnic::OnDisableSceneWait() { return parts_->leave.OnDisableSceneWait(); }
void ScenePicnic::OnDestroyScene() { parts_.reset(); }

}  // namespace picnic
