/*
 * Works out which light, ambient colour and fog apply to a layer and hands them to a shader
 * program. Enabled lights keep themselves in a list reached through World::System, from which
 * LightOn picks one per layer. LitOn joins it with the current atmosphere, and both
 * SetLightingUniforms and LightingLook start from that result, so the hash follows what is drawn.
 * FogReaches uses the same fog range to tell whether a thing needs fog.
 */
#include "engine/render/lighting.h"

#include <limits>

#include "engine/render/drawable.h"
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

// Holds bare pointers, so OnDisable must take a light out before it is destroyed.
struct RunningLights {
  std::vector<const Light*> lights;
};

const Light* LightOn(int layer) {
  const Light* strongest = nullptr;
  for (const Light* light : World::System<RunningLights>().lights) {
    if ((light->CullingMask() & MaskOfLayer(layer)) == 0) continue;
    // Only a greater intensity replaces the choice, so of equal lights the one enabled first wins.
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
    // The minimum avoids dividing by zero, or a negative slope, when the fog ends at or before its
    // start.
    return {air.fogStartDistance, 1 / std::max(air.fogEndDistance - air.fogStartDistance, kThinnestFog)};
  }
  // The distance at which half is hidden, times the density. A density of 0.01 in kExponential
  // hides half at 69.3, and the slope 0.01 / (2 * 0.693) reaches 0.5 there too.
  const float half = air.fogMode == FogMode::kExponential ? std::log(2.0F) : std::sqrt(std::log(2.0F));
  return {0, air.fogDensity / (2 * half)};
}

// What SetLightingUniforms sets.
struct Lit {
  Vec3 toLight;
  Vec3 lightColor;
  Vec3 ambient;
  Vec3 fogColor;
  Vec2 fogRange;
};

Lit LitOn(int layer) {
  const Light* light = LightOn(layer);
  const Atmosphere& atmosphere = Atmosphere::Current();
  // A light shines along its forward axis, so the direction towards it is the opposite.
  return {.toLight = -(light ? light->GetNode().Forward() : FromEuler(kDaylightEuler) * kForward),
          .lightColor = Vec3(ToVector(light ? light->color * light->intensity : Color::White())),
          .ambient = Vec3(ToVector(AmbientOf(atmosphere))),
          .fogColor = Vec3(ToVector(atmosphere.fogColor)),
          .fogRange = FogRangeOf(atmosphere)};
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
    // The three bits of the number choose min or max per axis: corner 5 is max x, min y, max z.
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
    farthest = std::max(farthest, -(viewMatrix * Vec4(point, 1)).z);
  }
  // At a farthest depth of 32 the margin is 1 + 32 / 16 = 3, so fog that starts at 35 or nearer
  // counts as reaching it.
  const float reach = kFogReachBeyondBounds + std::abs(farthest) * kFogReachShareOfDistance;
  return farthest + reach >= FogRangeOf(Atmosphere::Current()).x;
}

void SetLightingUniforms(const Program& program, int layer) {
  const Lit lit = LitOn(layer);
  program.Set("uToLight", lit.toLight);
  program.Set("uLightColor", lit.lightColor);
  program.Set("uAmbient", lit.ambient);
  program.Set("uFogColor", lit.fogColor);
  program.Set("uFogRange", lit.fogRange);
}

// Whether fog is on is no part of Lit and is added separately. A new field in Lit has to be added
// here as well, or changes to it go unnoticed.
std::size_t LightingLook(int layer) {
  const Lit lit = LitOn(layer);
  LookHash hash;
  for (const Vec3& each : {lit.toLight, lit.lightColor, lit.ambient, lit.fogColor}) hash.Add(std::span(&each.x, 3));
  return hash.Add(std::span(&lit.fogRange.x, 2)).Add(Atmosphere::Current().fog).Value();
}

}  // namespace gfx
