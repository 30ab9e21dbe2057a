/*
 * Sizes the pool from the process's own cores and hands the number over through an environment
 * variable.
 */
#include "engine/render/filling_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include <sched.h>

namespace gfx {
namespace {

constexpr int kCoresLeftToTheCallingThread = 2;
constexpr const char* kFillingThreadsVariable = "LP_NUM_THREADS";

}  // namespace

int FillingThreadsFor(int cores) {
  // 7 cores give max(6, 5) = 6, and 12 give max(6, 10) = 10.
  return std::max(std::min(cores, kCoresAllFilling), cores - kCoresLeftToTheCallingThread);
}

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  // The library may answer 0 for unknown.
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void ChooseFillingThreads() {
  setenv(kFillingThreadsVariable, std::to_string(FillingThreadsFor(UsableCores())).c_str(), 0);
}

}  // namespace gfx
