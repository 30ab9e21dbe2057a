/*
 * Runs queued tasks one after another on the pool. Enqueue starts a runner when none is active,
 * and that runner takes tasks until the queue is empty, dropping the lock while each one runs.
 * When a check finds the current task past its time-out, it starts a runner with a new number,
 * which carries on with the rest of the queue. The mutex guards the queue, the runner's number and
 * the record of the current task.
 */
#include "Modules/Foundation/Concurrency/sequential_task_scheduler.h"

#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Foundation/Utilities/accurate_timer.h"
#include "Modules/Foundation/Utilities/time_x.h"

namespace HX::Foundation::Concurrency {

using Loggers::ShareLogger;
namespace AccurateTimer = Utilities::AccurateTimer;

constexpr int kShortestTimeout = 1000;

SequentialTaskScheduler::SequentialTaskScheduler(const std::string& name, int slowMethodThreshold, int timeoutThreshold)
    : TaskSchedulerBase("SequentialTaskScheduler<" + name + ">", slowMethodThreshold),
      timeoutThreshold_(timeoutThreshold < 1 ? 0 : std::max(kShortestTimeout, timeoutThreshold)) {}

Shared<SequentialTaskScheduler> SequentialTaskScheduler::Create(const std::string& name, int slowMethodThreshold,
                                                                int timeoutThreshold) {
  // The constructor is private, so make_shared cannot reach it. A shared owner must exist before
  // the first Enqueue, because StartRunner calls shared_from_this.
  return std::shared_ptr<SequentialTaskScheduler>(
      new SequentialTaskScheduler(name, slowMethodThreshold, timeoutThreshold));
}

SequentialTaskScheduler& SequentialTaskScheduler::Default() {
  static const auto& scheduler = *new Shared(Create("Default"));
  return *scheduler;
}

SequentialTaskScheduler& SequentialTaskScheduler::Background() {
  static const auto& scheduler = *new Shared(Create("Background", 0));
  return *scheduler;
}

int SequentialTaskScheduler::TaskCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(tasks_.size());
}

void SequentialTaskScheduler::Dispose() {
  TaskSchedulerBase::Dispose();
  std::unique_lock lock(mutex_);
  // Queued tasks are still run, not dropped. A task that was given up on may outlast this wait.
  drained_.wait(lock, [this] { return !isExecuted_; });
}

void SequentialTaskScheduler::Enqueue(ScheduledTask task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  if (!isExecuted_) StartRunner();
}

void SequentialTaskScheduler::StartRunner() {
  lastExecuteAction_ = nullptr;
  isExecuted_ = AccurateTimer::Execute([self = shared_from_this(), runner = ++runner_] { self->Execute(runner); });
  ArmWatchdog();
}

void SequentialTaskScheduler::ArmWatchdog() {
  if (timeoutThreshold_ == 0 || std::exchange(isTimoutChecked_, true)) return;
  // The weak pointer lets a scheduler go while a check is pending. With a time-out of 90,000 ms
  // the delay is 60,000, so one check can pass a hung task and a later one catches it.
  AccurateTimer::Schedule(
      [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->CheckTimeout();
      },
      std::min(kTimeoutMilliseconds, timeoutThreshold_));
}

void SequentialTaskScheduler::Execute(int runner) {
  std::unique_lock lock(mutex_);
  while (!tasks_.empty()) {
    const ScheduledTask task = std::move(tasks_.front());
    tasks_.pop_front();
    lastExecuteAction_ = &task;
    lastExecuteTime_ = TimeX::Elapsed();
    lock.unlock();
    InternalExecute(task);
    if (task.onComplete) Loggers::Attempt(ShareLogger::Instance(), task.onComplete);
    lock.lock();
    // A newer runner owns the state by now: going on would clear its record and run two tasks at
    // once.
    if (runner != runner_) return;
    lastExecuteAction_ = nullptr;
  }
  isExecuted_ = false;
  drained_.notify_all();
}

void SequentialTaskScheduler::CheckTimeout() {
  std::unique_lock lock(mutex_);
  isTimoutChecked_ = false;
  if (!isExecuted_) return;
  ArmWatchdog();
  const double spent = (TimeX::Elapsed() - lastExecuteTime_).TotalMilliseconds();
  if (!lastExecuteAction_ || spent <= timeoutThreshold_) return;
  // Built before StartRunner, which clears lastExecuteAction_. The pointer leads to a local of the
  // hung runner, which cannot leave its loop while the lock is held.
  const Error hang(fmt::format("{} Count : {}, Method : {}, Target : {} spent over {} ms", ToString(), tasks_.size(),
                               lastExecuteAction_->site.caller, lastExecuteAction_->target, spent));
  StartRunner();
  lock.unlock();
  FuncException(ShareLogger::Instance(), hang);
}

}  // namespace HX::Foundation::Concurrency
