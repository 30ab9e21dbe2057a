// ObjectPool: idle objects of each type, kept for reuse by any thread and shed slowly.
#pragma once

#include <memory>

#include "Modules/Foundation/Utilities/accurate_timer.h"
#include "engine/base/shared.h"

namespace HX::Foundation::Utilities {

class ObjectPool {
 public:
  template <class T>
  static Shared<T> Spawn() {
    auto& pool = Concurrency::Immortal<Pool<T>>();
    const std::lock_guard lock(pool.mutex);
    if (pool.idle.empty()) {
      ++pool.maxCount;
      return MakeShared<T>();
    }
    Shared<T> object = std::move(pool.idle.back());
    pool.idle.pop_back();
    return object;
  }

  // The pool keeps no more objects than it has made.
  template <class T>
  static void Despawn(Shared<T> obj) {
    if (!obj) return;
    auto& pool = Concurrency::Immortal<Pool<T>>();
    if (const auto reset = pool.resetAction.load()) reset(*obj);
    const std::lock_guard lock(pool.mutex);
    if (pool.idle.size() < pool.maxCount) pool.idle.push_back(std::move(obj));
  }

  // Applied to each object that is returned. Throws when the type has one already.
  template <class T>
  static void SetResetAction(void (*resetAction)(T&)) {
    void (*none)(T&) = nullptr;
    if (!Concurrency::Immortal<Pool<T>>().resetAction.compare_exchange_strong(none, resetAction)) {
      Fail("{} is already had Reset Action.", TypeName(typeid(Pool<T>)));
    }
  }

 private:
  static constexpr int kReduceDelay = 10'000;
  static constexpr int kIdleReduceDelay = 100'000;

  template <class T>
  struct Pool {
    Pool() { ScheduleReduce(kReduceDelay); }

    static void ScheduleReduce(int delay) {
      AccurateTimer::Schedule([] { Concurrency::Immortal<Pool>().Reduce(); }, delay);
    }

    void Reduce() {
      const std::lock_guard lock(mutex);
      ScheduleReduce(idle.empty() ? kIdleReduceDelay : kReduceDelay);
      if (idle.empty()) return;
      idle.pop_back();
      --maxCount;
    }

    std::mutex mutex;
    std::vector<Shared<T>> idle;
    std::size_t maxCount = 0;
    std::atomic<void (*)(T&)> resetAction = nullptr;
  };
};

}  // namespace HX::Foundation::Utilities
