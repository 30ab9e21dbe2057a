// The built-in pictures of particles, so that an effect needs no art.
#pragma once

#include "engine/render/texture.h"

namespace gfx {

NAMED_ENUM(ParticleLook, kGlow, kDisc, kRing, kSparkle, kStar, kSquare);

// White, with the shape in its alpha.
const Shared<Texture>& TextureOfLook(ParticleLook look);

}  // namespace gfx
