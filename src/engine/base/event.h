// Event<Args...>: a list of callbacks, called in the order in which they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/callback.h"

// Delivery runs over a snapshot: a listener may add or remove listeners, or destroy the event, and the change counts
// from the next delivery. A listener whose owner has died is skipped at once.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& held) { return !held; });
    if (listener) listeners_.push_back(std::move(listener));
  }
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }

  // Removes the latest listener that equals the given one.
  void Remove(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Listener(owner, method));
  }
  void RemoveAll(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const Listener& held) { return held.IsOwnedBy(owner); });
  }
  void Clear() { listeners_.clear(); }

  bool Contains(const Listener& listener) const { return std::ranges::find(listeners_, listener) != listeners_.end(); }
  bool Empty() const {
    return std::ranges::none_of(listeners_, [](const Listener& held) { return static_cast<bool>(held); });
  }

  std::vector<Listener> Snapshot() const { return listeners_; }

  void operator()(Args... args) const {
    for (const Listener& listener : Snapshot()) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};
