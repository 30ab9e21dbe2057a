/*
 * Paints the built-in particle pictures in code, each when it is first asked for, and keeps them
 * for later calls. Every pixel is white, and its alpha comes from a formula over the distance to
 * the shape's edge.
 */
#include "engine/render/particle_looks.h"

#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/scene/world.h"

namespace gfx {
namespace {

constexpr int kSide = 128;

struct LookCache {
  std::map<ParticleLook, Shared<Texture>> textures;
};

// From the distance inside an edge to an opacity that is soft over two pixels.
float Inside(float distance) { return Clamp01(distance * kSide / 4); }

float StarDistance(Vec2 point) {
  constexpr float kSector = glm::two_pi<float>() / 5;
  // Folds the five points of the star onto one half of one: the angle from +y ends up between 0
  // and 36 degrees, so a single straight edge is left to measure.
  const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + kSector / 2, kSector) - kSector / 2);
  const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
  const Vec2 edgeNormal(0.88F, 0.47F);
  // Measured from the edge through the tip at (0, 1), positive inside: 0.47 at the centre, 0 at
  // the tip.
  return glm::dot(Vec2(0, 1) - folded, edgeNormal);
}

// The point runs from -1 to 1.
float Opacity(ParticleLook look, Vec2 point) {
  const float depth = Clamp01(1 - glm::length(point));
  const Vec2 away = glm::abs(point);
  switch (look) {
    case ParticleLook::kGlow:
      return depth * depth * (3 - 2 * depth);
    case ParticleLook::kDisc:
      return Inside(depth);
    case ParticleLook::kRing:
      // Positive only between the radii 0.86 and 1, and greatest midway, at 0.07.
      return Inside(std::min(depth, 0.14F - depth));
    case ParticleLook::kSparkle:
      return std::max(Clamp01((1 - std::sqrt(away.x) - std::sqrt(away.y)) * 8), depth * depth * depth);
    case ParticleLook::kStar:
      return Inside(StarDistance(point));
    case ParticleLook::kSquare:
      return Inside(1 - std::max(away.x, away.y));
  }
  return 0;
}

}  // namespace

const Shared<Texture>& TextureOfLook(ParticleLook look) {
  Shared<Texture>& texture = World::System<LookCache>().textures[look];
  if (texture) return texture;
  Picture picture = Picture::Blank({kSide, kSide}, 1);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixel 0 maps to -1 and pixel 127 to 1, so the shape spans the whole picture.
      picture.Set(x, y, Color::White().WithAlpha(Opacity(look, Vec2(x, y) * 2.0F / (kSide - 1.0F) - 1.0F)));
    }
  }
  texture = MakeShared<Texture>(std::move(picture));
  texture->filter = Filter::kMipmapped;
  return texture;
}

}  // namespace gfx
