/*
 * Spreads requested entries over several LoadRoutines and reports their joint end. Request adds an
 * entry's dependencies, Queue finds or makes a job for each, and work_ drives the routines. Ended
 * jobs stay in jobs_ until Update finds the routines idle, clears everything together and raises
 * onFinished. A failure in one routine pauses them all until Retry or TryAgain.
 */
#include "assets/ab/loader.h"

#include "assets/ab/manager.h"
#include "engine/base/collections.h"
#include "engine/base/together.h"

namespace ORVFW::Ab {

Loader& Loader::Create(Ref<Node> root, float timeout, int retryNum) {
  Loader& loader = Node::Create("ab_loader", std::move(root)).Add<Loader>();
  loader.Setup(timeout, retryNum);
  return loader;
}

void Loader::Setup(float timeout, int retryNum) {
  for (LoadRoutine& routine : routine_) {
    routine.Setup(timeout, retryNum);
    routine.onFailedRead.Add(this, &Loader::OnFailedRead);
    routine.onFailedWrite.Add(this, &Loader::OnFailedWrite);
  }
  StartWork();
}

Routine Loader::Work() {
  std::vector<Routine> serving;
  for (LoadRoutine& routine : routine_) serving.push_back(routine.Serve());
  co_await Together(std::move(serving));
}

// Begun anew, it drops the runs that were under way.
void Loader::StartWork() { SetBeforeUpdate(work_, Work()); }

void Loader::Request(const Shared<Data>& data, Completed dlgt, bool dl_only) {
  Ab::DataList group = Manager::GetDependencyData(data);
  group.push_back(data);
  const Completed memberCompleted =
      Unowned([data, dlgt = std::move(dlgt), left = Count(group)](const Shared<Data>&) mutable {
        // With two dependencies left starts at 3, and the third completion calls dlgt. A member
        // that is given up never completes, so dlgt is then not called.
        if (--left == 0) dlgt(data);
      });
  for (const Shared<Data>& member : group) Queue(member, memberCompleted, dl_only);
}

void Loader::Request(const Ab::DataList& entries, const Completed& dlgt, bool dl_only) {
  for (const Shared<Data>& entry : entries) Request(entry, dlgt, dl_only);
}

void Loader::Queue(const Shared<Data>& entry, Completed completed, bool downloadOnly) {
  if (!downloadOnly) ++entry->refcount;
  Shared<LoadJob> job =
      FirstWhere(jobs_, [&](const Shared<LoadJob>& held) { return held->entry == entry && !held->ended; });
  if (!job) {
    job = jobs_.emplace_back(Share(LoadJob{entry, downloadOnly}));
    std::ranges::min_element(routine_, {}, &LoadRoutine::Duty)->Add(job);
  }
  // One load request turns a waiting download into a load, and a later download-only request
  // cannot turn it back.
  job->isDownloadOnly = job->isDownloadOnly && downloadOnly;
  job->onCompleted.Add(std::move(completed));
}

void Loader::Abort() {
  // Without jobs Update returns before Clear, so abort_ would stay set and block later work.
  if (jobs_.empty()) return;
  for (LoadRoutine& routine : routine_) routine.Abort();
  StartWork();
}

void Loader::Retry() { std::ranges::for_each(routine_, &LoadRoutine::Retry); }

void Loader::TryAgain() { std::ranges::for_each(routine_, &LoadRoutine::TryAgain); }

float Loader::Progress() const {
  float progress = 0;
  for (const LoadRoutine& routine : routine_) progress += routine.TotalProgress();
  // An empty queue counts as done, which also avoids dividing by zero. Three entries loaded and a
  // fourth half fetched give 3.5 / 4 = 0.875.
  return jobs_.empty() ? 1 : progress / static_cast<float>(DataNum());
}

int Loader::LoadedNum() const {
  int loaded = 0;
  for (const LoadRoutine& routine : routine_) loaded += routine.LoadedCounter();
  return loaded;
}

DataList Loader::DataList() const {
  return Select(jobs_, [](const Shared<LoadJob>& job) { return job->entry; });
}

void Loader::Update() {
  // A run that threw has ended the work of all five; they begin again from the next frame.
  if (!work_) StartWork();
  if (jobs_.empty()) return;
  if (Any(&LoadRoutine::IsBusy) || IsReady()) return;
  std::ranges::for_each(routine_, &LoadRoutine::Clear);
  // Emptied before onFinished, so that requests made by a listener are kept.
  jobs_.clear();
  onFinished();
}

bool Loader::Any(bool (LoadRoutine::*test)() const) const { return std::ranges::any_of(routine_, test); }

void Loader::OnFailedRead(const std::string& url, const Shared<Data>& entry, const Exception& exception) {
  for (LoadRoutine& routine : routine_) routine.SetPause(true);
  onError(url, entry, exception);
}

void Loader::OnFailedWrite(const std::string& path, const Shared<Data>& entry, const Exception& exception) {
  // This also comes for an entry that opened but could not be cached. Its routine does not set
  // error_ for that, so TryAgain simply goes on.
  for (LoadRoutine& routine : routine_) routine.SetPause(true);
  onFailedWrite(path, entry, exception);
}

}  // namespace ORVFW::Ab
