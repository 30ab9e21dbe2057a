// SampleWorld: a fixture that logs in to the real sandbox and builds every static table from what it downloads.
#pragma once

#include <optional>

#include "tests/support/data/data_test.h"
#include "tests/support/net/real_sandbox.h"

class SampleWorld : public DataTest, public Tracked {
 protected:
  // `player` is one of the sandbox's: starter, veteran or new. Check it with ASSERT_NO_FATAL_FAILURE.
  void Enter(const std::string& player = "starter");
  using DataTest::Enter;

  TemporaryFolder dataFolder;
  std::optional<RealSandbox> sandbox;
};
