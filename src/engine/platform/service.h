// How the game reaches an outside service: through a narrow interface whose back end each world may choose.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/scene/world.h"

namespace platform {

template <class Interface>
struct ServiceSlot {
  std::shared_ptr<Interface> provided;
};

// The back end that was provided, or else World::System<Interface::Local>(), which sends nothing off the machine.
template <class Interface>
Interface& Service() {
  const auto& provided = World::System<ServiceSlot<Interface>>().provided;
  return provided ? *provided : World::System<typename Interface::Local>();
}

template <class Interface>
void Provide(std::shared_ptr<Interface> backEnd) {
  World::System<ServiceSlot<Interface>>().provided = std::move(backEnd);
}

// Runs at the start of the next frame: a service never answers from inside the call that asked.
void CallNextFrame(Callback<> answer);

}  // namespace platform
