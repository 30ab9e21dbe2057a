// ImageCapture: turns a rectangle of its camera's next picture into a PNG file, for the developer tools.
#pragma once

#include "engine/render/post_effect.h"

class ImageCapture final : public gfx::PostEffect {
 public:
  // `field` is in pixels from the lower left of a picture of that size, which the camera draws in place of the screen.
  void capture(Rect field, int width, int height);

  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;

  // Set once the camera has drawn.
  std::optional<std::string> data;

 private:
  std::optional<Rect> cap_;
};
