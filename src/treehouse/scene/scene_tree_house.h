// SceneTreeHouse: the player's furnished room. A scene of parts, kept between stays: the screens and the stage locator
// are built once, the room at each entry.
#pragma once

#include "core/scene/parts_scene.h"

namespace treehouse {

// The scene takes no arguments: every entry shows the own room.
class SceneTreeHouse final : public PartsScene {
 public:
  SceneTreeHouse();
  ~SceneTreeHouse() override;

 protected:
  void CreateParts() override;

 private:
  struct Parts;
};

}  // namespace treehouse
