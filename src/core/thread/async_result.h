// AsyncResult<T>: what a job of the thread pool gives back, polled from the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/error.h"
#include "engine/base/frame_time.h"

namespace ORVFW::Thread {

template <class T = void>
class AsyncResult {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  // Also true for a job that threw.
  bool isCompleted() const { return completed_; }
  // Completed, as the frames see it: never in the frame that started the job, however soon a worker took it up and
  // ended it, so that what the game does with the result follows its frames and not the speed of the threads. A
  // routine that waits for a job waits for this.
  bool isReady() const { return FrameTime::Frame() != startFrame_ && isCompleted(); }
  bool isFailed() const { return isCompleted() && failed_; }

  // The default of T until the job has returned.
  const Stored& result() const {
    static const Stored nothing{};
    return isCompleted() ? result_ : nothing;
  }
  // Moves a large result out.
  Stored TakeResult() { return isCompleted() ? std::move(result_) : Stored{}; }

 private:
  friend class ThreadPool;

  // The worker touches nothing after it has set `completed_`, so that flag is all the locking there is.
  template <class Method>
  void Run(Method& method) {
    try {
      if constexpr (std::is_void_v<T>) {
        method();
      } else {
        result_ = method();
      }
    } catch (...) {
      failed_ = true;
    }
    completed_ = true;
  }

  Stored result_{};
  // The frame that made it, which is the frame that started the job.
  std::int64_t startFrame_ = FrameTime::Frame();
  bool failed_ = false;
  std::atomic<bool> completed_ = false;
};

}  // namespace ORVFW::Thread
