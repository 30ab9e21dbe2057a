/*
 * Counts the pixels of an area whose brightest colour channel exceeds kDarkestLit, and divides by
 * the size of the area after it is cut to the picture.
 */
#include "tools/drive/lit_share.h"

#include <algorithm>

namespace drive {

double LitShare(const gfx::Picture& picture, const gfx::PixelRect& fromTopLeft) {
  const gfx::PixelRect area = fromTopLeft.Within({{}, picture.size});
  // An empty area must leave here, before the division below.
  if (area.IsEmpty() || picture.channels != gfx::Picture::kRgba) return 0;
  int lit = 0;
  // Row 0 of a picture 720 high is therefore stored row 719.
  for (int row = area.min.y; row < area.min.y + area.size.y; ++row) {
    // The picture's rows run from the bottom up.
    const std::size_t start =
        (static_cast<std::size_t>(picture.size.y - 1 - row) * picture.size.x + area.min.x) * gfx::Picture::kRgba;
    for (int column = 0; column < area.size.x; ++column) {
      const std::uint8_t* pixel = &picture.bytes[start + static_cast<std::size_t>(column) * gfx::Picture::kRgba];
      // Alpha is ignored: 0, 0, 25 is lit, and 24, 24, 24 is not.
      if (std::max({pixel[0], pixel[1], pixel[2]}) > kDarkestLit) ++lit;
    }
  }
  return static_cast<double>(lit) / area.Area();
}

}  // namespace drive
