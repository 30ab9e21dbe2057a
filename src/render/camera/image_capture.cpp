/*
 * Captures one picture on request: capture redirects the camera to a texture of the wanted size,
 * and the next Apply reads it, cuts out the field and stores the PNG in `data`. In other frames
 * Apply only passes the picture on.
 */
#include "render/camera/image_capture.h"

#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(ImageCapture);

namespace {

// What lies outside the picture stays transparent.
gfx::Picture Cut(const gfx::Picture& whole, const gfx::PixelRect& area) {
  gfx::Picture part = gfx::Picture::Blank(area.size);
  // Clipping keeps the copy inside both pictures. An area starting at x -10 has its first ten
  // columns left blank.
  const gfx::PixelRect common = area.Within({{}, whole.size});
  if (common.IsEmpty()) return part;
  // Widening y first keeps the row product from overflowing an int.
  const auto offset = [](const gfx::Picture& picture, Vec2Int pixel) {
    return (std::ptrdiff_t{pixel.y} * picture.size.x + pixel.x) * gfx::Picture::kRgba;
  };
  for (int row = 0; row < common.size.y; ++row) {
    const Vec2Int first = common.min + Vec2Int(0, row);
    std::copy_n(whole.bytes.begin() + offset(whole, first), common.size.x * gfx::Picture::kRgba,
                part.bytes.begin() + offset(part, first - area.min));
  }
  return part;
}

}  // namespace

void ImageCapture::capture(Rect field, int width, int height) {
  // Drops the previous result, so a value in `data` belongs to the latest request.
  data.reset();
  cap_ = field;
  GetNode().Require<gfx::Camera>().target = MakeShared<gfx::RenderTexture>(gfx::TargetFormat{.size = {width, height}});
}

void ImageCapture::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  source.CopyTo(destination);
  if (!cap_) return;
  // Taking the request out makes the capture happen once.
  const Rect field = *std::exchange(cap_, std::nullopt);
  // Ends the redirection that capture set up.
  GetNode().Require<gfx::Camera>().target = nullptr;
  data = Cut(source.ReadPixels(), {{TruncateToInt(field.x), TruncateToInt(field.y)},
                                   {TruncateToInt(field.width), TruncateToInt(field.height)}})
             .EncodePng();
}
