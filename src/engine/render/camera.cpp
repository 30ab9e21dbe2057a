/*
 * Converts between world, viewport and screen points, and registers the camera with the Display
 * while it is enabled. The conversions rest on ViewMatrix, Projection and ScreenRect, which are
 * worked out anew at each call, so a changed field or a moved node takes effect at once.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera_pass.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"

namespace gfx {

REGISTER_COMPONENT(Camera);

Rect Camera::ScreenRect() const {
  const Vec2 size = target ? Vec2(target->Size()) : Vec2(platform::Screen::Current().Size());
  // The upper corner is clamped to no less than the lower, so the size cannot go negative. A
  // viewport from -0.5 to 0.5 gives the left half.
  const Vec2 low = glm::clamp(viewport.Min(), 0.0F, 1.0F);
  return Rect::Between(low * size, glm::clamp(viewport.Max(), low, Vec2(1)) * size);
}

float Camera::Aspect() const {
  const Rect rect = ScreenRect();
  // An empty rectangle would otherwise divide by zero in the projection.
  return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::ViewMatrix() const {
  const Node& node = GetNode();
  // The node looks along +z and eye space along -z, hence the flip. The node's scale plays no
  // part.
  return glm::scale(Mat4(), Vec3(1, 1, -1)) * glm::mat4_cast(glm::conjugate(node.Rotation())) *
         glm::translate(Mat4(), -node.Position());
}

Mat4 Camera::Projection() const {
  if (projection_) return *projection_;
  if (!orthographic) return glm::perspectiveRH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  const float halfWidth = orthographicSize * Aspect();
  return glm::orthoRH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec4 eye = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = Projection() * eye;
  // The flip makes eye.z negative in front of the camera, so its negation is the distance.
  return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w / 2.0F + 0.5F, -eye.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Solved for x and y alone: inverting the whole projection loses much precision in depth.
  const Mat4 projection = Projection();
  const Vec4 onAxis = projection * Vec4(0, 0, -point.z, 1);
  // Takes the depth's own share out of the clip position and undoes the upper left 2x2 part. This
  // holds while x and y do not affect clip w, as in both projections built here.
  const Vec2 eye = glm::inverse(glm::mat2(projection)) * ((Vec2(point) * 2.0F - 1.0F) * onAxis.w - Vec2(onAxis));
  return GetNode().Position() + GetNode().Rotation() * Vec3(eye, point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect rect = ScreenRect();
  return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect rect = ScreenRect();
  // The lower bound of 1 keeps an empty rectangle from dividing by zero.
  return {(Vec2(point) - rect.Min()) / glm::max(rect.Size(), 1.0F), point.z};
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearClip});
  return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

std::optional<Vec2> Camera::ScreenToLocal(Vec2 point, const Node& plane) const {
  const Ray ray = ScreenRay(point);
  const Vec3 normal = plane.Forward();
  const float approach = glm::dot(ray.direction, normal);
  // The ray runs parallel to the plane.
  if (approach == 0) return std::nullopt;
  const float distance = glm::dot(plane.Position() - ray.origin, normal) / approach;
  // The ray starts on the near plane, so a hit may lie up to nearClip behind its start. The
  // absolute value allows for a negative nearClip.
  if (distance < -std::abs(nearClip)) return std::nullopt;
  return plane.InverseTransformPoint(ray.At(distance));
}

void Camera::CopyFrom(Camera& other) {
  Value::Of(*this).CopyFrom(Value::Of(other));
  // Not among the declared fields, so the copy above leaves it out.
  projection_ = other.projection_;
  GetNode().SetPosition(other.GetNode().Position());
  GetNode().SetRotation(other.GetNode().Rotation());
}

void Camera::Render(const RenderOptions& options) {
  if (Display::Get().HasTarget()) DrawCameraPass(*this, options);
}

void Camera::OnEnable() { Display::Get().Add(*this); }

void Camera::OnDisable() { Display::Get().Remove(*this); }

}  // namespace gfx
