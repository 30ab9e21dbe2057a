#include "engine/render/lighting.h"

#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

const Vec3 kDaylightEuler(50, -30, 0);
constexpr float kThinnestFog = 1e-3F;

struct RunningLights {
  std::vector<const Light*> lights;
};

const Light* LightOn(int layer) {
  const Light* strongest = nullptr;
  for (const Light* light : World::System<RunningLights>().lights) {
    if ((light->CullingMask() & MaskOfLayer(layer)) == 0) continue;
    if (!strongest || light->intensity > strongest->intensity) strongest = light;
  }
  return strongest;
}

Color AmbientOf(const Atmosphere& air) {
  const Color mean = (air.ambientSkyColor + air.ambientEquatorColor + air.ambientGroundColor) * (1.0F / 3);
  return (air.ambientMode == AmbientMode::kFlat ? air.ambientLight : mean) * air.ambientIntensity;
}

// Where it starts, and how much each further metre adds.
Vec2 FogRangeOf(const Atmosphere& air) {
  if (air.fogMode == FogMode::kLinear) {
    return {air.fogStartDistance, 1 / std::max(air.fogEndDistance - air.fogStartDistance, kThinnestFog)};
  }
  const float half = air.fogMode == FogMode::kExponential ? std::log(2.0F) : std::sqrt(std::log(2.0F));
  return {0, air.fogDensity / (2 * half)};
}

}  // namespace

REGISTER_COMPONENT(Light);

void Light::OnEnable() { World::System<RunningLights>().lights.push_back(this); }

void Light::OnDisable() { std::erase(World::System<RunningLights>().lights, this); }

Atmosphere& Atmosphere::Current() { return World::System<Atmosphere>(); }

void SetLightingUniforms(const Program& program, int layer) {
  const Light* light = LightOn(layer);
  program.Set("uToLight", -(light ? light->GetNode().Forward() : FromEuler(kDaylightEuler) * kForward));
  program.Set("uLightColor", Vec3(ToVector(light ? light->color * light->intensity : Color::White())));

  const Atmosphere& atmosphere = Atmosphere::Current();
  program.Set("uAmbient", Vec3(ToVector(AmbientOf(atmosphere))));
  program.Set("uFogColor", Vec3(ToVector(atmosphere.fogColor)));
  program.Set("uFogRange", FogRangeOf(atmosphere));
}

}  // namespace gfx
