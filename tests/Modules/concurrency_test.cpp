/*
 * Tests the task schedulers, the timer, the object pool and small helpers for time and text.
 * Queued tasks write to the test's locals by reference, so a test has to see them finished before
 * it reads the results or returns.
 */
#include "Modules/Foundation/Concurrency/sequential_task_scheduler.h"
#include "Modules/Foundation/Concurrency/work_queue.h"
#include "Modules/Foundation/Utilities/object_pool.h"
#include "Modules/Foundation/Utilities/small_utilities.h"
#include "Modules/Foundation/Utilities/time_x.h"
#include "Modules/Framework/Concurrency/engine_task_scheduler.h"
#include "tests/support/Modules/captured_log.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using namespace HX::Foundation::Concurrency;
using namespace HX::Foundation::Utilities;
using testing::HasSubstr;
using ConcurrencyTest = WorldTest;

TEST_F(ConcurrencyTest, TheTimerRunsByDueTimeAndPastAFailure) {
  const CapturedLog log;
  std::string ran;
  std::atomic<bool> done = false;
  AccurateTimer::Schedule([&] { ran += "c"; }, 300);
  // Queued after "c" with the same delay. Waiting for it and for an empty timer keeps the plain
  // string from being read while a task may still write to it.
  AccurateTimer::Schedule([&] { done = true; }, 300);
  AccurateTimer::Schedule([&] { ran += "a"; }, 0);
  // Fails between "a" and "b", so "b" shows that the timer went on.
  AccurateTimer::Schedule([] { Fail("broken"); }, 0);
  AccurateTimer::Schedule([&] { ran += "b"; }, 0);
  TaskExtension::WaitUntil([&] { return done && AccurateTimer::ConcurrentTaskCount() == 0; }).wait();
  EXPECT_EQ(ran, "abc");
  EXPECT_THAT(log.Take(), HasSubstr("[AccurateTimer.ExecuteTasks]"));
}

TEST_F(ConcurrencyTest, AManualSchedulerRunsWhatWasQueuedAndWarnsOfWhatIsSlow) {
  const CapturedLog log;
  ManualTaskScheduler scheduler(1);
  std::string ran;
  scheduler.Post([] { Fail("broken"); }, [&] { ran += "completed "; });
  // The inner task is posted during Update and has to wait for a later run: "later" is missing
  // after Update and appears once Dispose has run what was left.
  scheduler.Post([&] { scheduler.Post([&] { ran += "later"; }); });
  scheduler.Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, nullptr, "nap");
  scheduler.Update();
  EXPECT_EQ(ran, "completed ");
  EXPECT_THAT(log.Take(),
              AllOf(HasSubstr("Error, broken"), HasSubstr("ConcurrencyTest.TestBody, Target : nap spent over")));
  scheduler.Dispose();
  EXPECT_EQ(ran, "completed later");
  EXPECT_FALSE(TaskSchedulerHelper::TaskSchedulers().Contains(&scheduler));
}

TEST_F(ConcurrencyTest, WorkComesToTheMainThreadTwiceInAFrame) {
  auto& scheduler = HX::Framework::Concurrency::EngineTaskScheduler::Default();
  std::thread::id ranOn;
  // The join makes sure the outer task is already queued, from another thread, before the frames
  // run.
  std::jthread([&] { scheduler.Post([&] { scheduler.Post([&] { ranOn = std::this_thread::get_id(); }); }); }).join();
  RunFrames();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ConcurrencyTest, ASequentialSchedulerKeepsItsOrderAndGoesOnPastAHang) {
  const CapturedLog log;
  const auto scheduler = SequentialTaskScheduler::Create("Test", 0, 500);
  std::promise<void> release;
  // Blocks the queue until the release, so the 200 numbers pile up behind it and are still waiting
  // when Dispose is called.
  scheduler->Post([released = release.get_future().share()] { released.wait(); }, nullptr, "hang");
  std::vector<int> ran;
  for (int i = 0; i < 200; ++i) scheduler->Post([&ran, i] { ran.push_back(i); });
  scheduler->Dispose();
  release.set_value();
  TaskExtension::WaitWhile([] { return AccurateTimer::ConcurrentTaskCount() > 0; }).wait();
  // The size is checked too, since a list with lost entries would still be sorted.
  EXPECT_TRUE(ran.size() == 200 && std::ranges::is_sorted(ran));
  EXPECT_THAT(log.Take(), HasSubstr("SequentialTaskScheduler<Test> Count : 200, Method : TestBody, Target : hang"));
}

TEST_F(ConcurrencyTest, APoolResetsAndReusesItsOwnObjects) {
  struct Thing {
    int value = 0;
  };
  ObjectPool::SetResetAction<Thing>([](Thing& thing) { thing.value = -1; });
  EXPECT_THROW(ObjectPool::SetResetAction<Thing>([](Thing&) {}), Error);
  const auto own = ObjectPool::Spawn<Thing>();
  ObjectPool::Despawn(own);
  // This object did not come from the pool. Were it kept, the next Spawn could return it instead
  // of own.
  ObjectPool::Despawn(MakeShared<Thing>());
  EXPECT_EQ(ObjectPool::Spawn<Thing>(), own);
  EXPECT_EQ(own->value, -1);
}

TEST_F(ConcurrencyTest, TimesAndLettersHaveTheirForms) {
  EXPECT_EQ(DateTimeExtension::ToNumber(DateTime::Of(2021, 3, 4, 5, 6, 7)), 202103040506070000);
  EXPECT_EQ(HX::TimeX::ToUnixTimeNanoseconds(HX::TimeX::FromUnixTimeMilliseconds(1234)), 1'234'000'000);
  EXPECT_THAT(StringHelper::GenerateRadomString(8), testing::MatchesRegex("[A-Z]{8}"));
  std::u32string symbols;
  // 10, 129 and 173 become dots, while 128 and 159 give the Windows-1252 symbols, not control
  // codes.
  for (const std::uint8_t byte : {10, 65, 128, 129, 159, 173, 233}) symbols += StringHelper::GetAsciiSymbol(byte);
  EXPECT_EQ(symbols, U".A€.Ÿ.é");
}

}  // namespace
