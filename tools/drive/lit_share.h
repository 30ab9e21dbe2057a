// How much of an area of the screen's picture is drawn, for the step that checks a field that must not have gone black.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace drive {

// A channel above this, of 255, lights a pixel: what an undrawn field leaves (black, or the clear of its picture) is 0,
// while nearly every pixel of a drawn one, its shadows and the guide's dimming over it included, lies above it.
inline constexpr int kDarkestLit = 24;

// The share, from 0 to 1, of the area's pixels of which some channel is above kDarkestLit. The area is in pixels of a
// shot, from its top left, as `dump` gives them, and is cut to the picture; an area outside it has no share, 0.
double LitShare(const gfx::Picture& picture, const gfx::PixelRect& fromTopLeft);

}  // namespace drive
