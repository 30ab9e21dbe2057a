/*
 * Runs transfers through one libcurl multi handle on a thread of its own. Start queues a job under
 * the mutex and wakes Run, which reads files itself and wraps each web job in an Exchange. When
 * libcurl reports one ended, it either goes on to a redirection or stores its result, and Finish
 * wakes whoever is in Await. While the thread runs, only it uses the libcurl handles, save for
 * curl_multi_wakeup, which other threads may call. Results must be written before Finish, as the
 * main thread may take them over from then on.
 */
#include "engine/platform/http_worker.h"

#include <list>

#include <curl/curl.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace platform {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr long kMaxRedirects = 16;
// Where the progress of a body of unknown length reaches one half.
constexpr double kTypicalBodySize = 1 << 20;

using CookieJar = std::shared_ptr<CURLSH>;

std::string TooLong(const HttpRequest& request) {
  return fmt::format("the answer is longer than the {} bytes that the request allows", request.maxBodySize);
}

// No lock callbacks are set, so a jar may be used on one thread only. It is freed when Run has
// replaced it and the last Exchange that holds it is gone.
CookieJar NewCookieJar() {
  CookieJar jar(curl_share_init(), curl_share_cleanup);
  curl_share_setopt(jar.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  return jar;
}

// One job while libcurl has it.
class Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<HttpJob> job, CookieJar jar)
      : multi_(multi), job_(std::move(job)), jar_(std::move(jar)) {
    const HttpRequest& request = job_->request;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Counts where libcurl follows redirections itself; FollowsRedirect checks for a downgrade in
    // the other case.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("https") ? "https" : "http,https");
    // A request with a rule for its redirections follows them itself, hop by hop.
    Set(CURLOPT_FOLLOWLOCATION, request.allowsRedirectTo ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    SetDeadline();
    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // Keeps libcurl from using signals for time-outs, which do not suit a process with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (!job_->proxy.empty()) Set(CURLOPT_PROXY, job_->proxy.c_str());
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    // Refuses an answer whose announced length is too long before a byte of it is read.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodySize));
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    // libcurl keeps this pointer and the one to errorText_, so an Exchange must not move in
    // memory; the list in Run sees to that.
    Set(CURLOPT_WRITEDATA, this);
    if (request.useCookies) {
      Set(CURLOPT_SHARE, jar_.get());
      Set(CURLOPT_COOKIEFILE, "");
    }
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
      AddHeader(name + ": " + value);
      hasContentType |= EqualsIgnoringCase(name, "Content-Type");
    }
    if (request.isPost) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // libcurl does not copy the body: it must stay unchanged in the job until the handle is
      // gone.
      Set(CURLOPT_POSTFIELDS, request.body.data());
      if (!hasContentType) AddHeader("Content-Type: application/octet-stream");
      // Drops the Expect header, with which libcurl could wait for the server's go-ahead before it
      // sends a large body.
      AddHeader("Expect:");
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    curl_multi_add_handle(multi_, easy_);
  }
  Exchange(const Exchange&) = delete;
  ~Exchange() {
    // The easy handle leaves the multi handle before it is freed; the header list and jar_ go
    // after it, since it uses both.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  CURL* Handle() const { return easy_; }
  HttpJob& Job() const { return *job_; }

  // True when the answer was a redirection that the request's rule allows, and the exchange begins again at its
  // address.
  bool FollowsRedirect(CURLcode result) {
    const HttpRequest& request = job_->request;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const char* next = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &next);
    if (!request.allowsRedirectTo || result != CURLE_OK || status < 300 || status >= 400 || !next) return false;
    const std::string url = next;
    // From https only to https, as the first address allows.
    const bool isDowngrade = ToLower(request.url).starts_with("https") && !ToLower(url).starts_with("https:");
    // Sixteen redirections are followed; the seventeenth makes hops_ 17 and ends the transfer, as
    // CURLOPT_MAXREDIRS does where libcurl follows.
    if (++hops_ > kMaxRedirects) {
      tooManyHops_ = true;
      return false;
    }
    if (isDowngrade || !request.allowsRedirectTo(url)) {
      refusedAt_ = url;
      return false;
    }
    // An ended handle starts another transfer only when it is removed and added again.
    curl_multi_remove_handle(multi_, easy_);
    Set(CURLOPT_URL, url.c_str());
    // The deadline is the whole transfer's, whatever its hops.
    if (!SetDeadline()) return false;
    // The redirection's own body came through Receive and would otherwise stand before the final
    // answer.
    job_->body.clear();
    errorText_.front() = '\0';
    tooLong_ = false;
    curl_multi_add_handle(multi_, easy_);
    return true;
  }

  // The flags are checked before the plain result, since a redirection that was not followed ends
  // with CURLE_OK and a cut in Receive as a mere write error. These failures clear the body, so
  // that part of an answer cannot pass for a whole one.
  void StoreResult(CURLcode result) {
    if (tooManyHops_ || result == CURLE_TOO_MANY_REDIRECTS) {
      job_->error = fmt::format("the answers redirect more than {} times", kMaxRedirects);
      job_->tooManyRedirects = true;
      job_->body.clear();
      return;
    }
    if (result == CURLE_OPERATION_TIMEDOUT || pastDeadline_) {
      job_->error = fmt::format("the answer did not come within {} ms", job_->request.deadline.count());
      job_->timedOut = true;
      job_->body.clear();
      return;
    }
    if (!refusedAt_.empty()) {
      job_->error = fmt::format("the answer leads to {}, which the request does not allow", refusedAt_);
      job_->refusedRedirect = true;
      job_->body.clear();
      return;
    }
    if (result == CURLE_FILESIZE_EXCEEDED || tooLong_) {
      job_->error = TooLong(job_->request);
      job_->body.clear();
      return;
    }
    if (result != CURLE_OK) {
      job_->error = errorText_.front() ? errorText_.data() : curl_easy_strerror(result);
      job_->body.clear();
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    job_->status = static_cast<int>(status);
    // An error, yet the body, the status and the content type stay for the caller to read.
    if (status >= 400) job_->error = fmt::format("HTTP status {}", status);
    const char* type = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) job_->contentType = type;
  }

 private:
  // What is left of the request's deadline, for the hop that begins; false when nothing is.
  bool SetDeadline() {
    const std::chrono::milliseconds deadline = job_->request.deadline;
    if (deadline.count() <= 0) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(started_ + deadline - HttpJob::RealClock::now());
    pastDeadline_ = left.count() <= 0;
    // Zero would mean no time-out to libcurl, so at least 1 is set. With a deadline of 1000 ms of
    // which earlier hops took 400, this hop gets about 600.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(left.count(), 1)));
    return !pastDeadline_;
  }
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }
  void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

  static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
    Exchange& exchange = *static_cast<Exchange*>(self);
    HttpJob& job = *exchange.job_;
    // An answer without a length, or one longer than it said, is cut here.
    if (job.body.size() + count > job.request.maxBodySize) {
      exchange.tooLong_ = true;
      // Returning less than count makes libcurl end the transfer. With a limit of 10, 8 bytes held
      // and 3 arriving, 11 is too many and none of the 3 is kept.
      return 0;
    }
    job.body.append(bytes, count);
    curl_off_t total = 0;
    curl_easy_getinfo(exchange.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto received = static_cast<double>(job.body.size());
    // Without a total, 1 MiB received gives 0.5 and 3 MiB give 0.75.
    job.progress =
        static_cast<float>(received / (total > 0 ? static_cast<double>(total) : received + kTypicalBodySize));
    job.lastHeard = HttpJob::RealClock::now();
    return count;
  }

  CURLM* multi_;
  std::shared_ptr<HttpJob> job_;
  CookieJar jar_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  bool tooLong_ = false;
  long hops_ = 0;
  bool tooManyHops_ = false;
  HttpJob::RealClock::time_point started_ = HttpJob::RealClock::now();
  bool pastDeadline_ = false;
  std::string refusedAt_;
};

void ReadLocalFile(HttpJob& job) {
  std::error_code failure;
  // The size is asked first, so that a file known to be over the limit is not loaded. When the
  // size cannot be told, ReadFile decides.
  if (const auto size = std::filesystem::file_size(*job.file, failure); !failure && size > job.request.maxBodySize) {
    job.error = TooLong(job.request);
  } else if (std::optional<std::string> bytes = ReadFile(*job.file)) {
    job.status = 200;
    job.body = std::move(*bytes);
  } else {
    job.error = fmt::format("cannot read {}", job.file->string());
  }
}

}  // namespace

HttpWorker::HttpWorker() {
  // A static, so that libcurl is set up once in the process, before its first handle is made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  thread_ = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
  // The flag is set before the wakeup, so that Run sees it when its poll returns. The join comes
  // before the cleanup because Run's exchanges still have handles in multi_. Jobs under way are
  // dropped without Finish.
  stopping_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  curl_multi_cleanup(multi_);
}

void HttpWorker::Start(std::shared_ptr<HttpJob> job) {
  const std::lock_guard lock(mutex_);
  incoming_.push_back(std::move(job));
  curl_multi_wakeup(multi_);
}

// Sleeps until lastHeard + patience or end, whichever is earlier, and works it out anew at each
// wakeup, since new bytes move the first. With a patience of 500 ms and 200 already awaited, end
// is 300 ms away; bytes that came 100 ms ago would allow 400, so the wait stops at 300 with the
// job still coming, and the answer is true. Once awaited has reached the patience, later calls do
// not sleep.
bool HttpWorker::Await(HttpJob& job, std::chrono::milliseconds patience) {
  using Clock = HttpJob::RealClock;
  const Clock::time_point start = Clock::now();
  // A server that sends a byte now and then is never silent for long; the whole wait ends too.
  const Clock::time_point end = start + (patience - job.awaited);
  std::unique_lock lock(mutex_);
  const auto deadline = [&] { return std::min(job.lastHeard.load() + patience, end); };
  while (!job.finished && Clock::now() < deadline()) jobFinished_.wait_until(lock, deadline());
  job.awaited += Clock::now() - start;
  const bool stillComing = !job.finished && Clock::now() >= end && Clock::now() < job.lastHeard.load() + patience;
  return stillComing && !std::exchange(job.overdue, true);
}

void HttpWorker::Finish(HttpJob& job) {
  // Under the mutex, so that the wakeup cannot fall between Await's check and its sleep.
  const std::lock_guard lock(mutex_);
  job.finished = true;
  jobFinished_.notify_all();
}

void HttpWorker::Run() {
  const auto takeIncoming = [this] {
    const std::lock_guard lock(mutex_);
    return std::exchange(incoming_, {});
  };
  CookieJar jar = NewCookieJar();
  std::list<Exchange> exchanges;
  while (!stopping_) {
    for (const std::shared_ptr<HttpJob>& job : takeIncoming()) {
      // Exchanges under way keep the old jar; this job and later ones get the new one.
      if (job->clearsCookies) jar = NewCookieJar();
      if (job->file) {
        ReadLocalFile(*job);
        Finish(*job);
      } else {
        exchanges.emplace_back(multi_, job, jar);
      }
    }
    // HttpTransfer::Cancel does not wake this thread, so a cancelled job may stay until the poll
    // below returns. It needs no Finish, as its transfer has already let go of it.
    exchanges.remove_if([](const Exchange& exchange) { return exchange.Job().cancelled.load(); });

    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const auto ended = std::ranges::find(exchanges, message->easy_handle, &Exchange::Handle);
      // Read now: the message is no longer valid once FollowsRedirect has removed the handle.
      const CURLcode result = message->data.result;
      if (ended->FollowsRedirect(result)) continue;
      ended->StoreResult(result);
      Finish(ended->Job());
      exchanges.erase(ended);
    }
    // Sleeps until there is traffic, a wakeup comes or 100 ms have passed, even when there is no
    // exchange to run.
    curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

}  // namespace platform
