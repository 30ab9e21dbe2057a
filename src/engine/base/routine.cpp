/*
 * Step resumes the innermost of a chain of nested coroutines until one suspends without handing
 * over, and Stop destroys the chain's frames.
 */
#include "engine/base/routine.h"

namespace detail {

bool RoutineState::Step() {
  if (finished || stopped) return false;
  if (running) return true;

  running = true;
  try {
    if (!wait || wait->IsOver()) {
      wait = nullptr;
      if (!innermost) innermost = root;
      for (handedOver = true; handedOver && !stopped;) {
        handedOver = false;
        innermost.resume();
      }
    }
  } catch (...) {
    // Only a wait's condition throws to here; the routine's own exceptions arrive in `failure`.
    failure = std::current_exception();
    stopped = true;
  }
  running = false;

  if (stopped) Stop();
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  return !finished && !stopped;
}

void RoutineState::Stop() {
  stopped = true;
  // A running coroutine's frame must not be destroyed, so Step calls this again once control is
  // back.
  if (running) return;
  wait = nullptr;
  // Emptied first, so a local's destructor that calls Stop finds nothing left to destroy.
  if (root) std::exchange(root, nullptr).destroy();
}

void PromiseBase::ReturnToCaller() noexcept {
  if (caller) {
    state->innermost = caller;
    state->handedOver = true;
  } else {
    state->finished = true;
  }
}

}  // namespace detail
