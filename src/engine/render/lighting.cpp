#include "engine/render/lighting.h"

#include <limits>

#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

const Vec3 kDaylightEuler(50, -30, 0);
constexpr float kThinnestFog = 1e-3F;
// How far beyond its bounds a thing may be drawn, in view depth: rounding, and outlines grown out of the mesh, which
// stay within a part of the distance.
constexpr float kFogReachBeyondBounds = 1;
constexpr float kFogReachShareOfDistance = 1.0F / 16;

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

bool FogReaches(const Bounds& bounds, const Mat4& viewMatrix) {
  if (bounds.IsEmpty()) return true;
  constexpr int kCorners = 8;
  float farthest = std::numeric_limits<float>::lowest();
  for (int corner = 0; corner < kCorners; ++corner) {
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
    farthest = std::max(farthest, -(viewMatrix * Vec4(point, 1)).z);
  }
  const float reach = kFogReachBeyondBounds + std::abs(farthest) * kFogReachShareOfDistance;
  return farthest + reach >= FogRangeOf(Atmosphere::Current()).x;
}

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
