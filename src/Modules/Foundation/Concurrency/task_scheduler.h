// The base of the task schedulers, which warns of slow actions, and the scheduler that its owner drains.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "Modules/Foundation/Concurrency/concurrent.h"
#include "Modules/Foundation/Loggers/logger_extension.h"

namespace HX::Foundation::Concurrency {

struct ScheduledTask {
  Action action;
  // Runs after the action, also when that threw. May be empty.
  Action onComplete;
  // With the place of posting, what names the action in the log.
  std::string target;
  Loggers::CallSite site;
};

class TaskSchedulerBase {
 public:
  static constexpr int kSlowMilliseconds = 100;

  TaskSchedulerBase(const TaskSchedulerBase&) = delete;
  virtual ~TaskSchedulerBase() { TaskSchedulerBase::Dispose(); }

  // From any thread.
  void Post(Action action, Action onComplete = nullptr, std::string target = "", Loggers::CallSite site = {}) {
    Enqueue({std::move(action), std::move(onComplete), std::move(target), site});
  }
  virtual void Dispose();
  const std::string& ToString() const { return name_; }

 protected:
  // A threshold of 0 or less turns the warning off.
  TaskSchedulerBase(std::string name, int slowMethodThreshold);

  virtual void Enqueue(ScheduledTask task) = 0;
  // Runs the action, and logs what it throws.
  void InternalExecute(const ScheduledTask& task);

 private:
  const std::string name_;
  const std::int64_t slowMethodThresholdTick_;
};

namespace TaskSchedulerHelper {
// The schedulers that have not been disposed.
ConcurrentHashSet<const TaskSchedulerBase*>& TaskSchedulers();
// With the milliseconds spent and the timer's count of tasks in flight.
Hook<void(const TaskSchedulerBase&, const ScheduledTask&, std::int64_t, int)>& OnTaskOverTime();
void LogTaskOverTime(const TaskSchedulerBase& scheduler, const ScheduledTask& task, std::int64_t overTime);
}  // namespace TaskSchedulerHelper

class ManualTaskScheduler : public TaskSchedulerBase {
 public:
  explicit ManualTaskScheduler(int slowMethodThreshold = kSlowMilliseconds, std::string name = "ManualTaskScheduler")
      : TaskSchedulerBase(std::move(name), slowMethodThreshold) {}

  // Runs the tasks that were queued before the call. What a completion callback throws comes out here.
  void Update();
  void Dispose() override;

 private:
  void Enqueue(ScheduledTask task) override;

  std::mutex mutex_;
  std::deque<ScheduledTask> tasks_;
};

}  // namespace HX::Foundation::Concurrency
