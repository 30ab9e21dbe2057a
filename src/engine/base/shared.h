// Shared<T>: a shared handle with identity, for data records, commands, assets and scene arguments.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/error.h"

// Two handles are equal when they hold the same object. Using an empty one throws.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> target) : target_(std::move(target)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Shared(Shared<U> other) : target_(other.Pointer()) {}

  explicit operator bool() const { return target_ != nullptr; }
  T* Get() const { return target_.get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!target_) FailEmpty("Shared", typeid(T*));
    return *target_;
  }

  // The same object as a U, or empty when it is none.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(target_);
  }

  // For a std::weak_ptr, where a record points back at its owner.
  const std::shared_ptr<T>& Pointer() const { return target_; }

  friend bool operator==(const Shared& a, const Shared& b) { return a.target_ == b.target_; }

 private:
  std::shared_ptr<T> target_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// A new shared object with the given value: Share(ItemInput{.itemId = 1}).
template <class T>
Shared<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

template <class T>
struct std::hash<Shared<T>> {
  std::size_t operator()(const Shared<T>& shared) const noexcept { return std::hash<T*>()(shared.Get()); }
};
