// AccurateTimer: runs actions off the main thread, now or after a delay. What an action throws is logged.
#pragma once

#include <cstdint>

#include "Modules/Foundation/Concurrency/concurrent.h"

namespace HX::Foundation::Utilities::AccurateTimer {

// After `delay` milliseconds, on the timer's one worker: by due time, and in the order of scheduling within a tick.
void Schedule(Concurrency::Action task, std::int64_t delay);
// At once, on the pool. False when the process is exiting.
bool Execute(Concurrency::Action task);
// The actions that have been handed over for running and have not ended.
int ConcurrentTaskCount();

}  // namespace HX::Foundation::Utilities::AccurateTimer
