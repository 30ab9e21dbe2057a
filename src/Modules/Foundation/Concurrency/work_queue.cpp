/*
 * Runs posted actions on threads that are started on demand, up to a limit. Post, Stop and each
 * thread's Work loop share the queue and the idle count under one mutex, while the actions run
 * outside it. WaitUntil and WaitWhile build on this by polling a condition from a pool thread.
 */
#include "Modules/Foundation/Concurrency/work_queue.h"

namespace HX::Foundation::Concurrency {

bool WorkQueue::Post(Action action) {
  const std::lock_guard lock(mutex_);
  if (stopped_) return false;
  actions_.push_back(std::move(action));
  // A notified thread counts as idle until it has the lock again. With one idle thread, a second
  // action posted before it wakes gives 1 < 2 and starts another.
  if (idleThreads_ < actions_.size() && threads_.size() < mostThreads_) threads_.emplace_back(&WorkQueue::Work, this);
  changed_.notify_one();
  return true;
}

void WorkQueue::Stop() {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  std::vector<std::thread> threads = std::exchange(threads_, {});
  lock.unlock();
  changed_.notify_all();
  for (std::thread& thread : threads) thread.join();
  // Outside the lock, because an action's captures may post as they go.
  lock.lock();
  const std::deque<Action> dropped = std::exchange(actions_, {});
  lock.unlock();
}

void WorkQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idleThreads_;
    changed_.wait(lock, [this] { return stopped_ || !actions_.empty(); });
    --idleThreads_;
    if (actions_.empty() || (stopped_ && atExit_ == AtExit::kDrop)) return;
    Action action = std::move(actions_.front());
    actions_.pop_front();
    lock.unlock();
    // Destroys the captures while the lock is free, because one that posts as it goes would
    // deadlock under it.
    std::exchange(action, nullptr)();
    lock.lock();
  }
}

std::future<void> TaskExtension::WaitUntil(std::function<bool()> condition) {
  // What the condition throws ends up in the future, so the pool's action itself does not throw.
  const auto task = std::make_shared<std::packaged_task<void()>>([condition = std::move(condition)] {
    while (!ThreadPoolDefault::Instance().IsStopped() && !condition()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::future<void> ended = task->get_future();
  ThreadPoolDefault::Instance().Post([task] { (*task)(); });
  return ended;
}

std::future<void> TaskExtension::WaitWhile(std::function<bool()> condition) {
  return WaitUntil(std::not_fn(std::move(condition)));
}

}  // namespace HX::Foundation::Concurrency
