// BaseScene: one screen of the game, as the scene manager drives it.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/base/ref.h"
#include "engine/base/routine_host.h"

// The hooks are listed in their order. Each ...Wait that answers is asked once a frame until it says true. What a hook
// throws is reported, and the change goes on.
class BaseScene : public Tracked {
 public:
  BaseScene() = default;
  BaseScene(const BaseScene&) = delete;
  BaseScene& operator=(const BaseScene&) = delete;
  virtual ~BaseScene() = default;

  // Once for each object. Most scenes are kept when they are left, and entered again as they are.

  // Templates to load beforehand, one in each frame.
  virtual std::vector<std::string> FirstLoadResourcesList() { return {}; }
  virtual void OnCreateScene() {}
  virtual bool OnCreateSceneWait() { return true; }

  // On every visit.

  virtual void OnEnableScene(const Shared<SceneArgs>& /*args*/) {}
  virtual bool OnEnableSceneWait() { return true; }
  virtual void OnStartSceneFade() {}
  // In each frame of the fade, if there is one.
  virtual void OnStartSceneFadeWait() {}
  virtual void OnStartControl() {}
  // While no change is requested or running.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnStopControl() {}
  virtual void OnStopControlFadeWait() {}
  virtual void OnDisableScene() {}
  virtual bool OnDisableSceneWait() { return true; }

  // After a reboot it may come without OnDisableScene.
  virtual void OnDestroyScene() {}

  // A flow that the scene runs itself, as its Update would: the first step at once, then one step right after each
  // Update, so only while the scene has control. It dies with the scene's disable, or with the scene. A panel's
  // controller starts its routines with Component::StartRoutine instead, which its panel's hiding ends.
  RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine)); }
  // In place of the one that `slot` names, which stops.
  void StartRoutine(RoutineHandle& slot, Routine routine) { routines_.Start(slot, std::move(routine)); }

 protected:
  // What the scene change waits for before it goes on, begun in one of its hooks (OnCreateScene, OnEnableScene,
  // OnDisableScene): the change steps it each time it would ask that hook's ...Wait, and asks the wait only once it has
  // ended. A later hold replaces it; it ends once the scene has been left, or with the scene.
  //
  //   void OnCreateScene() override { ...; HoldChange(SoundManager::LoadCueSheetWithDownload(sheet)); }
  void HoldChange(Routine routine) { held_ = std::move(routine); }

 private:
  friend class SceneManager;
  friend class SceneChange;

  RoutineList routines_;
  Routine held_;
};
