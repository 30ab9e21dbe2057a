/*
 * Switches the Blur component on the SYSTEM canvas camera on or off, adding it when first needed.
 */
#include "ui/windows/system_blur.h"

#include "core/scene/scene_manager.h"
#include "engine/render/camera.h"
#include "render/camera/distortion_effects.h"

Blur& SystemLayerBlur() {
  return SceneManager::Instance()->GetCanvasCamera(SceneManager::CanvasType::SYSTEM).GetNode().GetOrAdd<Blur>();
}

void BlurSystemLayer(bool blurred) { SystemLayerBlur().SetEnabled(blurred); }
