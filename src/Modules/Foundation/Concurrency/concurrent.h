// Small pieces that any thread may use: a flag, a set, a list of subscribers, and state that outlives the exit.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace HX::Foundation::Concurrency {

using Action = std::function<void()>;

// The process's one T, made on first use and never destroyed, since a worker may still use it during the exit.
template <class T>
T& Immortal() {
  static T& instance = *new T;
  return instance;
}

class ConcurrentBoolIndicator {
 public:
  explicit ConcurrentBoolIndicator(bool toggled = false) : indicator_(toggled) {}

  bool IsToggled() const { return indicator_; }
  // Sets the flag and tells whether it was set already.
  bool CheckAndToggle() { return indicator_.exchange(true); }
  void Reset() { indicator_ = false; }

 private:
  std::atomic<bool> indicator_;
};

template <class T>
class ConcurrentHashSet {
 public:
  bool TryAdd(const T& item) { return Locked()->insert(item).second; }
  bool TryRemove(const T& item) { return Locked()->erase(item) > 0; }
  bool Add(const T& item) { return TryAdd(item); }
  bool Remove(const T& item) { return TryRemove(item); }
  bool Contains(const T& item) { return Locked()->contains(item); }
  void Clear() { Locked()->clear(); }
  int Count() { return static_cast<int>(Locked()->size()); }
  std::vector<T> Values() {
    const Access items = Locked();
    return {items->begin(), items->end()};
  }

 private:
  struct Access {
    std::unordered_set<T>* operator->() const { return items; }
    std::unique_lock<std::mutex> lock;
    std::unordered_set<T>* items;
  };
  Access Locked() { return {std::unique_lock(mutex_), &items_}; }

  std::mutex mutex_;
  std::unordered_set<T> items_;
};

// Like Event, for notifications that come from any thread. Subscribers are called from a snapshot, outside the lock.
template <class Signature>
class Hook {
 public:
  // Gives the ticket that Remove takes.
  int Add(std::function<Signature> subscriber) {
    const std::lock_guard lock(mutex_);
    subscribers_.emplace(++lastTicket_, std::move(subscriber));
    return lastTicket_;
  }
  void Remove(int ticket) {
    const std::lock_guard lock(mutex_);
    subscribers_.erase(ticket);
  }

  std::map<int, std::function<Signature>> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return subscribers_;
  }

  template <class... Args>
  void operator()(Args&&... args) const {
    for (const auto& [ticket, subscriber] : Snapshot()) subscriber(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::map<int, std::function<Signature>> subscribers_;
  int lastTicket_ = 0;
};

}  // namespace HX::Foundation::Concurrency
