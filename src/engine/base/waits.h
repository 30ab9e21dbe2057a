// What a routine can co_await, besides another routine.
#pragma once

#include <concepts>
#include <coroutine>
#include <optional>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/frame_time.h"
#include "engine/base/routine.h"
#include "engine/base/shared.h"

// Waits until the condition holds, testing it at once and then at every step. It may capture locals by reference.
template <class Condition>
class [[nodiscard]] Until : detail::Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  virtual ~Until() = default;

  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> routine) {
    detail::RoutineState& state = *routine.promise().state;
    if (!state.stopped && IsOver() && !state.stopped) return false;
    state.wait = this;
    return true;
  }
  void await_resume() const noexcept {}

 private:
  bool IsOver() override { return static_cast<bool>(condition_()); }

  Condition condition_;
};

template <class Condition>
auto While(Condition condition) {
  return Until([condition = std::move(condition)]() mutable { return !condition(); });
}

// A frame is one step of the routine, however often its owner steps it.
[[nodiscard]] inline std::suspend_always NextFrame() { return {}; }

inline auto Frames(int count) {
  return Until([count]() mutable { return count-- <= 0; });
}

// Seconds of game time, which follows the time scale.
inline auto Seconds(float seconds) {
  return Until([end = FrameTime::Scaled() + seconds - FrameTime::kTolerance] { return FrameTime::Scaled() >= end; });
}

inline auto RealSeconds(float seconds) {
  return Until([end = FrameTime::Real() + seconds - FrameTime::kTolerance] { return FrameTime::Real() >= end; });
}

// Waits until this frame has been drawn. A routine that its owner steps goes on at its next step.
class [[nodiscard]] EndOfFrame final : public std::suspend_always, detail::Wait {
 public:
  template <class P>
  void await_suspend(std::coroutine_handle<P> routine) {
    routine.promise().state->wait = this;
  }

 private:
  bool IsOver() override { return true; }
  bool IsForEndOfFrame() const override { return true; }
};

namespace detail {

template <class Awaitable>
Routine AwaitOne(Awaitable wait) {
  co_await std::move(wait);
}

template <class Awaitable>
Routine AsRoutine(Awaitable wait) {
  if constexpr (std::same_as<Awaitable, Routine>) {
    return wait;
  } else {
    return AwaitOne(std::move(wait));
  }
}

struct RunsUntilGivenUp {
  template <class Condition>
  static Task<bool> Run(Routine wait, Condition giveUp) {
    // The wait is stepped before the condition is tested, so one that is over at once, or in the frame in which the
    // condition comes true, counts as finished.
    while (wait.Step()) {
      if (giveUp()) co_return false;
      co_await NextFrame();
    }
    co_return true;
  }
};

}  // namespace detail

// Runs the wait (a routine, or anything that a routine can co_await) once a frame until it ends, and tells whether it
// did end before `giveUp` held; then it is dropped in mid-wait and releases what it holds. It steps the wait itself, so
// an EndOfFrame inside it counts as the next frame.
//
//   if (!co_await FinishedBefore(model.PlayToEnd(spin), [&] { return skipped; })) model.SkipToEnd();
template <class Awaitable, class Condition>
Task<bool> FinishedBefore(Awaitable wait, Condition giveUp) {
  return detail::RunsUntilGivenUp::Run(detail::AsRoutine(std::move(wait)), std::move(giveUp));
}

// As FinishedBefore, with a limit in seconds of game time, which follows the time scale and counts from this call.
//
//   if (!co_await WithTimeLimit(kLoadSeconds, chara.SetupFinished())) co_return;
template <class Awaitable>
Task<bool> WithTimeLimit(float seconds, Awaitable wait) {
  return FinishedBefore(std::move(wait), [end = FrameTime::Scaled() + seconds - FrameTime::kTolerance] {
    return FrameTime::Scaled() >= end;
  });
}

// A value that a callback delivers to a waiting routine. The callback may fire after the routine has gone.
//
//   const Pending<int> choice;
//   window.onChoice = choice.Setter();
//   const int index = co_await choice.Get();
template <class T = bool>
class Pending {
 public:
  void Set(T value) const { *value_ = std::move(value); }
  bool IsSet() const { return value_->has_value(); }

  Callback<void(T)> Setter() const {
    return Unowned([*this](T value) { Set(std::move(value)); });
  }
  // For callbacks without arguments: delivers the given value.
  Callback<> SetterOf(T value) const {
    return Unowned([*this, value] { Set(value); });
  }

  Task<T> Get() const { return Await(value_); }

 private:
  static Task<T> Await(Shared<std::optional<T>> value) {
    co_await Until([&] { return value->has_value(); });
    co_return **value;
  }

  Shared<std::optional<T>> value_ = MakeShared<std::optional<T>>();
};
