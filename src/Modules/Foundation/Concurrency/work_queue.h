// WorkQueue: the framework's background threads, started as work arrives and joined when the process exits.
#pragma once

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <thread>

#include "Modules/Foundation/Concurrency/concurrent.h"

namespace HX::Foundation::Concurrency {

// With one thread, actions run one after the other in the order of posting. An action must not throw.
class WorkQueue {
 public:
  enum class AtExit { kDrop, kFinish };

  WorkQueue(std::size_t mostThreads, AtExit atExit) : mostThreads_(mostThreads), atExit_(atExit) {}
  ~WorkQueue() { Stop(); }

  // False, with the action dropped, once the queue has been stopped.
  bool Post(Action action);
  void Stop();
  bool IsStopped() const { return stopped_; }

 private:
  void Work();

  const std::size_t mostThreads_;
  const AtExit atExit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Action> actions_;
  std::vector<std::thread> threads_;
  std::size_t idleThreads_ = 0;
  std::atomic<bool> stopped_ = false;
};

// As Immortal, for a T with threads, whose Stop runs when the process exits.
template <class T>
T& StoppedAtExit() {
  [[maybe_unused]] static const int registered = std::atexit([] { Immortal<T>().Stop(); });
  return Immortal<T>();
}

// The pool for work that may run side by side.
struct ThreadPoolDefault : WorkQueue {
  static constexpr int MinWorkerThread = 64;

  static ThreadPoolDefault& Instance() { return StoppedAtExit<ThreadPoolDefault>(); }
  ThreadPoolDefault() : WorkQueue(MinWorkerThread, AtExit::kDrop) {}
};

// Each tests its condition on the pool every millisecond. The exit of the process ends the wait too.
namespace TaskExtension {
std::future<void> WaitUntil(std::function<bool()> condition);
std::future<void> WaitWhile(std::function<bool()> condition);
}  // namespace TaskExtension

}  // namespace HX::Foundation::Concurrency
