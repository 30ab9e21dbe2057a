/*
 * Sets up one of a production's two cameras and passes placement, aim, clip planes and zoom on to
 * it. The constructor decides by isMain what the camera draws and in which order. Set the position
 * before SetInterPos, because the aim is taken from where the camera stands.
 */
#include "render/production/auth_camera.h"

#include "core/scene/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

float AuthCamera::AdjustFieldOfView(float degrees) {
  const Vec2 screen(platform::Screen::Current().Size());
  // On a 4:3 screen the factor is 1.778 / 1.333, about 1.333, so 45 degrees become 60. At 16:9 or
  // wider it stays 1.
  return degrees * std::max(1.0F, defaultAspectRatio / (screen.x / screen.y));
}

AuthCamera::AuthCamera(gfx::Camera& camera, bool isMain)
    : cam(camera), fcs(camera.GetNode().GetOrAdd<FieldCameraScaler>()) {
  Trans().SetName(isMain ? "AuthCameraMain" : "AuthCameraSub");
  camera.SetCullingMask(isMain ? Layers::MaskOf({"AuthMain", "FieldStage", "AuthMainShadow"})
                               : Layers::MaskOf({"AuthSub"}));
  camera.depth = static_cast<float>(SceneManager::CameraDepth(SceneManager::CanvasType::BACK) + (isMain ? 1 : 3));
  if (isMain) return;
  // Clearing only the depth keeps the picture of the main camera, which lies two depths lower.
  camera.clear = gfx::ClearMode::kDepth;
  Trans().SetLocalEuler({0, 180, 0});
}

void AuthCamera::SetActive(bool active) const {
  if (cam) Trans().SetActive(active);
}

void AuthCamera::SetClipPlane(float near, float far) const {
  cam->nearClip = near;
  cam->farClip = far;
}

void AuthCamera::SetCameraPosition(Vec3 position) const { Trans().SetPosition(position); }

void AuthCamera::SetInterPos(Vec3 point, float twist) const {
  Trans().LookAt(point);
  // Multiplied on the right, the twist turns about the camera's own forward axis. It must follow
  // LookAt, which sets the rotation anew.
  Trans().SetLocalRotation(Trans().LocalRotation() * AngleAxis(twist, kForward));
}

void AuthCamera::SetFieldOfView(float degrees) const {
  if (fcs) return fcs->SetFieldOfView(degrees);
  cam->fieldOfView = AdjustFieldOfView(degrees);
}
