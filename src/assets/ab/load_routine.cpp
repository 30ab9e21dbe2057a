#include "assets/ab/load_routine.h"

#include "assets/ab/manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/http.h"
#include "engine/templates/bundle.h"

namespace ORVFW::Ab {
namespace {

using Code = Exception::Code;
using State = Data::State;

// A file may come a little longer than the catalogue says, which its checksum then refuses; what is far longer is cut
// before it fills the memory.
constexpr std::size_t kSizeMargin = std::size_t{1} << 20;
// For the catalogue itself, whose size nothing tells, and an entry whose size the catalogue leaves out.
constexpr std::size_t kUnsizedLimit = std::size_t{64} << 20;

std::size_t AnswerLimit(const Data& entry) {
  const bool sized = entry.size > 0 && entry.FullPath() != Define::LIST_FILENAME;
  return sized ? static_cast<std::size_t>(entry.size) + kSizeMargin : kUnsizedLimit;
}

// Throws an Exception for bytes that are no bundle.
void Open(Data& entry, std::string body) {
  if (!entry.IsAsset()) {
    entry.bytes = std::move(body);
  } else {
    try {
      entry.asset = MakeShared<Bundle>(std::move(body));
    } catch (const Error& failure) {
      throw Exception(Code::Unknown, failure.what());
    }
  }
  entry.state = State::Loaded;
}

// However an entry's work ends, the entry does not stay in the state `during`.
auto Occupy(const Shared<Data>& entry, State during) {
  const State before = std::exchange(entry->state, during);
  return ScopeGuard([entry, during, before] {
    entry->downloadProgress = 0;
    if (entry->state == during) entry->state = before;
  });
}

}  // namespace

void LoadRoutine::Setup(float timeout, int retryNum) {
  downloadTimeout_ = timeout;
  downloadRetryNum_ = retryNum;
}

void LoadRoutine::Add(Shared<LoadJob> job) {
  Manager::CheckState(job->entry);
  dataList_.push_back(std::move(job));
}

Routine LoadRoutine::Serve() {
  for (;;) {
    co_await Until([this] { return IsReady(); });
    co_await Run();
  }
}

void LoadRoutine::Clear() {
  dataList_.clear();
  loadedCounter_ = loadIndex_ = 0;
  progress_ = 0;
  abort_ = error_ = pause_ = false;
}

void LoadRoutine::Abort() {
  abort_ = true;
  pause_ = false;
  for (const Shared<LoadJob>& job : dataList_) job->ended = true;
}

void LoadRoutine::Retry() { error_ = pause_ = false; }

// Each failure of a loader may have been asked about apart, so this may come more than once for one failure.
void LoadRoutine::TryAgain() {
  retry_ = retry_ || error_;
  Retry();
}

std::int64_t LoadRoutine::Size() const {
  std::int64_t size = 0;
  for (const Shared<LoadJob>& job : dataList_) size += job->entry->size;
  return size;
}

std::int64_t LoadRoutine::Duty() const {
  constexpr int kOpeningIsCheaperBy = 5;
  std::int64_t duty = 0;
  for (const Shared<LoadJob>& job : dataList_) {
    const Data& entry = *job->entry;
    if (job->isDownloadOnly ? entry.IsOnHand() : entry.IsLoaded()) continue;
    duty += entry.IsExists() ? entry.size / kOpeningIsCheaperBy : entry.size;
  }
  return duty;
}

Routine LoadRoutine::Run() {
  busy_ = true;
  const ScopeGuard idle([this] { busy_ = false; });
  while (IsReady()) {
    const Shared<LoadJob> job = dataList_[loadIndex_];
    retry_ = false;
    co_await RunEntry(job);
    co_await While([this] { return pause_; });
    if (!retry_) {
      job->ended = true;
      ++loadIndex_;
    }
    co_await NextFrame();
  }
}

Routine LoadRoutine::RunEntry(Shared<LoadJob> job) {
  const Shared<Data> entry = job->entry;
  if (!entry->save && job->isDownloadOnly) co_return;

  for (int retryCounter = 1; const Outcome failure = co_await Attempt(job); ++retryCounter) {
    // Another attempt would fetch the file for nothing while the disk is full: the entry waits, as a failed one does,
    // for TryAgain.
    if (failure->unwritten) {
      error_ = true;
      onFailedWrite(failure->url, entry, failure->exception);
      co_return;
    }
    if (downloadRetryNum_ >= 1 && retryCounter >= downloadRetryNum_) {
      error_ = true;
      onFailedRead(failure->url, entry, failure->exception);
      co_return;
    }
    co_await NextFrame();
  }
  ++loadedCounter_;
  job->ended = true;
  onSuccess(entry);
  job->onCompleted(entry);
}

// The job may turn from a download into a load at any wait, so this goes by the state until the job is satisfied.
Task<LoadRoutine::Outcome> LoadRoutine::Attempt(Shared<LoadJob> job) {
  const Shared<Data> entry = job->entry;
  for (;;) {
    co_await While([&] { return entry->IsDownloading() || entry->IsLoading(); });
    if (entry->IsLoaded() || (entry->IsExists() && job->isDownloadOnly)) co_return std::nullopt;
    if (entry->IsExists()) {
      co_await Load(entry);
    } else if (Outcome failure = co_await Download(job)) {
      co_return failure;
    }
  }
}

Task<LoadRoutine::Outcome> LoadRoutine::Download(Shared<LoadJob> job) {
  const Shared<Data> entry = job->entry;
  const std::string url = Manager::DownloadUrl() + entry->DownloadPath();
  const auto occupied = Occupy(entry, State::Downloading);
  try {
    std::string body = co_await Transfer(entry, url, true);
    if (!entry->Accepts(body)) {
      Manager::RemoveCacheFile(entry);
      throw Exception(Code::Hash);
    }
    const std::optional<Exception> unwritten = entry->save ? Store(entry, body) : std::nullopt;
    const std::string file = Manager::AssetPath() + entry->FullPath();
    if (!job->isDownloadOnly) {
      Open(*entry, std::move(body));
      // What is open serves all the same; only the cache goes without it.
      if (unwritten) onFailedWrite(file, entry, *unwritten);
    } else if (unwritten) {
      co_return Failure{file, *unwritten, true};
    } else {
      entry->state = State::Exists;
    }
  } catch (const Exception& exception) {
    co_return Failure{url, exception};
  }
  co_return std::nullopt;
}

// The hash list only says that the file was sound when it was written. One that is no longer is deleted, which makes
// the caller fetch it again.
Routine LoadRoutine::Load(Shared<Data> entry) {
  const auto occupied = Occupy(entry, State::Loading);
  try {
    std::string body = co_await Transfer(entry, "file://" + Manager::AssetPath() + entry->DownloadPath(), false);
    if (!entry->Accepts(body)) throw Exception(Code::Hash);
    Open(*entry, std::move(body));
  } catch (const Exception& exception) {
    Verbose::LogException(exception);
    Manager::RemoveCacheFile(entry);
  }
}

Task<std::string> LoadRoutine::Transfer(Shared<Data> entry, std::string url, bool canStall) {
  const Shared<platform::HttpTransfer> transfer =
      platform::Http::Current().Send({.url = std::move(url), .maxBodySize = AnswerLimit(*entry)});
  const ScopeGuard rewind([this] { progress_ = 0; });
  for (float timer = downloadTimeout_; !transfer->IsDone();) {
    co_await NextFrame();
    timer = transfer->Progress() > progress_ ? downloadTimeout_ : timer - FrameTime::UnscaledDelta();
    entry->downloadProgress = progress_ = transfer->Progress();
    if (canStall && timer <= 0 && !transfer->IsDone()) throw Exception(Code::Timeout, "timeout");
  }
  if (transfer->IsError()) throw Exception(Code::Unknown, transfer->ErrorText());
  co_return transfer->TakeBody();
}

std::optional<Exception> LoadRoutine::Store(const Shared<Data>& entry, std::string_view body) {
  std::optional<Exception> failure = Manager::Save(*entry, body);
  if (!failure) Manager::SetHash(*entry);
  return failure;
}

}  // namespace ORVFW::Ab
