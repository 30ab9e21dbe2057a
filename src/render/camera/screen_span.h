// The projection picking of the rooms: whether a tap falls on a point of the 3D field, measured on the screen by the
// projected height of a short vertical span centred on the point.
#pragma once

#include "engine/base/geometry.h"

namespace gfx {
class Camera;
}

// What ChkScrDst answers for a point that the tap misses.
inline constexpr float kScreenSpanMiss = 999999;

// The squared screen distance from the tap to the span's middle, or kScreenSpanMiss when the point lies behind or
// very near the camera, or the tap lies outside the span's projected height or farther aside than that height.
float ChkScrDst(const gfx::Camera& camera, Vec3 point, Vec2 tap);
