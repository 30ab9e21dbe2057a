// StateProcess<T>: runs states one after the other until one of them fails, and reports one status.
#pragma once

#include <limits>
#include <stdexcept>
#include <vector>

#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Loggers/share_logger.h"
#include "engine/base/event.h"
#include "engine/base/routine.h"

namespace HX::Framework::Utilities {

template <class T>
class IState {
 public:
  virtual ~IState() = default;

  virtual void OnEnter(T& process) = 0;
  // The process outlives its run.
  virtual Routine OnUpdate(T* process) = 0;
  // Anything but 0 ends the run with that status.
  virtual int OnExit(T& process) = 0;
};

// T is the process that derives from this class.
template <class T>
class StateProcess {
 public:
  using State = Shared<IState<T>>;
  // The status of a run in which a state threw.
  static constexpr int kStateFailed = std::numeric_limits<int>::max();

  virtual ~StateProcess() = default;

  // Dropping the routine ends the run with no OnExit and no OnFinish.
  Routine Start(std::vector<State> states) {
    using namespace Foundation::Loggers;
    States = states;
    if (states.empty()) throw std::invalid_argument("No any state exist.");
    T& process = static_cast<T&>(*this);
    const Logger log = ShareLogger::Instance();
    for (const State& state : states) {
      CurrentState = state;
      IState<T>& current = *state;
      const std::string name = TypeName(typeid(current));
      FuncInfo(log, fmt::format("Enter {}.", name));
      bool entered = false;
      try {
        current.OnEnter(process);
        entered = true;
        Routine update = current.OnUpdate(&process);
        if (!update) Fail("the state has no update routine");
        co_await std::move(update);
        const int status = current.OnExit(process);
        FuncInfo(log, fmt::format("Exit {} StatusCode : {}.", name, status));
        if (status == 0) continue;
        OnFinish(status, process);
      } catch (const std::exception& failure) {
        FuncException(log, entered ? name : "", failure);
        OnFinish(kStateFailed, process);
      }
      co_return;
    }
    // A subscriber may destroy the process.
    const Lifeline life = tracked_.Life();
    OnFinish(0, process);
    if (!life.Alive()) co_return;
    States.clear();
    CurrentState = nullptr;
  }

  virtual void Dispose() { OnFinish.Clear(); }

  Event<int, T&> OnFinish;
  // After a failed run they show where it stopped.
  std::vector<State> States;
  State CurrentState;

 private:
  StateProcess() = default;
  friend T;

  Tracked tracked_;
};

}  // namespace HX::Framework::Utilities
