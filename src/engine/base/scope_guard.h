// ScopeGuard: runs a function when it goes out of scope, as when the routine that holds it is dropped.
#pragma once

#include <utility>

template <class F>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(F onExit) : onExit_(std::move(onExit)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed_) onExit_();
  }

  void Dismiss() { armed_ = false; }

 private:
  F onExit_;
  bool armed_ = true;
};
