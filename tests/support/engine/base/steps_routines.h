// StepsRoutines: steps a routine one step at a time, as only the engine's drivers may, for the tests that drive a
// routine frame by frame and look at it between the steps. The game has no such door: check-rooms refuses the name
// outside tests/.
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
};
