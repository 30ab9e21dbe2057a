// EventFlag: makes the graphic of its node flutter, by running the phase of a shader at an uneven pace.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/shaders.h"

class EventFlag : public Component {
 public:
  // Made at its first use, and dropped when the component is disabled.
  const Shared<gfx::Material>& flagMaterial();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // A shader with the property _TimeY.
  std::string flagShader{ui::kFlagShader};
  FIELDS(flagShader);

 private:
  void Wear(const Shared<gfx::Material>& material);

  Shared<gfx::Material> flagMaterial_;
  Shared<gfx::Material> defaultMaterial_;
  float time_ = 0;
};
