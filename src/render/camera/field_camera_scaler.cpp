/*
 * Fits a fixed landscape or portrait frame into the screen's safe area and adjusts the camera so
 * that the frame stays visible. ApplyFieldCamera computes the fit; the setters store the
 * unadjusted request, then derive the camera's values from it. Update compares the present
 * circumstances with those of the last fit and, on a change, runs SetRect, which applies all
 * requests again.
 */
#include "render/camera/field_camera_scaler.h"

#include "core/screen/safe_area_scaler.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(FieldCameraScaler);

Vec4 FieldCameraScaler::RectOf(const Node& node) {
  const auto* scaler = node.Peek<FieldCameraScaler>();
  return scaler ? scaler->GetRect() : Vec4(0, 0, 1, 1);
}

gfx::Camera& FieldCameraScaler::fieldCamera() const { return GetNode().Require<gfx::Camera>(); }

// A negative stored value means that nothing was requested yet, so the camera's own angle is used.
// ApplyRequests passes that back to the setter, which stores it as the request before any
// widening.
float FieldCameraScaler::fieldOfView() const { return fov_ < 0 ? fieldCamera().fieldOfView : fov_; }

void FieldCameraScaler::SetFieldOfView(float degrees) {
  fov_ = degrees;
  gfx::Camera& camera = fieldCamera();
  if (camera.orthographic) return;
  camera.ResetProjection();
  camera.fieldOfView = degrees;
  if (HasSubViewport() || (rct_.x < 0 && rct_.y < 0)) return;

  ApplyFieldCamera();
  // The tangent of the half angle is what grows with the view's height. On a 1280 x 960 screen the
  // ratio is 960 / 720, so 60 degrees become about 75.2 and the designed width still fits.
  camera.fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(degrees) / 2) * ratio_));
  // A projection of its own would stop following the clip planes and the target, so only a real shift sets one.
  if (off_ == Vec2()) return;
  Mat4 projection = camera.Projection();
  projection[2][0] = off_.x;
  projection[2][1] = off_.y;
  camera.SetProjection(projection);
}

float FieldCameraScaler::orthographicSize() const { return ogs_ < 0 ? fieldCamera().orthographicSize : ogs_; }

void FieldCameraScaler::SetOrthographicSize(float size) {
  ogs_ = size;
  if (!fieldCamera().orthographic) return;
  ApplyFieldCamera();
  fieldCamera().ResetProjection();
  // The frame fills only siz_.y of the height, so the whole view must be larger: size 6 at 0.75
  // gives 8.
  fieldCamera().orthographicSize = size / siz_.y;
}

Vec3 FieldCameraScaler::localPosition() const {
  const Vec3 position = GetNode().LocalPosition();
  return {position.x, lpy_.value_or(position.y), position.z};
}

// The requested height is kept apart because the node's own y includes the shift below; reading it
// back would add the shift again at each resize.
void FieldCameraScaler::SetLocalPosition(Vec3 position) {
  lpy_ = position.y;
  if (!fieldCamera().orthographic) return;
  ApplyFieldCamera();
  // The shift is zero for a vertically centred frame, where 2 * pos_.y + siz_.y is 1. It uses
  // ogs_, so the size must be set first.
  GetNode().SetLocalPosition(position - kUp * ogs_ * (2 * pos_.y + siz_.y - 1));
}

void FieldCameraScaler::SetRect(Rect rect) {
  rct_ = rect;
  ApplyFieldCamera();
  // Maps the part from frame units to viewport units. In a frame at y 0.125 with height 0.75, a
  // part starting at y 0.5 starts at 0.5 of the viewport.
  const Vec2 corner = pos_ + rect.Min() * siz_;
  fieldCamera().viewport = HasSubViewport() ? Rect::Between(corner, corner + rect.Size() * siz_) : Rect{0, 0, 1, 1};
  ApplyRequests();
}

void FieldCameraScaler::ApplyFieldCamera() {
  // Stored before the early return, so an empty safe area keeps the previous fit and is not tried
  // again until something changes.
  fitted_ = Present();
  const Vec2 screen(fitted_.safeScreen);
  const Rect safe = SafeAreaScaler::GetSafeArea();
  if (safe.width <= 0 || safe.height <= 0) return;
  const Vec2 designed = screen.x >= screen.y ? Vec2(defaultWidth, defaultHeight) : Vec2(defaultHeight, defaultWidth);
  const float scale = std::min(safe.width / designed.x, safe.height / designed.y);
  ratio_ = screen.y / scale / designed.y;
  // Minus twice the distance of the safe area's middle from the screen's, as a share of the
  // screen. A safe area from x 100 to 1600 on a width of 1600 gives -0.0625.
  off_ = (screen - 2.0F * safe.Min() - safe.Size()) / screen;
  pos_ = (safe.Min() + (safe.Size() - designed * scale) / 2.0F) / screen;
  siz_ = designed * scale / screen;
}

void FieldCameraScaler::OnCreate() {
  ApplyFieldCamera();
  ApplyRequests();
}

void FieldCameraScaler::Update() {
  if (Present() != fitted_) SetRect(rct_);
}

void FieldCameraScaler::OnPause(bool paused) {
  // Blank circumstances differ from those of a real screen, so the next Update fits again after a
  // resume.
  if (!paused) fitted_ = {};
}

FieldCameraScaler::Circumstances FieldCameraScaler::Present() const {
  return {{SafeAreaScaler::ScreenWidth(), SafeAreaScaler::ScreenHeight()},
          platform::Screen::Current().Size(),
          fieldCamera().orthographic};
}

void FieldCameraScaler::ApplyRequests() {
  SetFieldOfView(fieldOfView());
  SetOrthographicSize(orthographicSize());
  SetLocalPosition(localPosition());
}
