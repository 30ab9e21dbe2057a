// StepsRoutines: steps a routine one step at a time, as only the engine's drivers may, for the tests that drive a
// routine frame by frame and look at it between the steps. It is the one friend that the drivers give the tests,
// defined here alone. The game has no such door: check-rooms refuses the name outside tests/, and any other definition
// of it.
#pragma once

#include <utility>

#include "engine/base/routine.h"
#include "engine/base/routine_host.h"

struct StepsRoutines {
  // Runs up to the next wait and tells whether there is more to do, as the drivers' step does.
  template <class T>
  static bool Step(Task<T>& routine) {
    return routine.Step();
  }
  // A routine made for the step alone, dropped after it.
  template <class T>
  static bool Step(Task<T>&& routine) {
    return routine.Step();
  }
  // An owned routine at its owner's point.
  static bool Run(OwnedRoutine& owned) { return owned.Run(); }
  // A list of routines side by side, as the scene manager steps a scene's.
  static bool Step(RoutineList& list) { return list.Step(); }
  // A held task or a queue of tasks (core's Project::Lib) at its owner's point.
  template <class Tasks>
  static void Execute(Tasks& tasks) {
    tasks.Execute();
  }
};
