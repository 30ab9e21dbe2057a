// How the options of UserOptionData act on the screen.
#include "data/user/user_option_data.h"

namespace {

using platform::Screen;
using platform::ScreenOrientation;

// The values are the numbers kept in DisplayDirection, so the order is fixed; the same holds for
// QualityLevel and Quality.
enum Direction { kAutomatic, kLandscapeLeft, kLandscapeRight };
enum QualityLevel { kHalf, kFull, kFullSmoothed };

}  // namespace

void UserOptionData::SetDisplayDirection(int dir, ScreenOrientation old) {
  Screen& screen = Screen::Current();
  if (dir == kLandscapeLeft) {
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
  } else if (dir == kLandscapeRight) {
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
  } else if (dir == kAutomatic) {
    if (screen.IsPortrait()) screen.SetOrientation(old);
    screen.SetOrientation(ScreenOrientation::AutoRotation);
  }
}

void UserOptionData::SetDisplayPortrait() {
  Screen& screen = Screen::Current();
  // Remembered before the turn, and not when already in portrait, so a second call keeps the
  // landscape side that SetDisplayDirection later returns to.
  if (!screen.IsPortrait()) scrRot_ = screen.Orientation();
  screen.SetOrientation(ScreenOrientation::Portrait);
}

void UserOptionData::SetDisplayQuality(int qrty, Vec2Int siz) {
  // A number outside 0 to 2 changes neither resolution nor anti-aliasing.
  if (qrty < kHalf || qrty > kFullSmoothed) return;
  SetDisplayResolution(qrty != kHalf, siz);
  Screen::Current().antiAliasing = qrty == kFullSmoothed ? 2 : 1;
}

void UserOptionData::SetDisplayResolution(bool isFull, Vec2Int siz) {
  // Always worked out from the size passed in, not from the current one, so repeated calls do not
  // keep halving: 1280 x 720 gives 640 x 360 each time.
  const Vec2Int resolution = isFull ? siz : siz / 2;
  Screen::Current().SetResolution(resolution.x, resolution.y);
}
