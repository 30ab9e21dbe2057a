// AuthCamera: one of a production's two cameras. The main one follows the rig; the other draws "AuthSub" over it.
#pragma once

#include "engine/render/camera.h"
#include "render/camera/field_camera_scaler.h"

class AuthCamera {
 public:
  static constexpr float defaultAspectRatio = 1.7777778F;

  // Wider on a screen that is narrower than 16:9.
  static float AdjustFieldOfView(float degrees);

  AuthCamera(gfx::Camera& camera, bool isMain);

  Node& Trans() const { return cam->GetNode(); }
  void SetActive(bool active) const;
  void SetClipPlane(float near, float far) const;
  void SetCameraPosition(Vec3 position) const;
  // Looks at the point, and then rolls by `twist` degrees.
  void SetInterPos(Vec3 point, float twist) const;
  void SetFieldOfView(float degrees) const;

  Ref<gfx::Camera> cam;
  Ref<FieldCameraScaler> fcs;
};
