/*
 * Steps coroutines by hand through StepsRoutines and reads what happened from one shared log. The
 * fixture's routines write a word when they start, go on after an await or release a guard, so
 * comparing the log shows order, nesting and code that was never reached. A routine does nothing
 * until its first step, and a step tells whether more is to come. The harder tests let a routine
 * replace, step or destroy itself, its list or its owner while it runs, where its frame must
 * outlive the code still running in it.
 */
#include <gmock/gmock.h>

#include "engine/base/routine_host.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

class RoutineTest : public testing::Test {
 protected:
  // Yields once, so it needs two steps: the first stops at the yield, the second throws for a
  // negative value or returns the double.
  Task<int> Inner(int value) {
    const ScopeGuard guard([this] { log += "~inner "; });
    log += "inner ";
    co_yield std::string("yielded");
    if (value < 0) Fail("negative");
    co_return value * 2;
  }

  // Outer(20) gets 40 from Inner and returns 41. The yield inside Inner also suspends this
  // routine, so the stepper sees the text through the outer task.
  Task<int> Outer(int value) {
    const ScopeGuard guard([this] { log += "~outer "; });
    const int doubled = co_await Inner(value);
    log += "back ";
    co_return doubled + 1;
  }

  Task<std::string> Catching() {
    try {
      co_await Inner(-1);
    } catch (const Error& error) {
      co_return error.what();
    }
    co_return "";
  }

  // Runs `action` inside a nested routine, then tries to go on.
  Routine Doing(Callback<> action) {
    // Heap memory in the frame, so that the sanitizers see a frame that is freed twice or never.
    const std::string local(100, 'x');  // NOLINT(bugprone-unused-local-non-trivial-variable)
    const ScopeGuard guard([this] { log += "~doing "; });
    // If the action has dropped or replaced this routine, control does not come back here and
    // "after " stays out of the log.
    co_await Calling(action);
    log += "after ";
  }

  // The local is read after the action has run, so the frame must still exist then, even if the
  // action destroyed whatever owned the routine. Such a routine stops at the next await: "called "
  // is logged, "awaited " is not.
  Routine Calling(Callback<> action) {
    const std::string local = "called ";
    action();
    log += local;
    // A condition that already holds costs no step, but a routine that has been dropped still
    // stops here.
    co_await Until([] { return true; });
    log += "awaited ";
  }

  // The setter goes out to the caller and may outlive this frame. Calling it after the routine has
  // gone must do nothing.
  Routine Choosing(Callback<void(int)>* window) {
    const Pending<int> choice;
    *window = choice.Setter();
    const int index = co_await choice.Get();
    log += std::to_string(index);
  }

  // Frames(0) ends in the first step, while Frames(1) needs a second one.
  Routine Waiting(int frames) {
    co_await Frames(frames);
    log += std::to_string(frames);
  }

  // Tells its name at each step, for ever.
  Routine Ticking(std::string name) {
    for (;;) {
      log += name;
      co_await NextFrame();
    }
  }

  // A full wait logs "held " and then "released ", an abandoned one "released " alone.
  Routine Holding(int frames) {
    const ScopeGuard guard([this] { log += "released "; });
    co_await Frames(frames);
    log += "held ";
  }

  // The flag comes by pointer because the caller changes it between steps, so it must live as long
  // as the routine does.
  Routine GivingUp(int frames, const bool* giveUp) {
    const bool finished = co_await FinishedBefore(Holding(frames), [giveUp] { return *giveUp; });
    log += finished ? "finished" : "gave up";
  }

  // The parameter lives in the frame, so the count of the shared pointer tells when the frame has
  // been freed.
  Routine Keeping(std::shared_ptr<int> record) {
    co_await NextFrame();
    log += "kept ";
    static_cast<void>(record);
  }

  Routine Replacing(OwnedRoutine* owner) {
    *owner = Waiting(0);
    // Runs after the owner has been given another routine, so that assignment must not free this
    // frame yet. With no await left, the routine then ends normally.
    log += "replaced ";
    co_return;
  }

  std::string log;
  // Declared after log, and so destroyed before it: the guards of a routine still waiting write to
  // log as they are released.
  Routine routine;
};

TEST_F(RoutineTest, NestsYieldsAndReturnsWithoutLosingAFrame) {
  Task<int> task = Outer(20);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(StepsRoutines::Step(task));
  EXPECT_EQ(*task.Yielded<std::string>(), "yielded");
  // Asking for another type than the one yielded gives null, whereas asking for a result before
  // the end throws.
  EXPECT_EQ(task.Yielded<int>(), nullptr);
  EXPECT_THROW(task.Result(), Error);
  EXPECT_FALSE(StepsRoutines::Step(task));
  EXPECT_FALSE(StepsRoutines::Step(task));
  EXPECT_EQ(task.Result(), 41);
  EXPECT_EQ(log, "inner ~inner back ~outer ");
}

TEST_F(RoutineTest, AnExceptionReachesTheAwaiterOrElseTheOwner) {
  Task<std::string> catching = Catching();
  while (StepsRoutines::Step(catching)) continue;
  EXPECT_EQ(catching.Result(), "negative");

  Task<int> failing = Outer(-1);
  // The first step only reaches the yield. The second goes on into Fail, and the exception passes
  // through Outer to the caller of Step, after which the task counts as ended.
  StepsRoutines::Step(failing);
  EXPECT_THROW(StepsRoutines::Step(failing), Error);
  EXPECT_FALSE(StepsRoutines::Step(failing));
}

TEST_F(RoutineTest, DroppingOneInMidWaitReleasesItsGuardsInnermostFirst) {
  Task<int> task = Outer(1);
  StepsRoutines::Step(task);
  task = nullptr;
  EXPECT_EQ(log, "inner ~inner ~outer ");
}

TEST_F(RoutineTest, OneThatReplacesItselfStopsAtItsNextAwait) {
  routine = Doing(Unowned([this] { routine = Waiting(0); }));
  // False speaks of the routine that was stepped, which has stopped, although the variable already
  // holds its successor. That one has not begun, so its "0" needs the next step.
  EXPECT_FALSE(StepsRoutines::Step(routine));
  EXPECT_EQ(log, "called ~doing ");
  ASSERT_TRUE(routine);
  StepsRoutines::Step(routine);
  EXPECT_EQ(log, "called ~doing 0");
}

TEST_F(RoutineTest, SteppingOneFromInsideItselfDoesNothing) {
  // The inner call gives true, since the routine has not ended, and runs nothing: each word
  // appears once in the log.
  routine = Doing(Unowned([this] { EXPECT_TRUE(StepsRoutines::Step(routine)); }));
  EXPECT_FALSE(StepsRoutines::Step(routine));
  EXPECT_EQ(log, "called awaited after ~doing ");
}

TEST_F(RoutineTest, AWindowMayAnswerBeforeOrAfterItsRoutineHasGone) {
  Callback<void(int)> window;
  routine = Choosing(&window);
  StepsRoutines::Step(routine);
  window(2);
  EXPECT_FALSE(StepsRoutines::Step(routine));

  routine = Choosing(&window);
  StepsRoutines::Step(routine);
  routine = nullptr;
  window(3);
  EXPECT_EQ(log, "2");
}

TEST_F(RoutineTest, AListMayGrowBeClearedOrBeDestroyedWhileItIsWalked) {
  auto list = std::make_unique<RoutineList>();
  list->Add(Doing(Unowned([&] {
    // Routines added during the walk are stepped in that same walk. The ten that wait for 0 frames
    // log in the first step, the ten that wait for 1 in the second.
    for (int i = 0; i < 20; ++i) list->Add(Waiting(i % 2));
  })));
  EXPECT_TRUE(StepsRoutines::Step(*list));
  EXPECT_FALSE(StepsRoutines::Step(*list));
  EXPECT_EQ(log, "called awaited after ~doing 00000000001111111111");

  // Clearing has to come first, because the second action destroys the list and nothing makes it
  // anew.
  for (const Callback<>& action :
       {Callback<>(Unowned([&] { list->Clear(); })), Callback<>(Unowned([&] { list.reset(); }))}) {
    log.clear();
    list->Add(Doing(action));
    list->Add(Waiting(0));
    EXPECT_FALSE(StepsRoutines::Step(*list));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("0")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("after")));
  }
}

// A list put in order steps the routines that the order names first, in its order, and the others after them as they
// were; a stopped one named is passed over, and a routine of the list cannot put it in order under its own step.
TEST_F(RoutineTest, AListPutInOrderStepsTheNamedOnesFirst) {
  RoutineList list;
  const RoutineHandle a = list.Add(Ticking("a"));
  const RoutineHandle b = list.Add(Ticking("b"));
  const RoutineHandle c = list.Add(Ticking("c"));
  StepsRoutines::Step(list);
  EXPECT_EQ(std::exchange(log, ""), "abc");
  list.Order(std::vector{c, a});
  StepsRoutines::Step(list);
  EXPECT_EQ(std::exchange(log, ""), "cab");
  b.Stop();
  // The list stood as c, a, b. With b stopped, a is the only one named that can move to the front,
  // and c follows it.
  list.Order(std::vector{b, a});
  StepsRoutines::Step(list);
  EXPECT_EQ(std::exchange(log, ""), "ac");
  list.Add(Doing(Unowned([&] { list.Order(std::vector{c}); })));
  EXPECT_THROW(StepsRoutines::Step(list), Error);
}

TEST_F(RoutineTest, AnOwnedRoutineRunsAtItsOwnersPointAndIsDroppedOnceItHasEnded) {
  const auto record = std::make_shared<int>(0);
  OwnedRoutine owned = Keeping(record);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(StepsRoutines::Run(owned));
  EXPECT_TRUE(owned);
  EXPECT_FALSE(StepsRoutines::Run(owned));
  EXPECT_EQ(log, "kept ");
  // Its frame is freed as it ends, not when the next routine takes its place: a record that holds its own routine
  // holds itself no longer.
  EXPECT_EQ(record.use_count(), 1);
  EXPECT_FALSE(owned);
  EXPECT_FALSE(StepsRoutines::Run(owned));

  log.clear();
  // Start takes the first step at once, and as Holding(0) has nothing to wait for, it ends and is
  // dropped inside this call.
  owned.Start(Holding(0));
  EXPECT_EQ(log, "held released ");
  EXPECT_FALSE(owned);

  owned = Doing(Unowned([] { Fail("thrown"); }));
  EXPECT_THROW(StepsRoutines::Run(owned), Error);
  EXPECT_FALSE(owned);
}

TEST_F(RoutineTest, AnOwnedRoutineMayReplaceOrDestroyItsOwnerInItsStep) {
  OwnedRoutine owned;
  owned = Doing(Unowned([&] { owned = Waiting(0); }));
  EXPECT_FALSE(StepsRoutines::Run(owned));
  // The routine put in its place is kept, to run at the next point.
  ASSERT_TRUE(owned);
  EXPECT_FALSE(StepsRoutines::Run(owned));
  EXPECT_EQ(log, "called ~doing 0");

  // One that puts another in its place as its last act leaves that one there.
  log.clear();
  owned = Replacing(&owned);
  EXPECT_FALSE(StepsRoutines::Run(owned));
  ASSERT_TRUE(owned);
  EXPECT_FALSE(StepsRoutines::Run(owned));
  EXPECT_EQ(log, "replaced 0");

  log.clear();
  auto holder = std::make_unique<OwnedRoutine>();
  *holder = Doing(Unowned([&] { holder.reset(); }));
  // The owner passed in is destroyed during the step, so Run must not touch it once the routine
  // has handed control back.
  EXPECT_FALSE(StepsRoutines::Run(*holder));
  EXPECT_EQ(holder, nullptr);
  EXPECT_EQ(log, "called ~doing ");
}

TEST_F(RoutineTest, AWaitThatMayBeAbandonedTellsWhetherItFinished) {
  // Steps for giveUpAtStep are counted from 0, while steps is the number taken, the last included.
  // With {5, 2, 3}, steps 0 and 1 wait, and step 2, the third, finds the flag set and releases the
  // wait.
  struct Case {
    int frames;
    int giveUpAtStep;
    int steps;
    std::string log;
  };
  for (const Case& test : {
           Case{0, 0, 1, "held released finished"},
           Case{2, 9, 3, "held released finished"},
           // The wait is stepped first, so one that ends in the frame of giving up has finished.
           Case{2, 2, 3, "held released finished"},
           Case{5, 2, 3, "released gave up"},
           Case{5, 0, 1, "released gave up"},
       }) {
    log.clear();
    bool giveUp = false;
    routine = GivingUp(test.frames, &giveUp);
    int steps = 0;
    // The limit makes a routine that never ends fail the test instead of hanging it. The break
    // skips the last increment, hence the steps + 1 below.
    for (; steps < 10; ++steps) {
      giveUp = steps >= test.giveUpAtStep;
      if (!StepsRoutines::Step(routine)) break;
    }
    EXPECT_EQ(steps + 1, test.steps) << test.frames << " " << test.giveUpAtStep;
    EXPECT_EQ(log, test.log) << test.frames << " " << test.giveUpAtStep;
  }
}

TEST_F(RoutineTest, DroppingTheOwnerOfAnAbandonableWaitReleasesTheWait) {
  const bool never = false;
  routine = GivingUp(5, &never);
  StepsRoutines::Step(routine);
  StepsRoutines::Step(routine);
  EXPECT_EQ(log, "");
  routine = nullptr;
  EXPECT_EQ(log, "released ");
}

}  // namespace
