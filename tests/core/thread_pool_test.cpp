#include "core/thread/thread_pool.h"

#include <latch>

#include "tests/support/engine/scene/world_test.h"

namespace {

using ORVFW::Thread::ThreadPool;

class ThreadPoolTest : public WorldTest {
 protected:
  // A fault that strands a job fails the test rather than hang it.
  void Drain() const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pool.IsProcessDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the jobs do not end";
      std::this_thread::yield();
    }
  }

  ThreadPool& pool = Node::Create("Root").Add<ThreadPool>();
};

TEST_F(ThreadPoolTest, AFifthJobWaitsForOneOfFour) {
  std::latch started(4);
  std::latch released(1);
  for (int i = 0; i < 4; ++i) {
    ThreadPool::Invoke([&] {
      started.count_down();
      released.wait();
    });
  }
  const auto fifth = ThreadPool::Invoke([] { return std::string("five"); });
  // A pool of fewer workers would never start the four: the test gives up rather than wait for ever.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!started.try_wait() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  if (!started.try_wait()) {
    released.count_down();
    Drain();
    FAIL() << "four jobs do not run at once";
  }
  EXPECT_EQ(pool.GetExecuteProcessNum(), 4);
  EXPECT_EQ(pool.GetWaitProcessNum(), 1);
  EXPECT_EQ(fifth->result(), "");
  released.count_down();
  Drain();
  EXPECT_EQ(fifth->result(), "five");
}

TEST_F(ThreadPoolTest, AJobThatThrowsCompletesAsFailedAndLeavesItsWorker) {
  pool.SetThreadsMax(1);
  const auto broken = ThreadPool::Invoke([]() -> int { Fail("broken"); });
  const auto next = ThreadPool::Invoke([] {});
  Drain();
  EXPECT_TRUE(broken->isCompleted() && broken->isFailed());
  EXPECT_TRUE(next->isCompleted() && !next->isFailed());
}

// However quickly a worker ends a job, the frames see it end in a later frame than the one that started it: a routine
// that waits for it takes as many frames on a busy machine as on an idle one, and a run on a stepped clock repeats.
TEST_F(ThreadPoolTest, AJobIsReadyForTheFramesFromTheFrameAfterItsStart) {
  const auto quick = ThreadPool::Invoke([] { return 7; });
  Drain();
  EXPECT_TRUE(quick->isCompleted());
  EXPECT_FALSE(quick->isReady());
  RunFrames();
  EXPECT_TRUE(quick->isReady());
  EXPECT_EQ(quick->result(), 7);

  // One that the frames waited for ends when the worker ends it.
  std::latch released(1);
  const auto slow = ThreadPool::Invoke([&] { released.wait(); });
  RunFrames(3);
  EXPECT_FALSE(slow->isReady());
  released.count_down();
  Drain();
  EXPECT_TRUE(slow->isReady());
}

TEST_F(ThreadPoolTest, StoppingFinishesTheRunningJobAndDropsTheWaiting) {
  pool.SetThreadsMax(1);
  std::latch started(2);
  const auto running = ThreadPool::Invoke([&] {
    started.arrive_and_wait();
    // Until the stop drops the waiting job, or, when it does not, for a while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pool.GetWaitProcessNum() > 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  });
  const auto waiting = ThreadPool::Invoke([] {});
  started.arrive_and_wait();
  pool.Stop();
  EXPECT_EQ(pool.GetWaitProcessNum(), 0);
  pool.Restart();
  EXPECT_TRUE(running->isCompleted() && !waiting->isCompleted() && pool.IsStop());
}

}  // namespace
