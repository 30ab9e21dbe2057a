// Edge smoothing: softens the stair steps along the edges of a picture drawn at one sample, for a small part of what
// more samples cost where the device draws in software.
#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace gfx {

// While drawing: covers the area of `destination` with all of `source`, whose edges it smooths, blended so; or only
// that part of the area which lies over the part `within` of the source.
void SmoothEdges(RenderTexture& source, RenderTexture& destination, const PixelRect& area, Blend blend,
                 const std::optional<PixelRect>& within = std::nullopt);

}  // namespace gfx
