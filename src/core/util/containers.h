// Four tiny containers: a held routine, a queue of routines, a history to walk both ways, and a source of ids.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/routine_host.h"

namespace Project::Lib {

// Holds one routine, which its owner runs at a point of its own frame.
class Task {
 public:
  void Play(Routine task) { task_ = std::move(task); }
  void Clear() { task_ = nullptr; }
  bool IsEnd() const { return !task_; }

 private:
  // Only the owners named here run it, at the point of their frame that they own. The game has none, so it is the
  // tests' driver alone; a screen starts its routines on a component, a part or a host.
  friend struct ::StepsRoutines;

  // Runs the held routine up to its next wait, and drops it once it has ended.
  void Execute() { task_.Run(); }

  OwnedRoutine task_;
};

// Runs its routines one after the other.
class TaskList {
 public:
  void Add(Routine task) { taskList_.emplace_back(std::move(task)); }
  void AddRange(std::vector<Routine> tasks) {
    for (Routine& task : tasks) Add(std::move(task));
  }
  void Clear() { taskList_.clear(); }
  bool IsEnd() const { return taskList_.empty(); }
  int Count() const { return static_cast<int>(taskList_.size()); }

 private:
  // Only the owners named here run it, as Task's.
  friend struct ::StepsRoutines;

  // Runs the first routine up to its next wait; when one ends, the next gets its first step in the same call.
  void Execute() {
    while (!IsEnd() && !taskList_.front().Run()) {
      // The routine may have cleared the list, and even filled it again.
      if (!IsEnd() && !taskList_.front()) taskList_.pop_front();
    }
  }

  std::deque<OwnedRoutine> taskList_;
};

template <class T>
class History {
 public:
  // Forgets the way forward.
  void RecordHistory(T current) {
    history_.push_back(std::move(current));
    temp_.clear();
  }
  // Each gives `current` back when there is nowhere to go.
  T Prev(T current) { return Step(history_, temp_, std::move(current)); }
  T Next(T current) { return Step(temp_, history_, std::move(current)); }

 private:
  static T Step(std::vector<T>& ahead, std::vector<T>& behind, T current) {
    if (ahead.empty()) return current;
    behind.push_back(std::exchange(current, std::move(ahead.back())));
    ahead.pop_back();
    return current;
  }

  std::vector<T> history_;
  std::vector<T> temp_;
};

class UniqueCounter {
 public:
  int GetUniqueId() { return ++counter_; }

 private:
  int counter_ = 0;
};

}  // namespace Project::Lib
