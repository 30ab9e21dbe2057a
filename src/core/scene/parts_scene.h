// PartsScene: the base of a scene too large for one class, as PanelScene is of a panel screen. The scene makes its
// parts and writes, for each phase, the order in which its walk takes them; the base walks them for every hook of the
// scene manager and of the frame, and ends their routines when the scene is left.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/scene/base_scene.h"
#include "core/scene/scene_part.h"
#include "engine/base/enums.h"

// The walks of a scene of parts; each hook of a part belongs to one of them. kVisit: the entry's hooks, from
// OnCreateSceneWait through OnStartControl, OnStopControl and OnStopControlFadeWait; kFrame: Update; kLate: LateUpdate,
// after the frame's animation; kLeave: OnDisableScene and its wait.
NAMED_ENUM(ScenePhase, kVisit, kFrame, kLate, kLeave);

// The parts of one phase's walk, in the order that it takes them: `{p.entry, p.hud, p.camera}`.
using PartWalk = std::vector<std::reference_wrapper<ScenePart>>;

// The hooks are the base's own. A scene makes its parts in CreateParts, hands them to the base with MakeParts and
// orders each phase's walk; it adds to the walks only through OnEnter and OnLeave, and what a scene's own hook would do
// is a part of its own, at its place in the walks.
class PartsScene : public BaseScene {
 public:
  PartsScene();
  ~PartsScene() override;

  void OnCreateScene() final;
  bool OnCreateSceneWait() final;
  void OnEnableScene(const Shared<SceneArgs>& args) final;
  bool OnEnableSceneWait() final;
  void OnStartSceneFade() final;
  void OnStartSceneFadeWait() final;
  void OnStartControl() final;
  void Update() final;
  void LateUpdate() final;
  void OnStopControl() final;
  void OnStopControlFadeWait() final;
  void OnDisableScene() final;
  bool OnDisableSceneWait() final;
  void OnDestroyScene() final;

 protected:
  // Once, in OnCreateScene: makes the parts through MakeParts, and orders the walks.
  virtual void CreateParts() = 0;
  // On every entry, before the parts' OnEnableScene: the visit's arguments.
  virtual void OnEnter(const Shared<SceneArgs>& /*args*/) {}
  // On every exit, after the parts' OnDisableScene.
  virtual void OnLeave() {}

  // Only within CreateParts: adds the parts to the end of the phase's walk, in their order. A part twice in one walk
  // is refused, since its place there would then be nobody's choice; a part that no walk takes has no part in the
  // scene.
  void AddToWalk(ScenePhase phase, PartWalk parts);
  // The record that holds the scene's parts, and whatever they share. The base keeps it until OnDestroyScene, or
  // until the scene object goes without one, and destroys it only once the walks have ended the parts' routines.
  template <class Parts, class... Args>
  Parts& MakeParts(Args&&... args) {
    auto parts = std::make_shared<Parts>(std::forward<Args>(args)...);
    Parts& made = *parts;
    parts_ = std::move(parts);
    return made;
  }

 private:
  ScenePartList& Walk(ScenePhase phase) const;
  void BuildWalks();

  // Before the walks, so that they go first.
  std::shared_ptr<void> parts_;
  std::vector<std::vector<ScenePart*>> added_;
  bool adding_ = false;
  // Every part in the order of its first walk (the visit's, the frame's, the late step's, the leave's), then one walk
  // for each phase.
  std::unique_ptr<ScenePartList> all_;
  std::vector<std::unique_ptr<ScenePartList>> walks_;
};
