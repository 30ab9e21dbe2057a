/*
 * Workers sleep on one condition variable until a job or the stop flag appears. One mutex guards
 * the queue, the flag and the running count, and is released while a job runs.
 */
#include "core/thread/thread_pool.h"

#include "engine/base/collections.h"

namespace ORVFW::Thread {

void ThreadPool::SetThreadsMax(int threadsMax) {
  Stop();
  for (int i = 0; i < threadsMax; ++i) thread_.emplace_back(&ThreadPool::Work, this);
}

// Must not be called from a job, as a worker cannot join itself. The lock is released before
// joining because workers need it to see the flag and leave.
void ThreadPool::Stop() {
  {
    const std::lock_guard lock(lockObject_);
    threadStopFlag_ = true;
    methods_.clear();
  }
  changed_.notify_all();
  for (std::thread& worker : thread_) worker.join();
  thread_.clear();
  threadStopFlag_ = false;
}

bool ThreadPool::IsProcessDone() const {
  const std::lock_guard lock(lockObject_);
  return execProcessNum_ == 0 && methods_.empty();
}

int ThreadPool::GetExecuteProcessNum() const {
  const std::lock_guard lock(lockObject_);
  return execProcessNum_;
}

int ThreadPool::GetWaitProcessNum() const {
  const std::lock_guard lock(lockObject_);
  return Count(methods_);
}

void ThreadPool::Enqueue(Job job) {
  const std::lock_guard lock(lockObject_);
  methods_.push_back(std::move(job));
  changed_.notify_one();
}

void ThreadPool::Work() {
  std::unique_lock lock(lockObject_);
  while (true) {
    changed_.wait(lock, [this] { return threadStopFlag_ || !methods_.empty(); });
    if (threadStopFlag_) return;
    Job job = std::move(methods_.front());
    methods_.pop_front();
    ++execProcessNum_;
    lock.unlock();
    // The exchange destroys the job, with all it captured, before the lock is retaken and the job
    // counts as ended.
    std::exchange(job, nullptr)();
    lock.lock();
    --execProcessNum_;
  }
}

}  // namespace ORVFW::Thread
