// RenderSettingParam: one copy of the scene's ambient light and fog, either authored or taken to be put back later.
#pragma once

#include "engine/render/lighting.h"

class RenderSettingParam final : public Component, public gfx::Atmosphere {
 public:
  void Scene2Param() { static_cast<Atmosphere&>(*this) = Current(); }
  void Param2Scene() const { Current() = *this; }

  DERIVED_FIELDS(gfx::Atmosphere);
};
