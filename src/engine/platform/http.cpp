/*
 * Hands requests to the HttpWorker and brings their outcomes back to the frame loop. Send fills an
 * HttpJob, which the worker's thread and the HttpTransfer share, and BeginFrame, run in the input
 * phase, publishes what the job has reached. A refused request takes the same path with a job that
 * is finished from the start, so its error too shows only when published. pending_ holds weak
 * pointers, so it does not keep a dropped transfer alive.
 */
#include "engine/platform/http.h"

#include "engine/platform/folders.h"
#include "engine/platform/http_worker.h"
#include "engine/platform/url.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

// Empty for a job that may go out.
std::string ReasonToRefuse(const HttpJob& job) {
  if (job.file) return Folders::Current().Holds(*job.file) ? "" : "the file lies outside the game's folders";
  if (!IsWebUrl(job.request.url)) return "not an http or https address";
  for (const auto& [name, value] : job.request.headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) return "a header holds a line break";
  }
  return "";
}

}  // namespace

void HttpTransfer::Cancel() {
  // Once done, a second call or the destructor leaves the outcome as it is.
  if (std::exchange(done_, true)) return;
  if (job_) job_->cancelled = true;
  job_.reset();
  error_ = "cancelled";
}

void HttpTransfer::Publish() {
  progress_ = job_->progress;
  // Until finished is set the worker may still write the results; only the progress may be read.
  if (!job_->finished) return;
  done_ = true;
  progress_ = 1;
  status_ = job_->status;
  refusedRedirect_ = job_->refusedRedirect;
  tooManyRedirects_ = job_->tooManyRedirects;
  timedOut_ = job_->timedOut;
  error_ = std::move(job_->error);
  body_ = std::move(job_->body);
  contentType_ = std::move(job_->contentType);
  job_.reset();
}

Http& Http::Current() { return World::System<Http>(); }

Http::Http() { World::Current().On(FramePhase::kInput).Add(this, &Http::BeginFrame); }

Http::~Http() = default;

Shared<HttpTransfer> Http::Send(HttpRequest request) {
  const auto job = std::make_shared<HttpJob>();
  // Must come before the request is moved from.
  job->file = PathOfFileUrl(request.url);
  job->request = std::move(request);
  job->proxy = proxy;
  job->error = ReasonToRefuse(*job);
  job->finished = !job->error.empty();
  if (!job->finished) {
    // Only a job that goes to the worker uses up the flag; with a refused one the clearing would
    // be lost.
    job->clearsCookies = std::exchange(cookiesAreStale_, false);
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    worker_->Start(job);
  }
  const auto transfer = MakeShared<HttpTransfer>();
  transfer->job_ = job;
  transfer->framesToWait_ = answerDelay;
  pending_.push_back(transfer.Pointer());
  return transfer;
}

bool Http::HasPending() const {
  return std::ranges::any_of(pending_, [](const std::weak_ptr<HttpTransfer>& held) {
    const auto transfer = held.lock();
    return transfer && !transfer->IsDone();
  });
}

void Http::Await(HttpTransfer& transfer) {
  if (transfer.IsDone()) return;
  AwaitEnd(transfer);
  transfer.Publish();
}

void Http::AwaitEnd(const HttpTransfer& transfer) {
  if (worker_ && patience.count() > 0 && worker_->Await(*transfer.job_, patience)) {
    const std::string& url = transfer.job_->request.url;
    // A url ending in list?page=2 is noted up to list; without a query, find gives npos and the
    // whole is kept.
    overdue_.push_back(url.substr(0, url.find('?')));
  }
}

void Http::ClearCookies() { cookiesAreStale_ = true; }

void Http::BeginFrame() {
  std::erase_if(pending_, [this](const std::weak_ptr<HttpTransfer>& held) {
    const auto transfer = held.lock();
    if (!transfer || transfer->IsDone()) return true;
    // A held-back outcome is still waited for, so that the server has finished with it before the frame goes on.
    AwaitEnd(*transfer);
    // With a delay of 2 a finished job is held at two frame starts (2 to 1, 1 to 0) and published
    // at the third.
    if (transfer->framesToWait_ > 0) {
      --transfer->framesToWait_;
      return false;
    }
    transfer->Publish();
    return transfer->IsDone();
  });
}

}  // namespace platform
