// Mask: shows the graphics below its node, and lets pointers hit them, only inside its rectangle.
#pragma once

#include "engine/ui/element.h"

namespace ui {

// With a picture on the same node, what is shown also takes that picture's shape, with its soft edge. Where such masks
// nest, the outer ones act as rectangles.
class Mask : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kMask;

  Mask() : Element(kKind) {}

  Rect Bounds() const { return Inset(GetRect().Bounds(), padding); }

  // Whether the graphic on the same node is drawn too.
  bool showGraphic = true;
  Insets padding;

  FIELDS(showGraphic, padding);
};

}  // namespace ui
