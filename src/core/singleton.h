// Singleton<T>: base of every manager of which there is one, reached through T::Instance().
#pragma once

#include "engine/scene/node.h"

namespace ORVFW::Common {

// The first T that is created registers itself. A later one destroys its whole node, with whatever else is on it.
template <class T>
class Singleton : public Component {
 public:
  // Never creates the manager: empty until it has been attached, and after its destruction.
  static Ref<T> Instance() { return instance_; }

  void OnCreate() final {
    T* self = dynamic_cast<T*>(this);
    if (instance_ || !self) {
      GetNode().Destroy();
      SetEnabled(false);
      return;
    }
    instance_ = self;
    OnSingletonAwake();
  }

  void OnDestroy() final {
    if (instance_.Get() != this) return;
    OnSingletonDestroy();
    instance_ = nullptr;
  }

 protected:
  // Instance() gives this manager in both.
  virtual void OnSingletonAwake() {}
  virtual void OnSingletonDestroy() {}

 private:
  // Only T derives from this class, so a Singleton<A> is never some other type.
  Singleton() = default;
  friend T;

  static inline Ref<T> instance_;
};

}  // namespace ORVFW::Common
