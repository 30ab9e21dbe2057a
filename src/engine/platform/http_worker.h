// HttpWorker: the thread on which libcurl runs every transfer.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/http.h"

namespace platform {

// What the two threads share of one transfer.
struct HttpJob {
  using RealClock = std::chrono::steady_clock;

  HttpRequest request;
  std::optional<std::filesystem::path> file;
  std::string proxy;
  bool clearsCookies = false;

  std::atomic<bool> cancelled = false;
  std::atomic<float> progress = 0;
  std::atomic<RealClock::time_point> lastHeard = RealClock::now();
  // How long frames have waited for it, and whether that ran out while it was still coming; on the main thread.
  RealClock::duration awaited{};
  bool overdue = false;
  // The worker owns the three results until it sets this.
  std::atomic<bool> finished = false;
  int status = 0;
  bool refusedRedirect = false;
  bool tooManyRedirects = false;
  bool timedOut = false;
  std::string error;
  std::string body;
  // Of the last answer, as its server named it; empty when it named none.
  std::string contentType;
};

class HttpWorker {
 public:
  HttpWorker();
  ~HttpWorker();

  void Start(std::shared_ptr<HttpJob> job);
  // Blocks until the job has finished, has been silent for so long, or has been waited for so long in all. True the
  // first time that the last of these ends a wait: the job goes on, but keeps no frame waiting any longer.
  bool Await(HttpJob& job, std::chrono::milliseconds patience);

 private:
  void Run();
  void Finish(HttpJob& job);

  void* multi_;
  std::mutex mutex_;
  std::condition_variable jobFinished_;
  std::vector<std::shared_ptr<HttpJob>> incoming_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
