// The drawing of one camera: collecting and ordering what it sees, clearing, smoothing and post effects.
#pragma once

#include <span>

#include "engine/render/camera.h"

namespace gfx {

void DrawCameraPass(Camera& camera, const RenderOptions& options);
// For the cameras of the screen in the order in which they draw, before anything is drawn on the screen in the frame:
// works out how each draws, and draws now the pictures of their own that do not start from what lies below them.
// Their DrawCameraPass with no options then only lays those over the screen. The device finishes all it has been
// given whenever drawing moves to another target, so the screen is drawn without breaking off for each such picture.
// Below a camera that covers the whole screen with colours of its own, whatever lies below, nothing shows; when the
// depth that the cameras below it leave reaches nothing drawn after them either, they are left out.
struct ScreenCameras {
  // The first that draws.
  std::size_t first = 0;
  // Whether it covers the whole of the screen.
  bool covered = false;
};
ScreenCameras DrawPicturesAhead(std::span<const Ref<Camera>> cameras);
// Drops what DrawPicturesAhead kept and was not used, at the end of the frame, and what cameras that have not
// drawn for a while kept of their still things, also as a frame begins.
void ForgetPicturesAhead();
// Draws what belongs to no camera over the screen.
void DrawOverlayPass();

}  // namespace gfx
