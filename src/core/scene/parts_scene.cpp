#include "core/scene/parts_scene.h"

#include <algorithm>
#include <array>

#include "engine/base/enums.h"
#include "engine/base/error.h"

namespace {

constexpr std::array kPhases{ScenePhase::kVisit, ScenePhase::kFrame, ScenePhase::kLate, ScenePhase::kLeave};

}  // namespace

int PartPlaces::Of(ScenePhase phase) const {
  switch (phase) {
    case ScenePhase::kVisit:
      return visit;
    case ScenePhase::kFrame:
      return frame;
    case ScenePhase::kLate:
      return late;
    case ScenePhase::kLeave:
      return leave;
  }
  return kAbsent;
}

PartsScene::PartsScene() = default;
PartsScene::~PartsScene() = default;

void PartsScene::Register(ScenePart& part, PartPlaces places) {
  if (!registering_) Fail("a part registers only while the scene makes its parts");
  if (std::ranges::any_of(registered_, [&](const Registered& earlier) { return earlier.part == &part; }))
    throw Error("a part registered twice");
  if (std::ranges::all_of(kPhases, [&](ScenePhase phase) { return places.Of(phase) == PartPlaces::kAbsent; }))
    throw Error("a part in no phase");
  for (const ScenePhase phase : kPhases) {
    const int place = places.Of(phase);
    if (place == PartPlaces::kAbsent) continue;
    if (place < 0) throw Error(fmt::format("place {} of {} is not a place", place, EnumName(phase)));
    if (std::ranges::any_of(registered_, [&](const Registered& earlier) { return earlier.places.Of(phase) == place; }))
      throw Error(fmt::format("two parts at place {} of {}", place, EnumName(phase)));
  }
  registered_.push_back({&part, places});
}

void PartsScene::BuildWalks() {
  std::vector<ScenePart*> parts;
  for (const Registered& one : registered_) parts.push_back(one.part);
  all_ = std::make_unique<ScenePartList>(parts);
  for (const ScenePhase phase : kPhases) {
    std::vector<Registered> inPhase;
    std::ranges::copy_if(registered_, std::back_inserter(inPhase),
                         [phase](const Registered& one) { return one.places.Of(phase) != PartPlaces::kAbsent; });
    std::ranges::sort(inPhase, {}, [phase](const Registered& one) { return one.places.Of(phase); });
    parts.clear();
    for (const Registered& one : inPhase) parts.push_back(one.part);
    walks_.push_back(std::make_unique<ScenePartList>(parts));
  }
}

ScenePartList& PartsScene::Walk(ScenePhase phase) const { return *walks_.at(static_cast<std::size_t>(phase)); }

void PartsScene::OnCreateScene() {
  registering_ = true;
  CreateParts();
  registering_ = false;
  BuildWalks();
}

bool PartsScene::OnCreateSceneWait() { return Walk(ScenePhase::kVisit).OnCreateSceneWait(); }

void PartsScene::OnEnableScene(const Shared<SceneArgs>& args) {
  OnEnter(args);
  Walk(ScenePhase::kVisit).OnEnableScene();
}

bool PartsScene::OnEnableSceneWait() { return Walk(ScenePhase::kVisit).OnEnableSceneWait(); }
void PartsScene::OnStartSceneFade() { Walk(ScenePhase::kVisit).OnStartSceneFade(); }
void PartsScene::OnStartSceneFadeWait() { Walk(ScenePhase::kVisit).OnStartSceneFadeWait(); }
void PartsScene::OnStartControl() { Walk(ScenePhase::kVisit).OnStartControl(); }
void PartsScene::Update() { Walk(ScenePhase::kFrame).Update(); }
void PartsScene::LateUpdate() { Walk(ScenePhase::kLate).LateUpdate(); }
void PartsScene::OnStopControl() { Walk(ScenePhase::kVisit).OnStopControl(); }
void PartsScene::OnStopControlFadeWait() { Walk(ScenePhase::kVisit).OnStopControlFadeWait(); }

void PartsScene::OnDisableScene() {
  Walk(ScenePhase::kLeave).OnDisableScene();
  // The parts that the leave does not walk keep no routine into the next visit either.
  all_->EndRoutines();
  OnLeave();
}

bool PartsScene::OnDisableSceneWait() { return Walk(ScenePhase::kLeave).OnDisableSceneWait(); }

void PartsScene::OnDestroyScene() {
  // The walks go first, ending the routines while the parts are still whole.
  walks_.clear();
  all_.reset();
  registered_.clear();
  parts_.reset();
}
