// The drawing of one camera: collecting and ordering what it sees, clearing, smoothing and post effects.
#pragma once

#include "engine/render/camera.h"

namespace gfx {

void DrawCameraPass(Camera& camera, const RenderOptions& options);
// For a camera of the screen, before anything is drawn on the screen in the frame: works out how it draws, and draws
// now the picture of its own that does not start from what lies below it. Its DrawCameraPass with no options then
// only lays that over the screen. The device finishes all it has been given whenever drawing moves to another target,
// so the screen is drawn without breaking off for each such picture. True when the camera will cover the whole of its
// target with colours of its own, whatever lies below.
bool DrawCameraPictureAhead(Camera& camera);
// Drops what DrawCameraPictureAhead kept and was not used, at the end of the frame, and what cameras that have not
// drawn for a while kept of their still things, also as a frame begins.
void ForgetPicturesAhead();
// Draws what belongs to no camera over the screen.
void DrawOverlayPass();

}  // namespace gfx
