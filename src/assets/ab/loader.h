// Loader: fetches and opens catalogue entries on five routines side by side, and calls their requesters back.
#pragma once

#include <array>

#include "assets/ab/load_routine.h"
#include "engine/scene/node.h"

namespace ORVFW::Ab {

class Loader : public Component {
 public:
  static Loader& Create(Ref<Node> root, float timeout, int retryNum);
  void Setup(float timeout, int retryNum);

  // Queues the entry with its dependencies; `dlgt` gets it once all of them are there. Unless it is download-only, the
  // request adds one hold to each. A download request never takes away from a load that is pending.
  void Request(const Shared<Data>& data, Completed dlgt, bool dl_only);
  void Request(const Ab::DataList& entries, const Completed& dlgt, bool dl_only);

  // Both drop what is left to do; its requesters are not called.
  void Abort();
  void Exit() { Abort(); }
  // After a failure: goes on without the failed entries, or with another round of attempts for them.
  void Retry();
  void TryAgain();

  // From 0 to 1, by entries.
  float Progress() const;
  int DataNum() const { return static_cast<int>(jobs_.size()); }
  int LoadedNum() const;
  Ab::DataList DataList() const;
  bool IsBusy() const { return Any(&LoadRoutine::IsBusy) || Any(&LoadRoutine::IsAbort); }
  bool IsReady() const { return Any(&LoadRoutine::IsReady); }
  bool IsError() const { return Any(&LoadRoutine::IsError); }
  bool IsDone() const { return !IsBusy() && !IsReady(); }

  void Update() override;
  void OnDestroy() override { Abort(); }

  Event<> onFinished;
  // An entry has failed for good; the loader waits for Retry, TryAgain or Exit.
  FailureEvent onError;
  // A file could not be written; the loader waits as after an error. An entry that was only to be stored is tried
  // again at TryAgain, one that is open already stays so.
  FailureEvent onFailedWrite;

 private:
  static constexpr int kRoutineCount = 5;

  bool Any(bool (LoadRoutine::*test)() const) const;
  // The five side by side, stepped just before the Update, which reads in the same frame what they have done.
  Routine Work();
  void StartWork();
  void Queue(const Shared<Data>& entry, Completed completed, bool downloadOnly);
  void OnFailedRead(const std::string& url, const Shared<Data>& entry, const Exception& exception);
  void OnFailedWrite(const std::string& path, const Shared<Data>& entry, const Exception& exception);

  std::array<LoadRoutine, kRoutineCount> routine_;
  std::vector<Shared<LoadJob>> jobs_;
  RoutineHandle work_;
};

}  // namespace ORVFW::Ab
