// PagePaint: one thing that a laid-out web page draws, in the order that the page draws them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"
#include "engine/base/shared.h"

namespace gfx {
class Texture;
}

namespace ui {

// In the page's pixels, which are design units: x to the right and y down from the top of the page.
struct PageBox {
  bool operator==(const PageBox&) const = default;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  PageBox Within(const PageBox& clip) const;
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  RECORD(x, y, width, height);
};

struct PageFontStyle {
  bool operator==(const PageFontStyle&) const = default;

  float size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool lineThrough = false;
  // From the top of a line of this font, in pixels.
  int baseline = 0;
  RECORD(size, bold, italic, underline, lineThrough, baseline);
};

struct PagePaint {
  enum class Kind { kFill, kText, kPicture };

  Kind kind = Kind::kFill;
  PageBox box;
  // What of it may show.
  PageBox clip;
  Color color;
  // Of a fill's corners.
  int radius = 0;
  // Of a text, in UTF-8.
  std::string text;
  PageFontStyle font;
  // Of a picture, stretched over the box: its address, and the picture itself once the frame has found it there.
  std::string source;
  Shared<gfx::Texture> picture;
  // What the page's process answers; the picture is the frame's own.
  FIELDS(kind, box, clip, color, radius, text, font, source);
};

using PagePaints = std::vector<PagePaint>;

}  // namespace ui
