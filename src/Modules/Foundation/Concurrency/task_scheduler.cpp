/*
 * Gives schedulers their common way to run a task, which times it, reports a slow one and catches
 * its exception, and keeps a process-wide set of the schedulers not yet disposed. The manual
 * scheduler holds its tasks until Update runs them on the calling thread, with the lock released
 * so that a task may enqueue more.
 */
#include "Modules/Foundation/Concurrency/task_scheduler.h"

#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Foundation/Utilities/accurate_timer.h"
#include "Modules/Foundation/Utilities/time_x.h"

namespace HX::Foundation::Concurrency {

using Loggers::ShareLogger;

TaskSchedulerBase::TaskSchedulerBase(std::string name, int slowMethodThreshold)
    : name_(std::move(name)), slowMethodThresholdTick_(slowMethodThreshold * kTicksPerMillisecond) {
  TaskSchedulerHelper::TaskSchedulers().Add(this);
}

// The set holds plain pointers, so a scheduler must leave it before it is destroyed.
void TaskSchedulerBase::Dispose() { TaskSchedulerHelper::TaskSchedulers().Remove(this); }

void TaskSchedulerBase::InternalExecute(const ScheduledTask& task) {
  const Loggers::CallSite here{"TaskSchedulerBase", "InternalExecute"};
  try {
    const TimeSpan start = TimeX::Elapsed();
    task.action();
    const TimeSpan spent = TimeX::Elapsed() - start;
    // A threshold of 0 or less turns the warning off. With 100 ms, a task of exactly 100 stays
    // quiet, and one of 100.5 is reported as 100, since the division drops the fraction.
    if (slowMethodThresholdTick_ <= 0 || spent.ticks <= slowMethodThresholdTick_) return;
    const std::int64_t milliseconds = spent.ticks / kTicksPerMillisecond;
    FuncWarn(ShareLogger::Instance(),
             fmt::format("{} Method : {}.{}, Target : {} spent over {} ms", name_, task.site.Type(), task.site.caller,
                         task.target, milliseconds),
             here);
    TaskSchedulerHelper::LogTaskOverTime(*this, task, milliseconds);
  } catch (const std::exception& failure) {
    // The failure ends here, so the caller still goes on to the task's onComplete.
    FuncException(ShareLogger::Instance(), fmt::format("{} Task {} ({})", name_, task.site.caller, task.target),
                  failure, here);
  }
}

namespace TaskSchedulerHelper {

ConcurrentHashSet<const TaskSchedulerBase*>& TaskSchedulers() {
  return Immortal<ConcurrentHashSet<const TaskSchedulerBase*>>();
}

Hook<void(const TaskSchedulerBase&, const ScheduledTask&, std::int64_t, int)>& OnTaskOverTime() {
  return Immortal<std::remove_reference_t<decltype(OnTaskOverTime())>>();
}

void LogTaskOverTime(const TaskSchedulerBase& scheduler, const ScheduledTask& task, std::int64_t overTime) {
  OnTaskOverTime()(scheduler, task, overTime, Utilities::AccurateTimer::ConcurrentTaskCount());
}

}  // namespace TaskSchedulerHelper

void ManualTaskScheduler::Enqueue(ScheduledTask task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void ManualTaskScheduler::Update() {
  std::unique_lock lock(mutex_);
  // The count is taken once: if three tasks wait and the first adds another, three run and the
  // fourth stays for the next Update. The queue is checked too, because another thread's Update
  // may empty it while the lock is released.
  for (std::size_t left = tasks_.size(); left > 0 && !tasks_.empty(); --left, lock.lock()) {
    const ScheduledTask task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    InternalExecute(task);
    if (task.onComplete) task.onComplete();
  }
}

void ManualTaskScheduler::Dispose() {
  TaskSchedulerBase::Dispose();
  // This is a single pass, so tasks added during it stay queued.
  Update();
}

}  // namespace HX::Foundation::Concurrency
