// Picture: pixels in main memory, and their way from and to image files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace gfx {

// Rows run from the bottom up, like every y in the engine. Four channels are RGBA with premultiplied alpha; one channel
// is coverage, and draws as white of that opacity.
struct Picture {
  static constexpr int kRgba = 4;

  // All zero.
  static Picture Blank(Vec2Int size, int channels = kRgba);
  static Picture Filled(Vec2Int size, Color color);
  // Every pixel `color`.
  void Fill(Color color);
  // Past this many pixels a picture is not decoded: its size shows in its header, before any memory is spent on it.
  static constexpr std::int64_t kMostPixels = std::int64_t{8192} * 8192;

  // From a PNG or JPEG file; nothing when it is neither, damaged, or of more pixels than `mostPixels`.
  static std::optional<Picture> Decode(std::string_view file, std::int64_t mostPixels = kMostPixels);
  // The width and height that a PNG or JPEG file's header gives, without decoding it.
  static std::optional<Vec2Int> SizeOf(std::string_view file);
  // The file of a PNG, its colours straight. kDefault compresses as the PNG library does unless told otherwise; kQuick
  // makes a larger file in a fraction of the time, for the pictures of a run that are only looked at.
  enum class Compression { kDefault, kQuick };
  std::string EncodePng(Compression compression = Compression::kDefault) const;

  // The picture shrunk, each pixel the mean of those it covers, so that neither side is longer than `side`, and its
  // shape kept as nearly as whole pixels allow; itself when it is within.
  Picture Within(int side) &&;

  // As stored, that is premultiplied. Throws outside the picture.
  Color At(int x, int y) const;
  // Takes a straight colour.
  void Set(int x, int y, Color color);

  Vec2Int size;
  int channels = kRgba;
  std::vector<std::uint8_t> bytes;
};

}  // namespace gfx
