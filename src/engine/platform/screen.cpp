/*
 * Fits a logical screen into a window. The resolution is stored with the longer side first and
 * turned by Size for a portrait orientation; Viewport, PixelSize and both point conversions work
 * from it on each call, so no cached value has to follow a change. The setters keep every side at
 * least one, on which the divisions rely.
 */
#include "engine/platform/screen.h"

#include "engine/scene/world.h"

namespace platform {
namespace {

Vec2Int Landscape(Vec2Int size) { return {std::max(size.x, size.y), std::min(size.x, size.y)}; }

}  // namespace

Screen& Screen::Current() { return World::System<Screen>(); }

Vec2Int Screen::Size() const { return IsPortrait() ? Vec2Int(resolution_.y, resolution_.x) : resolution_; }

void Screen::SetResolution(int width, int height) {
  if (width > 0 && height > 0) resolution_ = Landscape({width, height});
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (orientation != ScreenOrientation::AutoRotation && orientation != ScreenOrientation::Unknown) {
    orientation_ = orientation;
  } else if (IsPortrait()) {
    orientation_ = ScreenOrientation::LandscapeLeft;
  }
}

bool Screen::IsPortrait() const {
  return orientation_ == ScreenOrientation::Portrait || orientation_ == ScreenOrientation::PortraitUpsideDown;
}

Rect Screen::Viewport() const {
  // The tighter axis sets the scale: 1280x720 in a 1600x1200 window has room 1.25 and 1.67, which
  // gives 1600x900 at corner (0, 150).
  const Vec2 room = Vec2(window_) / Vec2(Size());
  const Vec2 size = glm::max(glm::round(Vec2(Size()) * std::min(room.x, room.y)), Vec2(1));
  const Vec2 corner = glm::floor((Vec2(window_) - size) / 2.0F);
  return Rect::Between(corner, corner + size);
}

Vec2Int Screen::PixelSize() const {
  const float quality = std::min(1.0F, static_cast<float>(resolution_.y) / static_cast<float>(native_.y));
  return glm::max(glm::round(Viewport().Size() * quality), Vec2(1));
}

void Screen::SetNativeSize(Vec2Int size) {
  SetWindowPixels(size);
  native_ = resolution_ = Landscape(window_);
}

void Screen::SetWindowPixels(Vec2Int size) { window_ = glm::max(size, Vec2Int(1)); }

Vec2 Screen::FromWindow(Vec2 point) const {
  const Rect viewport = Viewport();
  // Turns y upward before scaling: with 1280x720 in a 1600x1200 window, (400, 150) becomes (400,
  // 1050), then (320, 720).
  return (Vec2(point.x, static_cast<float>(window_.y) - point.y) - viewport.Min()) * Vec2(Size()) / viewport.Size();
}

Vec2 Screen::ToWindow(Vec2 point) const {
  const Rect viewport = Viewport();
  const Vec2 upward = viewport.Min() + point * viewport.Size() / Vec2(Size());
  return {upward.x, static_cast<float>(window_.y) - upward.y};
}

}  // namespace platform
