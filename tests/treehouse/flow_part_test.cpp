// The stay reads as idle only while none of its parts runs a flow, and a part that has gone counts no more.
#include <gtest/gtest.h>

#include "tests/treehouse/test_flows.h"

namespace {

using treehouse::TestFlows;
using treehouse::TreeHouseState;

Routine Forever() {
  for (;;) co_await std::suspend_always{};
}

Routine OneFrame() { co_await std::suspend_always{}; }

TEST(FlowParts, TheStayIsIdleOnlyWhileNoPartRunsAFlow) {
  TreeHouseState state;
  TestFlows window{state};
  EXPECT_TRUE(state.IsIdle());
  {
    TestFlows visit{state};
    window.Run(OneFrame());
    visit.Run(Forever());
    EXPECT_FALSE(state.IsIdle());
    window.Frame();
    window.Frame();
    EXPECT_FALSE(state.IsIdle()) << "the window's flow has ended, the visit's runs";
    visit.Clear();
    EXPECT_TRUE(state.IsIdle());
    visit.Run(Forever());
  }
  EXPECT_TRUE(state.IsIdle()) << "a part that has gone runs nothing";
  EXPECT_EQ(state.flowParts.size(), 1U);
}

}  // namespace
