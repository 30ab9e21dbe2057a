/*
 * Scales and anchors the node's rect by the largest 16:9 or 9:16 area that fits the screen.
 * OnCreate notes the panel's offsets and fits it once; Update fits it again when the screen size
 * differs from the last one fitted.
 */
#include "core/screen/safe_area_scaler.h"

#include "engine/platform/screen.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(SafeAreaScaler);

namespace {

constexpr float kLongSide = 16;
constexpr float kShortSide = 9;
constexpr float kHalfDesignWidth = 640;

}  // namespace

Vec2Int SafeAreaScaler::ScreenSize() {
  const platform::Screen& screen = platform::Screen::Current();
  const int shorter = std::min(screen.Width(), screen.Height());
  const int longer = std::max(screen.Width(), screen.Height());
  return screen.Orientation() == platform::ScreenOrientation::Portrait ? Vec2Int(shorter, longer)
                                                                       : Vec2Int(longer, shorter);
}

void SafeAreaScaler::ApplySafeArea() {
  fittedSize_ = ScreenSize();
  const Vec2 screen = fittedSize_;
  const bool upright = screen.x < screen.y;
  const Vec2 units = upright ? Vec2(kShortSide, kLongSide) : Vec2(kLongSide, kShortSide);
  const Vec2 content = units * std::min(screen.x / units.x, screen.y / units.y);
  const float scale = (upright ? kLongSide / kShortSide : 1) * content.x / screen.x;
  // Dividing by the scale makes up for the node's own scaling. For 2400 x 1080, the content is
  // 1920 x 1080 and the scale 0.8, so the margin is 0 across and -0.125 down.
  const Vec2 margin = (screen - content / scale) / 2.0F / screen;
  const Vec2 widening(upright ? (screen.x - content.x) * kHalfDesignWidth / screen.y : 0, 0);

  GetNode().SetLocalScale({scale, scale, 1});
  RectTransform& rect = GetNode().GetRect();
  rect.SetAnchors(margin, 1.0F - margin);
  rect.SetOffsets(offmin_ - widening, offmax_ + widening);
}

void SafeAreaScaler::OnCreate() {
  // Noted before the first fit, which overwrites them; every later fit starts from these, so
  // widenings do not add up.
  offmin_ = GetNode().GetRect().OffsetMin();
  offmax_ = GetNode().GetRect().OffsetMax();
  ApplySafeArea();
}

void SafeAreaScaler::Update() {
  if (fittedSize_ != ScreenSize()) ApplySafeArea();
}

void SafeAreaScaler::OnPause(bool paused) {
  // Forgetting the size makes the next Update fit the panel anew after a pause.
  if (!paused) fittedSize_ = {};
}
