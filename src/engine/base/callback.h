// Callback<R(Args...)>: a stored function that is tied to an owner and silent after the owner's death.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

// Vouches that a lambda captures only values and handles, so that it needs no owner: Unowned([item] { ... }).
template <class F>
struct Unowned {
  explicit Unowned(F function) : function(std::move(function)) {}
  F function;
};

template <class Signature = void()>
class Callback;

// Written {this, &Screen::OnTap}, {this, [this] { ... }} or Unowned(...); a lambda that captures nothing stands alone.
// A callback may replace or drop itself while it runs. Calling an empty or silent one does nothing and gives R().
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>)
  Callback(F function) : Callback(Unowned(function)) {}

  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  Callback(Unowned<F> unowned) : body_(std::make_shared<Closure<F>>(std::move(unowned.function))) {}

  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  Callback(const Tracked* owner, F function) : Callback(Unowned(std::move(function))) {
    body_->owner = owner->Life();
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner*, Args...>
  Callback(Owner* owner, Method method) : Callback(owner, BoundMethod<Owner, Method>{owner, method}) {}

  // False when empty, and once the owner is gone.
  explicit operator bool() const { return body_ && (!body_->owner.Identity() || body_->owner.Alive()); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<Body> running = body_;
    return running->Call(std::forward<Args>(args)...);
  }

  bool IsOwnedBy(const Tracked* owner) const { return body_ && body_->owner.Identity() == owner->Life().Identity(); }

  // Copies of one callback are equal, and so are two made from the same function or the same owner and method.
  friend bool operator==(const Callback& a, const Callback& b) {
    return a.body_ == b.body_ || (a.body_ && b.body_ && a.body_->SameAs(*b.body_));
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual R Call(Args... args) = 0;
    virtual bool SameAs(const Body& other) const = 0;
    Lifeline owner;
  };

  template <class Owner, class Method>
  struct BoundMethod {
    using Comparable = void;
    R operator()(Args... args) const { return static_cast<R>((owner->*method)(std::forward<Args>(args)...)); }
    bool operator==(const BoundMethod&) const = default;
    Owner* owner;
    Method method;
  };

  template <class F>
  struct Closure final : Body {
    explicit Closure(F function) : function(std::move(function)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    bool SameAs(const Body& other) const override {
      if constexpr (std::is_pointer_v<F> || requires { typename F::Comparable; }) {
        const auto* twin = dynamic_cast<const Closure*>(&other);
        return twin && twin->function == function && twin->owner.Identity() == this->owner.Identity();
      }
      return false;
    }
    F function;
  };

  std::shared_ptr<Body> body_;
};
