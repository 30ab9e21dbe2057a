// WorldTest: a fixture with a world on a stepped clock.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

class WorldTest : public testing::Test {
 protected:
  WorldTest() { SeedGameRandom(1); }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceFrame();
      world.RunFrame();
    }
  }

  // False when the condition does not come true within `most` frames.
  template <class Condition>
  [[nodiscard]] bool RunUntil(Condition condition, int most = 3600) {
    for (int i = 0; i < most; ++i) {
      if (condition()) return true;
      RunFrames();
    }
    return false;
  }

  // Noon of Wednesday, 10 June 2026, on the game's wall clock.
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  World world;
};
