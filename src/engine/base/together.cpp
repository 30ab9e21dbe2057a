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

}  // namespace detail
