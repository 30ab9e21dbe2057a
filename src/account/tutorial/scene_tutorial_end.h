// SceneTutorialEnd: the tutorial's data reset. It throws away every record that the tutorial made up, reloads the
// master data and the player's own data from the server, and then hands the step back to the driver.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"

class SceneTutorialEnd : public BaseScene {
 public:
  using DataRoutine = Routine (*)();

  // `initialize` re-creates the data managers and loads them from the server.
  explicit SceneTutorialEnd(DataRoutine initialize) : initialize_(initialize) {}

  // A step's save may still be on its way; the managers it answers to are replaced once it has been answered.
  void OnEnableScene(const Shared<SceneArgs>& args) override;
  bool OnEnableSceneWait() override;

 private:
  static Routine AwaitSaved();
  Routine ResetData();

  DataRoutine initialize_;
  RoutineHandle saved_;
  RoutineHandle initDataManager;
  // Last, so that its routine is the first to go.
  RoutineHost host_;
};
