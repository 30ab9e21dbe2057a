// Http: transfers that run beside the frame loop and are polled from it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/shared.h"

namespace platform {

class HttpWorker;
struct HttpJob;

// What an answer may hold unless its request says otherwise: room for any command's answer, not for a file.
inline constexpr std::size_t kDefaultAnswerLimit = std::size_t{8} << 20;

struct HttpRequest {
  // http or https, with the certificate verified; or file:// for a file in the data or cache folder.
  std::string url;
  bool isPost = false;
  std::string body;
  // A POST without a Content-Type goes out as application/octet-stream. An answer is never inflated.
  std::vector<std::pair<std::string, std::string>> headers;
  // Sends and keeps the cookies of the world's one jar.
  bool useCookies = false;
  // A longer answer, or a file, ends as an error as soon as its length shows, before it is held in memory.
  std::size_t maxBodySize = kDefaultAnswerLimit;
  // When set, a redirection is followed only to an address that it allows, each hop alike; at one that it refuses the
  // transfer ends as an error whose IsRefusedRedirect() is true. Called on the network's thread.
  std::function<bool(std::string_view url)> allowsRedirectTo;
  // When above zero, a transfer that has not ended within it, all its redirections together, ends as an error whose
  // IsTimedOut() is true. Otherwise it ends when the network ends it.
  std::chrono::milliseconds deadline{0};
};

// One exchange. Its state changes only at the start of a frame, and it has no time-out but its request's deadline.
// Dropping it cancels it.
class HttpTransfer {
 public:
  HttpTransfer() = default;
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer() { Cancel(); }

  bool IsDone() const { return done_; }
  // From 0 to 1. It grows whenever bytes arrive, also when their total is unknown.
  float Progress() const { return progress_; }
  // A transport failure, a cancel, or a status of 400 or above.
  bool IsError() const { return !error_.empty(); }
  const std::string& ErrorText() const { return error_; }
  // The answer led to an address that the request does not allow.
  bool IsRefusedRedirect() const { return refusedRedirect_; }
  // The answers led from one address to another more often than any is followed.
  bool IsTooManyRedirects() const { return tooManyRedirects_; }
  // It had not ended by its request's deadline.
  bool IsTimedOut() const { return timedOut_; }
  // 0 without a whole answer; 200 for a file.
  int Status() const { return status_; }
  const std::string& Body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }
  // The answer's Content-Type as its server named it ("text/html; charset=big5"); empty when it named none.
  const std::string& ContentType() const { return contentType_; }

  // Ends it now, as an error, unless it is done.
  void Cancel();

 private:
  friend class Http;

  // Takes over what the worker has achieved.
  void Publish();

  std::shared_ptr<HttpJob> job_;
  // The frames that must begin before the outcome shows.
  int framesToWait_ = 0;
  bool done_ = false;
  float progress_ = 0;
  int status_ = 0;
  bool refusedRedirect_ = false;
  bool tooManyRedirects_ = false;
  bool timedOut_ = false;
  std::string error_;
  std::string body_;
  std::string contentType_;
};

class Http : public Tracked {
 public:
  static Http& Current();
  Http();
  ~Http();

  [[nodiscard]] Shared<HttpTransfer> Send(HttpRequest request);
  [[nodiscard]] Shared<HttpTransfer> Get(std::string url) { return Send({.url = std::move(url)}); }

  bool HasPending() const;
  // Blocks, within the patience, and shows the outcome at once. For tools, never for the game.
  void Await(HttpTransfer& transfer);
  void ClearCookies();

  // For later transfers; when it is empty the environment decides. This machine is always reached directly.
  std::string proxy;
  // For a stepped clock, which must not outrun the network: each frame first waits until every transfer has ended or
  // has been silent for this much real time. No transfer keeps the frames waiting for longer than this in all.
  std::chrono::milliseconds patience{0};
  // For a driver that must see requests in flight: the outcome of a later transfer shows this many frames later than it
  // otherwise would. The frames still wait for the transfer meanwhile, so a run repeats all the same.
  int answerDelay = 0;
  // The addresses, without their queries, of the transfers that were still coming when the frames had waited all the
  // patience for them; they go on without holding up a frame. Emptied by the call.
  std::vector<std::string> TakeOverdue() { return std::exchange(overdue_, {}); }

 private:
  void BeginFrame();
  // Waits for the transfer's job within the patience, and notes it when it is overdue.
  void AwaitEnd(const HttpTransfer& transfer);

  std::unique_ptr<HttpWorker> worker_;
  std::vector<std::weak_ptr<HttpTransfer>> pending_;
  std::vector<std::string> overdue_;
  bool cookiesAreStale_ = false;
};

}  // namespace platform
