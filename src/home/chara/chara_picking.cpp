/*
 * Tests a tap against an upright box around a character. Check spans the box between feet and head
 * in the world, projects both ends, compares the tap with them on the screen and scales the offset
 * back to world units. CheckChara feeds it a model's node position, head joint and alpha, while
 * IsViewChara tests depth alone.
 */
#include "home/chara/chara_picking.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "render/chara/chara_model_handle.h"

namespace CharaPicking {

namespace {

constexpr Vec3 kMiss{0, 0, -1};
// Above the head, and below it for a character that hangs head down.
constexpr float kOverHead = 0.4F;
constexpr float kUnderFeet = 0.2F;
constexpr float kHeadDown = 0.5F;
constexpr float kLeastHeight = 0.6F;
constexpr float kShortWidth = 0.6F;
constexpr float kWidth = 0.3F;
constexpr float kNearest = 0.3F;

bool IsOnScreen(Vec3 viewport) { return viewport.z >= 1 && viewport.x >= 0 && viewport.x <= 1; }

}  // namespace

Vec3 Check(const gfx::Camera& camera, const Figure& figure, Vec2 tap) {
  if (figure.alpha < 1) return kMiss;
  const Vec3 p = figure.position;
  const Vec3 h = figure.head;
  Vec3 bottom = p;
  Vec3 top{h.x, h.y + kOverHead, h.z};
  // Hanging head down swaps the ends: with the node at y 2 and the head at y 1, the box runs from
  // 0.6 to 2.2.
  if (p.y > h.y + kHeadDown) {
    bottom = {h.x, h.y - kOverHead, h.z};
    top = {p.x, p.y + kUnderFeet, p.z};
  }
  const float height = top.y - bottom.y;
  const bool isShort = height < kLeastHeight;
  if (isShort) top.y = bottom.y + kLeastHeight;
  const Vec3 vb = camera.WorldToViewport(bottom);
  const Vec3 vt = camera.WorldToViewport(top);
  // Sideways both ends must be in view, but the box may stick out above or below; it misses only
  // when wholly outside.
  if (!IsOnScreen(vb) || vb.y > 1 || !IsOnScreen(vt) || vt.y < 0) return kMiss;
  const Vec3 sb = camera.ViewportToScreen(vb);
  const Vec3 st = camera.ViewportToScreen(vt);
  const float span = st.y - sb.y;
  if (span <= 0 || tap.y < sb.y || tap.y > st.y) return kMiss;
  const float worldHeight = std::max(height, kLeastHeight);
  // A box 1.5 high that spans 300 pixels reaches 60 pixels to each side.
  const float reach = (isShort ? kShortWidth : kWidth) * span / worldHeight;
  if (std::abs(tap.x - sb.x) > reach) return kMiss;
  const float perPixel = worldHeight / span;
  const Vec3 middle = (bottom + top) * 0.5F;
  return {(tap.x - sb.x) * perPixel, (tap.y - sb.y) * perPixel, glm::distance(camera.GetNode().Position(), middle)};
}

Vec3 CheckChara(const gfx::Camera& camera, const CharaModelHandle& model, Vec2 tap) {
  return Check(camera, {model.GetNode().Position(), model.GetNodePos("j_head"), model.GetAlpha()}, tap);
}

bool IsViewChara(const gfx::Camera& camera, const CharaModelHandle& model) {
  return camera.WorldToViewport(model.GetNode().Position()).z > kNearest;
}

}  // namespace CharaPicking
