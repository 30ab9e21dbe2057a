#include "engine/base/routine_host.h"

#include <algorithm>

#include "engine/base/diagnostics.h"
#include "engine/base/frame_time.h"
#include "engine/base/shared.h"

namespace {

struct HostedRoutine {
  Routine routine;
  // The routine's, which it steps: the host keeps the routine alive through the step.
  std::shared_ptr<detail::RoutineState> state;
  Callback<std::string()> describe;
  std::int64_t steppedFrame = 0;

  bool WaitsForEndOfFrame() const { return state->wait && state->wait->IsForEndOfFrame(); }

  void Step() {
    steppedFrame = FrameTime::Frame();
    Guarded([this] { state->Step(); }, [this] { return describe ? describe() : "a routine"; });
  }
};

// Never destroyed: a host in a static object may stop its routines at any point of the exit.
std::vector<Shared<HostedRoutine>>& Hosted() {
  static auto& hosted = *new std::vector<Shared<HostedRoutine>>;
  return hosted;
}

}  // namespace

RoutineHandle::operator bool() const {
  const auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->Stop();
}

RoutineHandle RoutineHost::Start(Routine routine) {
  if (!routine) return {};
  RoutineHandle handle(routine.state_);
  std::erase_if(started_, [](const RoutineHandle& earlier) { return !earlier; });
  started_.push_back(handle);

  std::shared_ptr<detail::RoutineState> state = routine.state_;
  const auto hosted = Share(HostedRoutine{std::move(routine), std::move(state), describe_});
  Hosted().push_back(hosted);
  hosted->Step();
  return handle;
}

void RoutineHost::Start(RoutineHandle& slot, Routine routine) {
  std::exchange(slot, {}).Stop();
  slot = Start(std::move(routine));
}

void RoutineHost::StopAll() {
  for (const RoutineHandle& handle : std::exchange(started_, {})) handle.Stop();
}

void RoutineHost::StepAll() {
  for (const auto& hosted : std::vector(Hosted())) {
    if (hosted->steppedFrame != FrameTime::Frame() && !hosted->WaitsForEndOfFrame()) hosted->Step();
  }
}

void RoutineHost::StepEndOfFrame() {
  const std::vector snapshot = Hosted();
  for (const auto& hosted : snapshot) {
    if (hosted->WaitsForEndOfFrame()) hosted->Step();
  }
  std::erase_if(Hosted(), [](const auto& hosted) { return !hosted->routine; });
}

bool OwnedRoutine::Start(Routine routine) {
  routine_ = std::move(routine);
  return Run();
}

bool OwnedRoutine::Run() {
  const std::shared_ptr<detail::RoutineState> state = routine_.state_;
  if (!state) return false;
  if (state->Step()) return true;
  // A routine that was dropped in the step was stopped, and its owner may have gone with it; one that ended by itself
  // is still held here, and its frame is freed.
  if (state->finished && !state->stopped) routine_ = nullptr;
  return false;
}

RoutineHandle RoutineList::Add(Routine routine) {
  RoutineHandle handle(routine.state_);
  routines_->push_back(std::move(routine));
  return handle;
}

RoutineHandle RoutineList::Start(Routine routine) {
  RoutineHandle handle(routine.state_);
  // The first step may destroy the list's owner, so the routine is kept alive by this frame until it returns.
  const auto routines = routines_;
  if (routine.Step()) routines->push_back(std::move(routine));
  return handle;
}

bool RoutineList::Step() {
  const auto routines = routines_;
  for (std::size_t i = 0; i < routines->size(); ++i) (*routines)[i].Step();
  std::erase_if(*routines, [](const Routine& routine) { return !routine; });
  return !routines->empty();
}

void RoutineList::Start(RoutineHandle& slot, Routine routine) {
  std::exchange(slot, {}).Stop();
  slot = Start(std::move(routine));
}

void RoutineList::Order(std::span<const RoutineHandle> order) {
  // A running Step holds the list too.
  if (routines_.use_count() > 1) Fail("a list of routines is put in order between its steps");
  std::vector<Routine>& routines = *routines_;
  std::vector<Routine> ordered;
  ordered.reserve(routines.size());
  for (const RoutineHandle& handle : order) {
    const std::shared_ptr<detail::RoutineState> state = handle.state_.lock();
    if (!state) continue;
    const auto named = std::ranges::find_if(routines, [&](const Routine& r) { return r.state_ == state; });
    if (named == routines.end()) continue;
    ordered.push_back(std::move(*named));
    routines.erase(named);
  }
  for (Routine& rest : routines) ordered.push_back(std::move(rest));
  routines = std::move(ordered);
}

void RoutineList::Clear() { std::exchange(*routines_, {}); }

bool RoutineList::Empty() const {
  return std::ranges::none_of(*routines_, [](const Routine& routine) { return static_cast<bool>(routine); });
}
