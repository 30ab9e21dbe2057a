/*
 * Turns each hook that the scene manager calls into a walk over a list of parts. CreateParts first
 * fills one vector per phase, then BuildWalks makes from them the lists that the other hooks look
 * up, so those hooks need OnCreateScene to have run. OnDestroyScene drops lists, vectors and
 * parts, which leaves the object ready to be created anew.
 */
#include "core/scene/parts_scene.h"

#include <algorithm>
#include <array>

#include "engine/base/enums.h"
#include "engine/base/error.h"

namespace {

// Only the count is used: a phase's value is its index into added_ and walks_, and at() throws for
// one beyond it.
constexpr std::array kPhases{ScenePhase::kVisit, ScenePhase::kFrame, ScenePhase::kLate, ScenePhase::kLeave};

}  // namespace

PartsScene::PartsScene() : added_(kPhases.size()) {}
PartsScene::~PartsScene() = default;

void PartsScene::AddToWalk(ScenePhase phase, PartWalk parts) {
  // BuildWalks reads the vectors once, so a part added later would never be walked.
  if (!adding_) Fail("a walk takes parts only while the scene makes them");
  std::vector<ScenePart*>& walk = added_.at(static_cast<std::size_t>(phase));
  for (ScenePart& part : parts) {
    if (std::ranges::find(walk, &part) != walk.end())
      throw Error(fmt::format("a part twice in the walk of {}", EnumName(phase)));
    walk.push_back(&part);
  }
}

void PartsScene::BuildWalks() {
  // Walks {a, b} and {b, c} give {a, b, c}: the filter looks into this list while it is being
  // filled.
  std::vector<ScenePart*> all;
  for (const std::vector<ScenePart*>& walk : added_)
    std::ranges::copy_if(walk, std::back_inserter(all),
                         [&](ScenePart* part) { return !std::ranges::count(all, part); });
  all_ = std::make_unique<ScenePartList>(all);
  // Pushed in the order of the phases, so that Walk finds each list under its phase's index.
  for (const std::vector<ScenePart*>& walk : added_) walks_.push_back(std::make_unique<ScenePartList>(walk));
}

ScenePartList& PartsScene::Walk(ScenePhase phase) const { return *walks_.at(static_cast<std::size_t>(phase)); }

void PartsScene::OnCreateScene() {
  adding_ = true;
  CreateParts();
  adding_ = false;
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
  // The lists were built from plain pointers to the parts, so parts_ is let go last.
  all_.reset();
  added_.assign(kPhases.size(), {});
  parts_.reset();
}
