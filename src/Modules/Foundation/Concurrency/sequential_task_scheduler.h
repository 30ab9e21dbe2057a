// SequentialTaskScheduler: runs its tasks one at a time on the pool, and goes on past one that hangs.
#pragma once

#include <condition_variable>
#include <memory>

#include "Modules/Foundation/Concurrency/task_scheduler.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

namespace HX::Foundation::Concurrency {

// Shared, because a runner keeps its scheduler alive.
class SequentialTaskScheduler final : public TaskSchedulerBase,
                                      public std::enable_shared_from_this<SequentialTaskScheduler> {
 public:
  static constexpr int kTimeoutMilliseconds = 60'000;

  // A time-out below 1 turns the watchdog off; any other is at least a second.
  static Shared<SequentialTaskScheduler> Create(const std::string& name = "Internal",
                                                int slowMethodThreshold = kSlowMilliseconds,
                                                int timeoutThreshold = kTimeoutMilliseconds);
  static SequentialTaskScheduler& Default();
  // Never warns of slow actions.
  static SequentialTaskScheduler& Background();

  int TaskCount() const;
  // Returns when the queue has been drained.
  void Dispose() override;

 private:
  SequentialTaskScheduler(const std::string& name, int slowMethodThreshold, int timeoutThreshold);

  void Enqueue(ScheduledTask task) override;
  void Execute(int runner);
  void CheckTimeout();
  // These two are called under the lock.
  void StartRunner();
  void ArmWatchdog();

  const int timeoutThreshold_;
  mutable std::mutex mutex_;
  std::condition_variable drained_;
  std::deque<ScheduledTask> tasks_;
  // A runner whose number is no longer this one has been given up on, and takes no more tasks.
  int runner_ = 0;
  const ScheduledTask* lastExecuteAction_ = nullptr;
  TimeSpan lastExecuteTime_;
  bool isExecuted_ = false;
  bool isTimoutChecked_ = false;
};

}  // namespace HX::Foundation::Concurrency
