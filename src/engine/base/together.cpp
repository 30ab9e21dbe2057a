#include "engine/base/together.h"

#include <algorithm>

#include "engine/base/waits.h"

namespace detail {

Routine RunsTogether::All(std::vector<Routine> routines) {
  for (;;) {
    // Each goes on while the others wait; one that throws leaves this frame, whose end drops the rest.
    for (Routine& routine : routines) routine.Step();
    if (std::ranges::none_of(routines, [](const Routine& routine) { return static_cast<bool>(routine); })) co_return;
    co_await NextFrame();
  }
}

bool RunsTogether::StepEachWhile(std::vector<Routine>& routines, const Callback<bool()>& keepOn) {
  for (Routine& routine : routines) {
    if (!keepOn()) return false;
    routine.Step();
  }
  return std::ranges::any_of(routines, [](const Routine& routine) { return static_cast<bool>(routine); });
}

Routine RunsTogether::While(Callback<bool()> keepOn, std::vector<Routine> routines) {
  while (StepEachWhile(routines, keepOn)) co_await NextFrame();
  // Those that still wait are released as the whole ends, not when its owner drops it.
  routines.clear();
}

}  // namespace detail
