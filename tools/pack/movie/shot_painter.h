// ShotPainter: paints a movie's frames from its shots: a background that drifts and zooms, portraits that walk in,
// a caption, and a dip to black from one shot to the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/render/picture.h"

namespace pack::movie {

struct Portrait {
  // An asset path of the movie's sources.
  std::string picture;
  // Where the middle of its feet stands, in pixels from the top left of the frame.
  Vec2 at{640, 720};
  float height = 560;
  // How far to the right of its place it starts, walking in over the first second; negative from the left.
  float slide = 0;
  RECORD(picture, at, height, slide);
};

struct Shot {
  double seconds = 4;
  std::string picture;
  // The background's scale, over the frame that it covers, at the start and the end of the shot.
  Vec2 zoom{1, 1.08F};
  // Pixels that the background moves, right and down, over the shot.
  Vec2 pan{0, 0};
  std::vector<Portrait> portraits;
  std::string caption;
  RECORD(seconds, picture, zoom, pan, portraits, caption);
};

struct PaintedShot {
  Shot shot;
  gfx::Picture background;
  // In the order of the shot's portraits.
  std::vector<gfx::Picture> portraits;
  std::optional<gfx::Picture> caption;
};

class ShotPainter {
 public:
  static constexpr double kDipSeconds = 0.4;
  static constexpr double kWalkSeconds = 1.0;

  ShotPainter(Vec2Int size, std::vector<PaintedShot> shots) : size_(size), shots_(std::move(shots)) {}

  int FrameCount(int framesPerSecond) const;
  // At `seconds` from the start of the movie, into `frame`, which it makes the movie's size: a frame painted into the
  // picture of an earlier one spares the memory of a new picture.
  void Paint(double seconds, gfx::Picture& frame) const;

 private:
  void PaintBackground(const PaintedShot& shot, double progress, gfx::Picture& frame) const;

  Vec2Int size_;
  std::vector<PaintedShot> shots_;
};

// Premultiplied, bilinear: for thumbnails.
gfx::Picture Shrink(const gfx::Picture& picture, Vec2Int size);

}  // namespace pack::movie
