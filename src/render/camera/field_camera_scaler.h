// FieldCameraScaler: makes a 3D camera show its designed 1280 x 720 frame, whatever the shape of the screen.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gfx {
class Camera;
}

// Set the view through the scaler and not on the camera: it keeps each request and applies it again after a resize.
class FieldCameraScaler final : public Component {
 public:
  static constexpr int defaultWidth = 1280;
  static constexpr int defaultHeight = 720;

  // GetRect of the node's scaler, or the whole viewport when it has none.
  static Vec4 RectOf(const Node& node);

  gfx::Camera& fieldCamera() const;
  float fieldOfView() const;
  void SetFieldOfView(float degrees);
  float orthographicSize() const;
  void SetOrthographicSize(float size);
  Vec3 localPosition() const;
  // Moves only an orthographic camera.
  void SetLocalPosition(Vec3 position);
  // A part of the fitted frame. Without a size it is the whole screen; with x and y below 0 the view is not fitted.
  Rect rect() const { return rct_; }
  void SetRect(Rect rect);
  // The area that the designed frame takes: x, y, width and height in viewport units.
  Vec4 GetRect() const { return HasSubViewport() ? Vec4(0, 0, 1, 1) : Vec4(pos_, siz_); }
  void ApplyFieldCamera();

  void OnCreate() override;
  void Update() override;
  void OnPause(bool paused) override;

 private:
  // What a fit depends on.
  struct Circumstances {
    bool operator==(const Circumstances&) const = default;
    Vec2Int safeScreen;
    Vec2Int screen;
    bool orthographic = false;
  };

  Circumstances Present() const;
  bool HasSubViewport() const { return rct_.width > 0 && rct_.height > 0; }
  void ApplyRequests();

  float fov_ = -1;
  float ogs_ = -1;
  std::optional<float> lpy_;
  Rect rct_;
  // The screen's height over the fitted frame's.
  float ratio_ = 1;
  Vec2 off_;
  Vec2 pos_;
  Vec2 siz_{1};
  Circumstances fitted_;
};
