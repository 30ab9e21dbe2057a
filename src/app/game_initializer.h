// GameInitializer: when it starts, makes its node the root of the application, with every manager of the game on it.
#pragma once

#include "engine/scene/component.h"

class GameInitializer final : public Component {
 public:
  void OnStart() override;
};
