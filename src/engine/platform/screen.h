// Screen: the logical screen that the game sees, and how it is fitted into the window.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/geometry.h"

namespace platform {

NAMED_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

inline const Vec2Int kDefaultScreenSize(1280, 720);

// Touches, canvases and screen points count logical pixels, which do not change when the player resizes the window.
// Only drawing counts real pixels: it renders PixelSize() of them and shows them in Viewport().
class Screen {
 public:
  static Screen& Current();

  Vec2Int Size() const;
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }
  // The full resolution of the device, in landscape.
  Vec2Int NativeSize() const { return native_; }
  // The sides may come in either order, since the orientation decides. Less than the native size lowers the quality.
  void SetResolution(int width, int height);

  // Never Unknown or AutoRotation: a desktop that may rotate freely lies in landscape.
  ScreenOrientation Orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation);
  bool IsPortrait() const;

  // Samples for each pixel.
  int antiAliasing = 1;
  // Keeps the screen saver away.
  bool neverSleep = false;

  // For drawing.

  // The centred part of the window that shows the screen, in whole pixels.
  Rect Viewport() const;
  // The size of the picture to render: the viewport's, or less at a lowered resolution.
  Vec2Int PixelSize() const;
  // Rendered pixels for each logical pixel, as for rasterising text.
  float PixelScale() const { return static_cast<float>(PixelSize().y) / static_cast<float>(Height()); }

  // For the window, the driver and tests.

  // Starts over as a device of this size, in a window of the same size.
  void SetNativeSize(Vec2Int size);
  void SetWindowPixels(Vec2Int size);
  // Window points count pixels from the top left.
  Vec2 FromWindow(Vec2 point) const;
  Vec2 ToWindow(Vec2 point) const;

 private:
  Vec2Int native_ = kDefaultScreenSize;
  Vec2Int resolution_ = kDefaultScreenSize;
  Vec2Int window_ = kDefaultScreenSize;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

}  // namespace platform
