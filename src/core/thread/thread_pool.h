// ThreadPool: worker threads that take jobs from one queue, oldest first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/singleton.h"
#include "core/thread/async_result.h"

namespace ORVFW::Thread {

// A job works on its own data: Ref, Callback and everything of the world belong to the main thread.
class ThreadPool : public Common::Singleton<ThreadPool> {
 public:
  static constexpr int THREADPOOL_DEFAULT_THREADS_MAX = 4;

  ~ThreadPool() override { Stop(); }

  // Throws when there is no pool.
  template <class Method>
  static auto Invoke(Method method) {
    const auto result = MakeShared<AsyncResult<std::invoke_result_t<Method&>>>();
    Instance()->Enqueue([result, method = std::move(method)]() mutable { result->Run(method); });
    return result;
  }

  // Stops the pool and starts that many workers.
  void SetThreadsMax(int threadsMax);
  void Restart() { SetThreadsMax(static_cast<int>(thread_.size())); }
  // Drops the waiting jobs and returns when the running ones have ended.
  void Stop();
  bool IsStop() const { return thread_.empty(); }

  bool IsProcessDone() const;
  int GetExecuteProcessNum() const;
  int GetWaitProcessNum() const;

  void OnQuit() override { Stop(); }

 private:
  using Job = std::function<void()>;

  void OnSingletonAwake() override { SetThreadsMax(THREADPOOL_DEFAULT_THREADS_MAX); }
  void OnSingletonDestroy() override { Stop(); }

  void Enqueue(Job job);
  void Work();

  std::vector<std::thread> thread_;
  mutable std::mutex lockObject_;  // Guards the members below.
  std::condition_variable changed_;
  std::deque<Job> methods_;
  int execProcessNum_ = 0;
  bool threadStopFlag_ = false;
};

}  // namespace ORVFW::Thread
