// What lights the scene: directional lights, ambient light and fog.
#pragma once

#include "engine/render/layer_chooser.h"
#include "engine/render/mesh.h"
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

// The toon shader has one colour of shade, so a gradient counts as the mean of its three.
NAMED_ENUM(AmbientMode, kFlat, kGradient);
// The exponential kinds are drawn as a linear fog that hides half of a thing at the same distance as they do.
NAMED_ENUM(FogMode, kLinear, kExponential, kExponentialSquared);

// One set serves every camera. It is a record, so a stage can bring its own and put the old one back.
struct Atmosphere {
  static Atmosphere& Current();
  bool operator==(const Atmosphere&) const = default;

  AmbientMode ambientMode = AmbientMode::kFlat;
  // The light on the side that is turned away.
  Color ambientLight{0.72F, 0.69F, 0.8F};
  Color ambientEquatorColor = ambientLight;
  Color ambientGroundColor = ambientLight;
  Color ambientSkyColor = ambientLight;
  float ambientIntensity = 1;
  // No flares or halos are drawn; their settings are only kept.
  float flareFadeSpeed = 3;
  float flareStrength = 1;
  // By the distance in front of the camera. It spares materials with the keyword NO_FOG.
  bool fog = false;
  Color fogColor{0.5F, 0.5F, 0.5F};
  float fogDensity = 0.01F;
  float fogEndDistance = 300;
  FogMode fogMode = FogMode::kLinear;
  float fogStartDistance = 0;
  float haloStrength = 0.5F;
  RECORD(ambientMode, ambientLight, ambientEquatorColor, ambientGroundColor, ambientSkyColor, ambientIntensity,
         flareFadeSpeed, flareStrength, fog, fogColor, fogDensity, fogEndDistance, fogMode, fogStartDistance,
         haloStrength);
};

// Whether the fog may fall on what lies within these world bounds, seen through this view. It does not when all of it
// lies nearer than where the fog starts, where a shader's fog leaves every colour as it is: such a thing is drawn
// without FOG, which in software spares each of its pixels that work.
bool FogReaches(const Bounds& bounds, const Mat4& viewMatrix);

// While drawing: sets uToLight, uLightColor, uAmbient, uFogColor and uFogRange for something on that layer.
void SetLightingUniforms(const Program& program, int layer);
// What lights that layer, fog included, as one number that changes with any of it.
std::size_t LightingLook(int layer);

}  // namespace gfx
