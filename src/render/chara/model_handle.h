// ModelHandle: fades, dims and camouflages a model that is no character, through its materials alone.
#pragma once

#include "render/chara/fading_model.h"

class ModelHandle final : public FadingModel {
 public:
  // Takes the renderers below this node. The layer is only noted.
  void Initialize(int layerParam);
  void Update() override;

  // A fade goes on only while it is set.
  bool modelActive = true;

 private:
  void SetEnv() override;
};
