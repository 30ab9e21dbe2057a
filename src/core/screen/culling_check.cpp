/*
 * Filters the display's cameras down to those that the renderer on the same node says it is seen
 * by, afresh at each call.
 */
#include "core/screen/culling_check.h"

#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(CullingCheck);

std::vector<Ref<gfx::Camera>> CullingCheck::getCamera() const {
  const auto renderer = GetNode().Get<gfx::Renderer>();
  // A node without a renderer is seen by no camera.
  if (!renderer) return {};
  return Where(gfx::Display::Get().Cameras(),
               [&](const Ref<gfx::Camera>& camera) { return renderer->IsSeenBy(*camera); });
}
