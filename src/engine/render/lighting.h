// What lights the scene: directional lights, ambient light and fog.
#pragma once

#include "engine/render/layer_chooser.h"
#include "engine/render/shader.h"

namespace gfx {

// Shines along its node's +z. Each layer is lit by the strongest light that includes it, or else by plain daylight.
class Light final : public LayerChooser {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Color color = Color::White();
  float intensity = 1;
  DERIVED_FIELDS(LayerChooser, color, intensity);
};

// One set serves every camera. It is a record, so a stage can bring its own and put the old one back.
struct Atmosphere {
  static Atmosphere& Current();
  bool operator==(const Atmosphere&) const = default;

  // The light on the side that is turned away.
  Color ambientLight{0.72F, 0.69F, 0.8F};
  // Linear in the distance in front of the camera.
  bool fog = false;
  Color fogColor{0.5F, 0.5F, 0.5F};
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  RECORD(ambientLight, fog, fogColor, fogStartDistance, fogEndDistance);
};

// While drawing: sets uToLight, uLightColor, uAmbient, uFogColor and uFogRange for something on that layer.
void SetLightingUniforms(const Program& program, int layer);

}  // namespace gfx
