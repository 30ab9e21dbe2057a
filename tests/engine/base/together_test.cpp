#include "engine/base/together.h"

#include <gmock/gmock.h>

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

class TogetherTest : public testing::Test {
 protected:
  // Notes each of its frames as "name<frame>", then "name." at its end or "~name" when it is released.
  Routine Counting(std::string name, int frames) {
    const ScopeGuard released([this, name] { log += "~" + name + " "; });
    for (int frame = 0; frame < frames; ++frame) {
      log += name + std::to_string(frame) + " ";
      co_await NextFrame();
    }
    log += name + ". ";
  }

  // Sets the flag once the inner routine has ended.
  static Routine Marking(Routine inner, bool* over) {
    const ScopeGuard ended([over] { *over = true; });
    co_await std::move(inner);
  }

  Routine Throwing(int frames) {
    co_await Frames(frames);
    Fail("broken");
  }

  // A routine that awaits the whole, and notes what the whole threw.
  Routine Awaiting(Routine whole) {
    try {
      co_await std::move(whole);
      log += "done ";
    } catch (const Error& error) {
      log += std::string("caught ") + error.what() + " ";
    }
  }

  Routine Nested() {
    co_await Counting("n", 1);
    co_await Together(Counting("x", 1), Counting("y", 2));
  }

  // Steps until the routine ends, at most `limit` times, and tells how many steps it took.
  static int StepsToEnd(Routine& routine, int limit = 10) {
    int steps = 1;
    while (StepsRoutines::Step(routine) && steps < limit) ++steps;
    return steps;
  }

  std::string Taken() { return std::exchange(log, ""); }

  std::string log;
};

TEST_F(TogetherTest, BothGoOnInEachStepAndTheWholeEndsWithTheLater) {
  Routine whole = Together(Counting("a", 1), Counting("b", 3));
  EXPECT_EQ(StepsToEnd(whole), 4);
  EXPECT_EQ(Taken(), "a0 b0 a. ~a b1 b2 b. ~b ");
  EXPECT_FALSE(whole);

  // Two that end in the same step end the whole in it; an empty one counts as ended.
  Routine same = Together(Counting("c", 1), Counting("d", 1), Routine());
  EXPECT_EQ(StepsToEnd(same), 2);
  EXPECT_EQ(Taken(), "c0 d0 c. ~c d. ~d ");

  // As many as a list holds, in its order; none ends at once.
  std::vector<Routine> list;
  for (const char* name : {"e", "f", "g"}) list.push_back(Counting(name, name[0] == 'f' ? 2 : 1));
  Routine listed = Together(std::move(list));
  EXPECT_EQ(StepsToEnd(listed), 3);
  EXPECT_EQ(Taken(), "e0 f0 g0 e. ~e f1 g. ~g f. ~f ");
  Routine none = Together(std::vector<Routine>());
  EXPECT_EQ(StepsToEnd(none), 1);
}

TEST_F(TogetherTest, WhatOneThrowsReleasesTheOtherAndReachesTheAwaiter) {
  Routine awaiting = Awaiting(Together(Counting("a", 5), Throwing(1)));
  EXPECT_EQ(StepsToEnd(awaiting), 2);
  EXPECT_EQ(Taken(), "a0 a1 ~a caught broken ");

  // Without an awaiter it comes out of the step; the other never steps again, and goes with the whole.
  Routine whole = Together(Counting("b", 2), Throwing(0));
  EXPECT_THROW(StepsRoutines::Step(whole), Error);
  EXPECT_FALSE(whole);
  EXPECT_FALSE(StepsRoutines::Step(whole));
  whole = nullptr;
  EXPECT_EQ(Taken(), "b0 ~b ");
}

TEST_F(TogetherTest, DroppingTheWholeReleasesBothInMidWait) {
  Routine whole = Together(Counting("a", 5), Counting("b", 5));
  StepsRoutines::Step(whole);
  StepsRoutines::Step(whole);
  EXPECT_EQ(Taken(), "a0 b0 a1 b1 ");
  whole = nullptr;
  EXPECT_EQ(Taken(), "~a ~b ");
}

TEST_F(TogetherTest, NestsInsideTheRoutinesItRunsAndInsideAnother) {
  Routine whole = Awaiting(Together(Nested(), Counting("m", 2)));
  EXPECT_EQ(StepsToEnd(whole), 4);
  EXPECT_EQ(Taken(), "n0 m0 n. ~n x0 y0 m1 x. ~x y1 m. ~m y. ~y done ");
}

// As a playback and the loader beside it: the loader never moves in the step in which the playback has ended, and
// nothing moves once their object has been torn down.
TEST_F(TogetherTest, WhileTheConditionHoldsEachStepsInTurnAndTheWholeEndsAtTheFirstThatItDoesNot) {
  bool firstOver = false;
  bool torn = false;
  const Callback<bool()> keepOn = Unowned([&] { return !torn && !firstOver; });

  Routine whole = TogetherWhile(keepOn, Marking(Counting("a", 2), &firstOver), Counting("b", 5));
  EXPECT_EQ(StepsToEnd(whole), 3);
  EXPECT_EQ(Taken(), "a0 b0 a1 b1 a. ~a ~b ");

  firstOver = false;
  Routine other = TogetherWhile(keepOn, Counting("c", 5), Counting("d", 5));
  StepsRoutines::Step(other);
  torn = true;
  EXPECT_FALSE(StepsRoutines::Step(other));
  EXPECT_EQ(Taken(), "c0 d0 ~c ~d ");

  // While it holds, it is Together: the whole ends with the later of them.
  torn = false;
  Routine both = TogetherWhile(keepOn, Counting("e", 1), Counting("f", 2));
  EXPECT_EQ(StepsToEnd(both), 3);
  EXPECT_EQ(Taken(), "e0 f0 e. ~e f1 f. ~f ");
}

}  // namespace
