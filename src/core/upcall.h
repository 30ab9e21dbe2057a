// Upcall<Interface>: how a lower room reaches a later one, through an interface that app/ wires.
#pragma once

#include <memory>
#include <utility>

#include "engine/scene/world.h"

// The interface's own bodies say what holds while nothing is wired, as in a test of the lower room.
template <class Interface>
class Upcall {
 public:
  static Interface& Get() { return *World::System<Upcall>().target_; }

  template <class Implementation, class... Args>
  static Implementation& Wire(Args&&... args) {
    auto implementation = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& wired = *implementation;
    World::System<Upcall>().target_ = std::move(implementation);
    return wired;
  }

 private:
  std::unique_ptr<Interface> target_ = std::make_unique<Interface>();
};
