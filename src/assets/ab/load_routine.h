// LoadRoutine: works through a queue of catalogue entries, one at a time: fetches, checks, stores and opens them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/ab/data.h"
#include "engine/base/routine_host.h"

namespace ORVFW::Ab {

// What is wanted of one entry. Callbacks live here and not on the entry, which several loaders may have queued.
struct LoadJob {
  Shared<Data> entry;
  bool isDownloadOnly = false;
  Event<const Shared<Data>&> onCompleted;
  bool ended = false;
};

class LoadRoutine : public Tracked {
 public:
  // `retryNum` attempts for each entry; below 1, without end.
  void Setup(float timeout, int retryNum);
  void Add(Shared<LoadJob> job);
  // Its owner's routine for as long as it has it: a run begins in the step in which there is work, and goes through the
  // queue; the next run begins once work has come again.
  Routine Serve();

  // With no run under way: forgets the queue and the failures.
  void Clear();
  // Marks the queue's jobs ended; the owner then drops the run, which cancels its transfer and puts the entry back.
  void Abort();
  void Exit() { Abort(); }
  // After a failure: goes on with the next entry, or tries the failed one again.
  void Retry();
  void TryAgain();
  void SetPause(bool pause) { pause_ = pause; }

  bool IsBusy() const { return busy_; }
  bool IsAbort() const { return abort_; }
  bool IsReady() const { return !abort_ && loadIndex_ < DataNum(); }
  bool IsError() const { return error_; }
  bool Pause() const { return pause_; }
  int DataNum() const { return static_cast<int>(dataList_.size()); }
  int LoadDataIndex() const { return loadIndex_; }
  int LoadedCounter() const { return loadedCounter_; }
  float Progress() const { return progress_; }
  float TotalProgress() const { return progress_ + static_cast<float>(loadedCounter_); }
  std::int64_t Size() const;
  // What its queue costs, in bytes to fetch; a cached file that is to be opened counts a fifth.
  std::int64_t Duty() const;

  FailureEvent onFailedRead;
  FailureEvent onFailedWrite;
  Event<const Shared<Data>&> onSuccess;

 private:
  struct Failure {
    // Of the transfer, or of the file that could not be written.
    std::string url;
    Exception exception;
    // Kept in memory for nothing: the download was sound, the disk refused it.
    bool unwritten = false;
  };
  using Outcome = std::optional<Failure>;

  Routine Run();
  Routine RunEntry(Shared<LoadJob> job);
  Task<Outcome> Attempt(Shared<LoadJob> job);
  Task<Outcome> Download(Shared<LoadJob> job);
  Routine Load(Shared<Data> entry);
  // The body. Throws an Exception for an error or a stall.
  Task<std::string> Transfer(Shared<Data> entry, std::string url, bool canStall);
  // Writes the file and vouches for it in the hash list; gives what went wrong otherwise.
  std::optional<Exception> Store(const Shared<Data>& entry, std::string_view body);

  std::vector<Shared<LoadJob>> dataList_;
  int loadedCounter_ = 0;
  int loadIndex_ = 0;
  float progress_ = 0;
  float downloadTimeout_ = 0;
  int downloadRetryNum_ = 0;
  bool busy_ = false;
  bool abort_ = false;
  bool retry_ = false;
  bool error_ = false;
  bool pause_ = false;
};

}  // namespace ORVFW::Ab
