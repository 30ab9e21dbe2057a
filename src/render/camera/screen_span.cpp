#include "render/camera/screen_span.h"

#include "engine/render/camera.h"

namespace {

// Points nearer than this, in viewport depth, are not picked.
constexpr float kNearest = 0.3F;
// Half the height of the span, in world units.
constexpr float kHalfSpan = 0.25F;

}  // namespace

float ChkScrDst(const gfx::Camera& camera, Vec3 point, Vec2 tap) {
  if (!(camera.WorldToViewport(point).z > kNearest)) return kScreenSpanMiss;
  const Vec3 low = camera.WorldToScreen(point - Vec3(0, kHalfSpan, 0));
  const Vec3 high = camera.WorldToScreen(point + Vec3(0, kHalfSpan, 0));
  if (!(low.y < tap.y && tap.y < high.y)) return kScreenSpanMiss;
  const float dx = tap.x - low.x;
  const float height = high.y - low.y;
  if (!(dx * dx < height * height)) return kScreenSpanMiss;
  const float dy = (low.y + high.y) / 2 - tap.y;
  return dx * dx + dy * dy;
}
