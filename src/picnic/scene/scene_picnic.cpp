#include "picnic/scene/scene_picnic.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "picnic/energy/energy_rules.h"
#include "picnic/loop/drops.h"
#include "picnic/loop/first_visit.h"
#include "picnic/loop/scene_change.h"
#include "picnic/scene/picnic_entry.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/stage/picnic_stage.h"

namespace picnic {

namespace {

// Until the energy part shows it: the server's energy as drained up to now.
void DrainedEnergy(PicnicState& state) {
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  const int placed =
      static_cast<int>(std::ranges::count_if(picnic.CharaDataList, [](const auto& c) { return c.CharaId > 0; }));
  const Drained now =
      CalcEnegy(picnic.Energy, (TimeManager::Now() - picnic.LastUpdateTime).ticks / kTicksPerSecond, placed);
  state.energy = state.energyBase = now.energy;
}

}  // namespace

struct ScenePicnic::Parts {
  explicit Parts(PicnicState& state)
      : screens(state),
        entry(state, screens),
        stage(state, screens),
        drops(state, screens),
        firstVisit(state),
        sceneChange(state, screens) {
    screens.charaEdited = Unowned([&state] { return static_cast<bool>(state.chgChr); });
    screens.playEdited = Unowned([&state] { return static_cast<bool>(state.chgPly); });
    entry.CalcEnegy = Unowned([&state] { DrainedEnergy(state); });
  }

  PicnicScreens screens;
  PicnicEntry entry;
  PicnicStage stage;
  Drops drops;
  FirstVisit firstVisit;
  SceneChange sceneChange;
  FrameStep dropWindow{{&drops, &Drops::ShowWindow}};
  FrameStep counters{{&drops, &Drops::RefreshCounters}};
  FrameStep bar{{&screens, &PicnicScreens::UpdateMenu}};

  // The entry: the screens and the requests, the slot records, the stage they wait for, then what the stage's play
  // needs.
  ScenePartList visit{&screens, &entry, &stage, &drops, &firstVisit, &sceneChange};
  // The leave: the stage routine ends, the models go, the screens hide.
  ScenePartList leave{&stage, &drops, &entry, &screens};
  // The frame, in the order of its steps: the drops' fetch, the first visit, the drops' window, the rank-item
  // counters, the menu bar, the stage, the scene change.
  ScenePartList frame{&drops, &firstVisit, &dropWindow, &counters, &bar, &stage, &sceneChange};
  LatePartList late{};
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
