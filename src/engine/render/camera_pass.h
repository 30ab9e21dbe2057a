// The drawing of one camera: collecting and ordering what it sees, clearing, smoothing and post effects.
#pragma once

#include "engine/render/camera.h"

namespace gfx {

void DrawCameraPass(Camera& camera, const RenderOptions& options);
// Draws what belongs to no camera over the screen.
void DrawOverlayPass();

}  // namespace gfx
