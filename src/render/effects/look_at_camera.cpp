/*
 * Keeps a node facing the camera that EffectManager holds, by running Turn in the layout phase for
 * as long as the component is enabled.
 */
#include "render/effects/look_at_camera.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "render/effects/effect_manager.h"

REGISTER_COMPONENT(LookAtCamera);

// The last phase before drawing: by then every camera has moved.
void LookAtCamera::OnEnable() { World::Current().On(FramePhase::kLayout).Add(this, &LookAtCamera::Turn); }

void LookAtCamera::OnDisable() { World::Current().On(FramePhase::kLayout).RemoveAll(this); }

void LookAtCamera::Turn() {
  Node& node = GetNode();
  const Ref<gfx::Camera> camera = EffectManager::BillboardCamera();
  const Ref<gfx::Renderer> renderer = node.Get<gfx::Renderer>();
  // The renderer must sit on this very node; one on a child does not count.
  if (!camera || !camera->IsRunning() || !renderer || !renderer->IsSeenBy(*camera)) return;
  // LookAt replaces the whole rotation, so the roll is saved before it and put back after it.
  const float roll = node.Euler().z;
  Vec3 target = camera->GetNode().Position();
  // A target at the node's own height keeps the line to it level, so the node does not pitch.
  if (!VRotation) target.y = node.Position().y;
  node.LookAt(target, camera->GetNode().Up());
  node.SetEuler({Vec2(node.Euler()), roll});
}
