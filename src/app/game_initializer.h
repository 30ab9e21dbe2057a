// GameInitializer: when it starts, makes its node the root of the application, with every manager of the game on it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class GameInitializer final : public Component {
 public:
  static Node& CanvasInstantiate(std::string canvasName, Vec2 anchoredPosition);

  void OnStart() override;
};
