// Routine and Task<T>: coroutines for whatever takes several frames.
#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"

namespace detail {

// The engine's waits that step routines of their own: Together's and FinishedBefore's.
struct RunsTogether;
struct RunsUntilGivenUp;

// What a suspended routine waits for. It lives in the routine's frame.
class Wait {
 public:
  virtual bool IsOver() = 0;
  virtual bool IsForEndOfFrame() const { return false; }

 protected:
  ~Wait() = default;
};

// The state that a routine shares with the routines nested in it.
struct RoutineState {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  ~RoutineState() { Stop(); }

  // The caller keeps this object alive, since the routine may drop its own handle.
  bool Step();
  void Stop();

  std::coroutine_handle<> root;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  std::any yielded;
  std::exception_ptr failure;
  bool running = false;
  bool handedOver = false;  // `innermost` has changed and goes on within the same step.
  bool stopped = false;
  bool finished = false;
};

struct PromiseBase {
  struct Finish : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const noexcept { promise.ReturnToCaller(); }
    PromiseBase& promise;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Finish final_suspend() noexcept { return {{}, *this}; }
  void unhandled_exception() { state->failure = std::current_exception(); }
  std::suspend_always yield_value(std::any value) {
    state->yielded = std::move(value);
    return {};
  }
  void ReturnToCaller() noexcept;

  RoutineState* state = nullptr;
  std::coroutine_handle<> caller;
};

template <class T>
struct Outcome {
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};

template <>
struct Outcome<void> {
  void return_void() {}
};

}  // namespace detail

// A coroutine that starts at its first step, or when another routine awaits it; an awaited one runs inside its
// caller's steps and hands back its result or its exception. Only the engine's drivers step one: the hosts behind a
// component's StartRoutine and StartBeforeUpdate, the lists of a scene and its parts, the waits that run routines side
// by side, and the scene change; a screen starts its routines on them and never steps one itself.
//
// The Task owns the coroutine. Dropping or replacing it stops the coroutine and destroys its locals; a routine that
// does so to itself runs on to its next co_await, which never returns. A lambda is never a coroutine and parameters
// are values, because both would be gone by the second step.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::Outcome<T> {
    Task get_return_object() { return Task(*this); }
  };

  Task() = default;
  Task(std::nullptr_t) {}
  Task(Task&& other) noexcept = default;
  Task& operator=(Task&& other) noexcept {
    const Task replaced(std::move(*this));
    state_ = std::move(other.state_);
    return *this;
  }
  ~Task() {
    if (state_) state_->Stop();
  }

  // True from creation until the routine has ended or been stopped.
  explicit operator bool() const { return state_ && !state_->finished && !state_->stopped; }

  // The value of the latest co_yield, when it is a V.
  template <class V>
  const V* Yielded() const {
    return state_ ? std::any_cast<V>(&state_->yielded) : nullptr;
  }

  // The value of co_return, once the routine has ended.
  const auto& Result() const
    requires(!std::is_void_v<T>)
  {
    if (!state_ || !state_->root || !Promise().result) Fail("the routine has no result yet");
    return *Promise().result;
  }

  // The awaiting routine takes this one over, so nobody else can drop it in mid-step.
  auto operator co_await() && { return Nested{{}, std::move(*this)}; }

 private:
  // The drivers. The engine's: the hosts, the lists, the owner's point, and the waits that run routines side by side.
  friend class RoutineHost;
  friend class RoutineList;
  friend class OwnedRoutine;
  friend struct detail::RunsTogether;
  friend struct detail::RunsUntilGivenUp;
  // The scene's: a part's preparations and conclusion, the scene change's holds, the scene manager's change.
  friend class ScenePart;
  friend class SceneChange;
  friend class SceneManager;
  // The tests', which step a routine and look at it between the steps.
  friend struct StepsRoutines;
  using Handle = std::coroutine_handle<promise_type>;

  // Runs up to the next wait and tells whether there is more to do; what the routine throws ends it and comes out here.
  // Stepping an empty, finished or currently running routine does nothing.
  bool Step() {
    const std::shared_ptr<detail::RoutineState> state = state_;
    return state && state->Step();
  }

  struct Nested : std::suspend_always {
    template <class P>
    bool await_suspend(std::coroutine_handle<P> caller) {
      detail::RoutineState& outer = *caller.promise().state;
      if (!task) return outer.stopped;
      if (task.state_->innermost) Fail("a routine that has begun cannot be awaited");
      task.Promise().state = &outer;
      task.Promise().caller = caller;
      outer.innermost = task.state_->root;
      outer.handedOver = true;
      return true;
    }
    T await_resume() {
      if (!task.state_ || !task.state_->root) {
        if constexpr (std::is_void_v<T>) return;
        Fail("an empty routine has no result");
      }
      if (auto failure = std::exchange(task.Promise().state->failure, nullptr)) std::rethrow_exception(failure);
      if constexpr (!std::is_void_v<T>) return std::move(task.Promise().result.value());
    }
    Task task;
  };

  explicit Task(promise_type& promise) : state_(std::make_shared<detail::RoutineState>()) {
    state_->root = Handle::from_promise(promise);
    promise.state = state_.get();
  }
  promise_type& Promise() const { return Handle::from_address(state_->root.address()).promise(); }

  std::shared_ptr<detail::RoutineState> state_;
};

using Routine = Task<void>;

namespace detail {

template <class T>
consteval bool IsLambda() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  return signature.find("T = (lambda at ") != std::string_view::npos;
}

template <class T>
constexpr bool kBorrows = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

}  // namespace detail

// Holds every coroutine to the rules above. `First` is the object of a member function, so it may be a reference.
template <class T, class First, class... Rest>
struct std::coroutine_traits<Task<T>, First, Rest...> {
  static_assert(!::detail::IsLambda<std::remove_cvref_t<First>>(), "a lambda is never itself a coroutine");
  static_assert(!std::is_same_v<First, std::string_view> && !(::detail::kBorrows<Rest> || ...),
                "a routine's parameters are values: take a copy, a Ref or a Shared");
  using promise_type = typename Task<T>::promise_type;
};
