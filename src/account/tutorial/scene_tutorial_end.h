// SceneTutorialEnd: the tutorial's data reset. It throws away every record that the tutorial made up, reloads the
// master data and the player's own data from the server, and then hands the step back to the driver.
#pragma once

#include "core/scene/base_scene.h"
#include "engine/base/routine.h"

class SceneTutorialEnd : public BaseScene {
 public:
  using DataRoutine = Routine (*)();

  // `initialize` re-creates the data managers and loads them from the server.
  explicit SceneTutorialEnd(DataRoutine initialize) : initialize_(initialize) {}

  bool OnEnableSceneWait() override;

 private:
  Routine ResetData();

  DataRoutine initialize_;
  RoutineHandle initDataManager;
};
