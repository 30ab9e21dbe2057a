#include "tools/pack/movie/shot_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace pack::movie {
namespace {

using Pixel = std::array<float, 4>;

// The two rows of a picture that samples at height `y` read, in its pixels from the lower left, and how far up
// between them they are; past the picture, its edge.
struct Rows {
  const std::uint8_t* low;
  const std::uint8_t* high;
  float up;
};

Rows RowsAt(const gfx::Picture& picture, float y) {
  const int width = picture.size.x;
  y = std::clamp(y - 0.5F, 0.0F, static_cast<float>(picture.size.y - 1));
  const int bottom = static_cast<int>(y);
  const int top = std::min(bottom + 1, picture.size.y - 1);
  const std::uint8_t* bytes = picture.bytes.data();
  return {bytes + (bottom * width * 4), bytes + (top * width * 4), y - static_cast<float>(bottom)};
}

// At `x` across those rows; past the picture, its edge. A row of samples finds its rows once, and each corner's four
// bytes are read at once: painting a movie samples every pixel of every frame.
Pixel Sample(const gfx::Picture& picture, const Rows& rows, float x) {
  const int width = picture.size.x;
  x = std::clamp(x - 0.5F, 0.0F, static_cast<float>(width - 1));
  const int left = static_cast<int>(x);
  const int right = std::min(left + 1, width - 1);
  const float across = x - static_cast<float>(left);
  const auto at = [](const std::uint8_t* row, int column) {
    std::array<std::uint8_t, 4> pixel;
    std::memcpy(pixel.data(), row + (column * 4), pixel.size());
    return pixel;
  };
  const std::array<std::uint8_t, 4> lowLeft = at(rows.low, left);
  const std::array<std::uint8_t, 4> lowRight = at(rows.low, right);
  const std::array<std::uint8_t, 4> highLeft = at(rows.high, left);
  const std::array<std::uint8_t, 4> highRight = at(rows.high, right);
  Pixel pixel{};
  for (int channel = 0; channel < 4; ++channel) {
    const float low =
        (static_cast<float>(lowLeft[channel]) * (1 - across)) + (static_cast<float>(lowRight[channel]) * across);
    const float high =
        (static_cast<float>(highLeft[channel]) * (1 - across)) + (static_cast<float>(highRight[channel]) * across);
    pixel[channel] = (low * (1 - rows.up)) + (high * rows.up);
  }
  return pixel;
}

// At a point in the picture's pixels, from the lower left.
Pixel Sample(const gfx::Picture& picture, float x, float y) { return Sample(picture, RowsAt(picture, y), x); }

// Rounded half away from zero, as std::lround, and held to a byte. A float and a half add up exactly as doubles, so
// the whole part is the rounded value.
std::uint8_t ToByte(float value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<std::uint8_t>(static_cast<double>(value) + 0.5);
}

// Premultiplied `over`, the source scaled by `opacity`.
void Blend(std::uint8_t* into, const Pixel& source, float opacity) {
  const float keep = 1 - (source[3] * opacity / 255);
  for (int channel = 0; channel < 4; ++channel) {
    into[channel] = ToByte((source[channel] * opacity) + (static_cast<float>(into[channel]) * keep));
  }
}

// Draws `picture` scaled by `scale` with its lower left corner at `corner`, in frame pixels from the lower left.
void Place(gfx::Picture& frame, const gfx::Picture& picture, Vec2 corner, float scale, float opacity) {
  const int fromX = std::max(0, static_cast<int>(std::floor(corner.x)));
  const int fromY = std::max(0, static_cast<int>(std::floor(corner.y)));
  const int toX = std::min(frame.size.x, static_cast<int>(std::ceil(corner.x + (picture.size.x * scale))));
  const int toY = std::min(frame.size.y, static_cast<int>(std::ceil(corner.y + (picture.size.y * scale))));
  for (int y = fromY; y < toY; ++y) {
    const Rows rows = RowsAt(picture, (static_cast<float>(y) + 0.5F - corner.y) / scale);
    for (int x = fromX; x < toX; ++x) {
      const Pixel source = Sample(picture, rows, (static_cast<float>(x) + 0.5F - corner.x) / scale);
      if (source[3] > 0) Blend(&frame.bytes[((y * frame.size.x) + x) * 4], source, opacity);
    }
  }
}

float EaseOut(double progress) {
  const double left = 1 - std::clamp(progress, 0.0, 1.0);
  return static_cast<float>(1 - (left * left * left));
}

}  // namespace

int ShotPainter::FrameCount(int framesPerSecond) const {
  double seconds = 0;
  for (const PaintedShot& shot : shots_) seconds += shot.shot.seconds;
  return static_cast<int>(std::lround(seconds * framesPerSecond));
}

void ShotPainter::Paint(double seconds, gfx::Picture& frame) const {
  if (frame.size != size_ || frame.channels != gfx::Picture::kRgba) frame = gfx::Picture::Blank(size_);
  frame.Fill(Color::Black());
  const PaintedShot* current = &shots_.back();
  double start = 0;
  for (const PaintedShot& shot : shots_) {
    if (seconds < start + shot.shot.seconds) {
      current = &shot;
      break;
    }
    start += shot.shot.seconds;
  }
  if (current == &shots_.back() && seconds >= start + current->shot.seconds) start = seconds - current->shot.seconds;
  const Shot& shot = current->shot;
  const double local = seconds - start;
  PaintBackground(*current, local / shot.seconds, frame);

  for (std::size_t index = 0; index < shot.portraits.size(); ++index) {
    const Portrait& portrait = shot.portraits[index];
    const gfx::Picture& picture = current->portraits[index];
    const float scale = portrait.height / static_cast<float>(picture.size.y);
    const float walked = EaseOut((local - (0.3 * static_cast<double>(index))) / kWalkSeconds);
    const float x = portrait.at.x + (portrait.slide * (1 - walked)) - (picture.size.x * scale / 2);
    const float y = static_cast<float>(size_.y) - portrait.at.y;
    Place(frame, picture, {x, y}, scale, walked);
  }
  if (current->caption) {
    const gfx::Picture& caption = *current->caption;
    const float shown = EaseOut((local - kWalkSeconds) / 0.5);
    Place(frame, caption, {(static_cast<float>(size_.x - caption.size.x)) / 2, 24 - (12 * (1 - shown))}, 1, shown);
  }

  // Each shot comes out of black and goes back into it.
  const double light = std::clamp(std::min(local, shot.seconds - local) / kDipSeconds, 0.0, 1.0);
  if (light < 1) {
    for (std::size_t at = 0; at < frame.bytes.size(); at += 4) {
      for (int channel = 0; channel < 3; ++channel) {
        frame.bytes[at + channel] = ToByte(static_cast<float>(frame.bytes[at + channel]) * static_cast<float>(light));
      }
    }
  }
}

void ShotPainter::PaintBackground(const PaintedShot& painted, double progress, gfx::Picture& frame) const {
  const gfx::Picture& picture = painted.background;
  const Shot& shot = painted.shot;
  const float cover = std::max(static_cast<float>(size_.x) / static_cast<float>(picture.size.x),
                               static_cast<float>(size_.y) / static_cast<float>(picture.size.y));
  const auto along = static_cast<float>(progress);
  const float scale = cover * (shot.zoom.x + ((shot.zoom.y - shot.zoom.x) * along));
  // Rows run from the bottom up, so down in the frame is negative y.
  const Vec2 offset{shot.pan.x * (along - 0.5F), -shot.pan.y * (along - 0.5F)};
  const Vec2 middle = Vec2(size_) / 2.0F;
  const Vec2 source = Vec2(picture.size) / 2.0F;
  for (int y = 0; y < size_.y; ++y) {
    // The point's height is the row's, whatever its x.
    const Rows rows = RowsAt(picture, ((static_cast<float>(y) + 0.5F - middle.y - offset.y) / scale) + source.y);
    for (int x = 0; x < size_.x; ++x) {
      const Pixel pixel =
          Sample(picture, rows, ((static_cast<float>(x) + 0.5F - middle.x - offset.x) / scale) + source.x);
      std::uint8_t* into = &frame.bytes[((y * size_.x) + x) * 4];
      Blend(into, pixel, 1);
    }
  }
}

gfx::Picture Shrink(const gfx::Picture& picture, Vec2Int size) {
  gfx::Picture small = gfx::Picture::Blank(size);
  const Vec2 step = Vec2(picture.size) / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Pixel sum{};
      // Four samples in each pixel, as a small box filter.
      for (const float dy : {0.25F, 0.75F}) {
        for (const float dx : {0.25F, 0.75F}) {
          const Pixel pixel =
              Sample(picture, (static_cast<float>(x) + dx) * step.x, (static_cast<float>(y) + dy) * step.y);
          for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel] / 4;
        }
      }
      for (int channel = 0; channel < 4; ++channel)
        small.bytes[(((y * size.x) + x) * 4) + channel] = ToByte(sum[channel]);
    }
  }
  return small;
}

}  // namespace pack::movie
