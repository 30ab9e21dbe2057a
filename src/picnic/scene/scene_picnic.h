// ScenePicnic: the picnic, a field where the placed friends play while its energy lasts. A scene of parts, kept on
// leaving: the interface and the play effects are built once, the slots, the stage and the field at each entry.
#pragma once

#include "core/scene/parts_scene.h"

namespace picnic {

// The scene takes no arguments.
class ScenePicnic final : public PartsScene {
 public:
  ScenePicnic();
  ~ScenePicnic() override;

 protected:
  void CreateParts() override;

 private:
  struct Parts;
};

}  // namespace picnic
