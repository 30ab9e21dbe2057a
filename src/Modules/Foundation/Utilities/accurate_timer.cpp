/*
 * Runs actions on other threads and counts those in flight. A delayed action waits in a map
 * ordered by due time until the loop thread moves it to a queue with one worker; an immediate one
 * goes straight to the pool. Both pass through HandOver, which keeps the count. The loop runs no
 * action itself, so a slow one delays its successors on the worker but not the loop.
 */
#include "Modules/Foundation/Utilities/accurate_timer.h"

#include "Modules/Foundation/Concurrency/work_queue.h"
#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Foundation/Utilities/time_x.h"

namespace HX::Foundation::Utilities::AccurateTimer {
namespace {

using Concurrency::Action;
using Concurrency::WorkQueue;

std::atomic<int> concurrentTaskCount = 0;

bool HandOver(WorkQueue& queue, Action task, const char* operation) {
  // Counted before posting, because the task may run and count itself down before Post returns.
  ++concurrentTaskCount;
  const bool posted = queue.Post([task = std::move(task), operation] {
    Loggers::Attempt(Loggers::ShareLogger::Instance(), task, {"AccurateTimer", operation});
    --concurrentTaskCount;
  });
  if (!posted) --concurrentTaskCount;
  return posted;
}

class Timer {
 public:
  void Add(TimeSpan due, Action task) {
    const std::lock_guard lock(mutex_);
    if (!isRunning_) return;
    if (!loop_.joinable()) loop_ = std::thread(&Timer::Loop, this);
    const auto added = scheduledTasks_.emplace(due, std::move(task));
    // Only a new earliest task shortens the wait. One with an equal due time is placed behind
    // those already there.
    if (added == scheduledTasks_.begin()) replan_.notify_one();
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      isRunning_ = false;
    }
    // The lock is released by now, since the loop needs it to wake and see the flag. The loop is
    // joined before the worker stops because it posts to the worker.
    replan_.notify_one();
    if (loop_.joinable()) loop_.join();
    worker_.Stop();
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    while (isRunning_) {
      const TimeSpan now = TimeX::Elapsed();
      while (!scheduledTasks_.empty() && scheduledTasks_.begin()->first <= now) {
        HandOver(worker_, std::move(scheduledTasks_.extract(scheduledTasks_.begin()).mapped()), "ExecuteTasks");
      }
      TimeSpan pause = TimeSpan::FromSeconds(1);
      // A task due in 0.3 s gives a wait of 0.3 s, one due in 5 s a wait of 1 s.
      if (!scheduledTasks_.empty()) pause = std::min(pause, scheduledTasks_.begin()->first - now);
      replan_.wait_for(lock, std::chrono::duration<double>(pause.TotalSeconds()));
    }
  }

  std::mutex mutex_;
  std::condition_variable replan_;
  std::multimap<TimeSpan, Action> scheduledTasks_;
  bool isRunning_ = true;
  std::thread loop_;
  WorkQueue worker_{1, WorkQueue::AtExit::kDrop};
};

}  // namespace

void Schedule(Action task, std::int64_t delay) {
  const TimeSpan due = TimeX::Elapsed() + TimeSpan::FromMilliseconds(delay);
  Concurrency::StoppedAtExit<Timer>().Add(due, std::move(task));
}

bool Execute(Action task) {
  return HandOver(Concurrency::ThreadPoolDefault::Instance(), std::move(task), "ExecuteTask");
}

int ConcurrentTaskCount() { return concurrentTaskCount; }

}  // namespace HX::Foundation::Utilities::AccurateTimer
