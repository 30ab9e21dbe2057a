/*
 * Collects the rooms' wiring functions and calls them when WireRooms runs.
 */
#include "app/wiring.h"

#include <vector>

namespace {

std::vector<void (*)()>& Registered() {
  // Made on first use, so it exists whichever file's static initialiser registers first.
  static std::vector<void (*)()> rooms;
  return rooms;
}

}  // namespace

bool RegisterWiring(void (*wire)()) {
  Registered().push_back(wire);
  return true;
}

void WireRooms() {
  for (const auto wire : Registered()) wire();
}
