// Edge smoothing: softens the stair steps along the edges of a picture drawn at one sample, for a small part of what
// more samples cost where the device draws in software.
#pragma once

#include <optional>
#include <span>

#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace gfx {

// From this many pixels on, the plain pixels are copied in a pass of their own, which holds the costly one off them. In
// a smaller area, as in a close-up portrait, edges are nearly everywhere, and one pass costs less than two.
inline constexpr int kLeastPixelsSmoothedInTwoPasses = 640 * 360;
// The same where the smoothing overwrites what lies below, so that its first pass need not blend. A figure's picture of
// 250 by 477 pixels takes the software device's filling threads 2.0 ms so, in place of 2.6 in one pass; blended, a
// portrait of 196 by 188 costs as much either way.
inline constexpr int kLeastOverwrittenPixelsSmoothedInTwoPasses = 320 * 240;

// While drawing: covers the area of `destination` with all of `source`, whose edges it smooths, blended so; or only
// that part of the area which lies over the part `within` of the source. A `glow` over the whole source brightens
// what it smooths, as PostEffect::ApplyOrGlow gives it.
void SmoothEdges(RenderTexture& source, RenderTexture& destination, const PixelRect& area, Blend blend,
                 const std::optional<PixelRect>& within = std::nullopt, const Shared<Texture>& glow = nullptr);
// The same over the parts of the area that lie over the parts `within` of the source, which do not overlap.
void SmoothEdges(RenderTexture& source, RenderTexture& destination, const PixelRect& area, Blend blend,
                 std::span<const PixelRect> within, const Shared<Texture>& glow = nullptr);

}  // namespace gfx
