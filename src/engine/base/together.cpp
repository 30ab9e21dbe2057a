#include "engine/base/together.h"

#include <algorithm>

#include "engine/base/waits.h"

namespace detail {

Routine RunTogether(std::vector<Routine> routines) {
  for (;;) {
    // Each goes on while the others wait; one that throws leaves this frame, whose end drops the rest.
    for (Routine& routine : routines) routine.Step();
    if (std::ranges::none_of(routines, [](const Routine& routine) { return static_cast<bool>(routine); })) co_return;
    co_await NextFrame();
  }
}

namespace {

// Steps each while the condition holds, and tells whether the whole goes on.
bool StepEachWhile(std::vector<Routine>& routines, const Callback<bool()>& keepOn) {
  for (Routine& routine : routines) {
    if (!keepOn()) return false;
    routine.Step();
  }
  return std::ranges::any_of(routines, [](const Routine& routine) { return static_cast<bool>(routine); });
}

}  // namespace

Routine RunTogetherWhile(Callback<bool()> keepOn, std::vector<Routine> routines) {
  while (StepEachWhile(routines, keepOn)) co_await NextFrame();
  // Those that still wait are released as the whole ends, not when its owner drops it.
  routines.clear();
}

}  // namespace detail
