// Ref<T>: a weak handle to a node, a component or any other Tracked object.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/base/error.h"

// A share in the knowledge of whether one object still lives. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : cell_(other.cell_) {
    if (cell_) ++cell_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Lifeline() {
    if (cell_ && --cell_->holders == 0) delete cell_;
  }

  bool Alive() const { return cell_ && cell_->alive; }
  const void* Identity() const { return cell_; }

 private:
  friend class Tracked;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  Cell* cell_ = nullptr;
};

// Base of whatever a Ref may point at or a Callback may be tied to. A copy is a new object with no handles.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  const Lifeline& Life() const {
    if (!life_.cell_) life_.cell_ = new Lifeline::Cell{.alive = !expired_};
    return life_;
  }

 protected:
  // Empties every handle now, for an object whose memory is freed later.
  void Expire() {
    expired_ = true;
    if (life_.cell_) life_.cell_->alive = false;
  }

 private:
  mutable Lifeline life_;
  bool expired_ = false;
};

// False once its target is destroyed; using an empty one throws. T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(target.Life()) {}
  Ref(T* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), life_(other.life_) {}

  explicit operator bool() const { return target_ && life_.Alive(); }
  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) FailEmpty("Ref", typeid(T*));
    return *target_;
  }

  // The same target as a U, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  Lifeline life_;
};
