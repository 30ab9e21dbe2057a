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
  const float fogDepth = std::max(atmosphere.fogEndDistance - atmosphere.fogStartDistance, kThinnestFog);
  program.Set("uAmbient", Vec3(ToVector(atmosphere.ambientLight)));
  program.Set("uFogColor", Vec3(ToVector(atmosphere.fogColor)));
  program.Set("uFogRange", Vec2(atmosphere.fogStartDistance, 1 / fogDepth));
}

}  // namespace gfx
