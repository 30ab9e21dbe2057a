// The drivers of routines that their owner does not step one by one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/routine.h"

namespace Project::Lib {
class Task;
class TaskList;
}  // namespace Project::Lib
class SoundManager;
class DataManagerPurchase;
struct StepsRoutines;

// Names a hosted routine without owning it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  // True while the routine has neither ended nor been stopped.
  explicit operator bool() const;
  void Stop() const;

 private:
  friend class RoutineHost;
  friend class RoutineList;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  std::weak_ptr<detail::RoutineState> state_;
};

// Has the frame loop step routines, after the updates, until they end or the host is destroyed. Every component has
// one behind StartRoutine; a long-lived object keeps one as its last member, so that it is the first to go.
class RoutineHost {
 public:
  RoutineHost() = default;
  // `describe` names the host in the report of a routine that throws.
  explicit RoutineHost(Callback<std::string()> describe) : describe_(std::move(describe)) {}
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  // Runs the first step at once, so the routine may have ended when this returns.
  RoutineHandle Start(Routine routine);
  // Stops the routine that `slot` names, when it still runs, and starts this one in its place: a flow that begins
  // anew replaces the old one.
  void Start(RoutineHandle& slot, Routine routine);
  void StopAll();

  // The frame loop's calls. They step the routines of all hosts in the order in which they were started.
  static void StepAll();
  static void StepEndOfFrame();

 private:
  Callback<std::string()> describe_;
  std::vector<RoutineHandle> started_;
};

// One routine that its owner holds and runs at a point of its own frame, for the few drivers whose step has its place
// in an update of their own: a held task and a queue of tasks, the music's load inside the sound manager's update, and
// the purchase flow in the data root's frame. Started, it runs its first step at once, as every owner does; set, it
// waits for the owner's point. It drops the routine once it has ended, so that `if (!routine)` tells that none runs.
class OwnedRoutine {
 public:
  OwnedRoutine() = default;
  // Waits for the owner's point: `cc.ctrl = Walk(cc);` or `= nullptr` to drop it.
  OwnedRoutine(Routine routine) : routine_(std::move(routine)) {}  // NOLINT(google-explicit-constructor)
  OwnedRoutine(std::nullptr_t) {}                                  // NOLINT(google-explicit-constructor)
  OwnedRoutine(OwnedRoutine&&) noexcept = default;
  OwnedRoutine& operator=(OwnedRoutine&&) noexcept = default;

  // Runs the first step at once and tells whether it goes on; the routine may have dropped its owner when it has not.
  bool Start(Routine routine);

  explicit operator bool() const { return static_cast<bool>(routine_); }

 private:
  // Only these drivers reach their point; a screen starts its routines on a component, a part or a host instead.
  friend class Project::Lib::Task;
  friend class Project::Lib::TaskList;
  friend class SoundManager;
  friend class DataManagerPurchase;
  friend struct StepsRoutines;

  // The owner's point: runs the routine up to its next wait and tells whether it goes on. What it throws comes out
  // here. The routine may destroy its owner, or put another routine in its place, in the step.
  bool Run();

  Routine routine_;
};

// Routines that run side by side and that their owner steps together, where the owner's hook must step them at a
// point of its own (the scene manager steps a scene's routines with its Update).
class RoutineList {
 public:
  RoutineList() = default;
  RoutineList(const RoutineList&) = delete;
  RoutineList& operator=(const RoutineList&) = delete;
  ~RoutineList() { Clear(); }

  // A routine that is added during Step gets its first step in the same call.
  RoutineHandle Add(Routine routine);
  // Runs the first step at once, as RoutineHost::Start does, and keeps the routine only when it goes on.
  RoutineHandle Start(Routine routine);
  void Start(RoutineHandle& slot, Routine routine);
  // From the next step on, the routines that `order` names step first, in its order, and the others after them as
  // they were; a name of a routine that has ended, or of another list's, is passed over. Between steps only: a routine
  // of the list cannot reorder it under its own step.
  void Order(std::span<const RoutineHandle> order);
  void Clear();
  bool Empty() const;

 private:
  // Only the frame loop's update of a component, the scene manager and the walk of a scene's parts step a list, at the
  // point of the frame that they own; the engine's tests step one through StepsRoutines.
  friend class Component;
  friend class SceneManager;
  friend class ScenePartList;
  friend struct StepsRoutines;

  // Steps each routine once, drops those that end, and tells whether any is left.
  bool Step();

  // Shared with a running Step, since a routine may destroy the list's owner.
  std::shared_ptr<std::vector<Routine>> routines_ = std::make_shared<std::vector<Routine>>();
};
