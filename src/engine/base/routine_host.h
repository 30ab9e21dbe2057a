// The drivers of routines that their owner does not step one by one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/routine.h"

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
  // Steps each routine once, drops those that end, and tells whether any is left.
  bool Step();
  void Clear();
  bool Empty() const;

 private:
  // Shared with a running Step, since a routine may destroy the list's owner.
  std::shared_ptr<std::vector<Routine>> routines_ = std::make_shared<std::vector<Routine>>();
};
