// Between the screen and the canvases: what lies at a point, and where a node shows. Points are logical screen pixels
// from the lower left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ui {

class Graphic;
class Label;

// The nodes whose graphics catch a pointer there, topmost first.
std::vector<Ref<Node>> HitsAt(Vec2 point);
Ref<Node> TopHitAt(Vec2 point);

// Where a screen point lies in a node's space. Nothing outside a canvas, or for a node that is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);
// Throws for a node outside a canvas.
Rect ScreenRect(const Node& node);

struct VisibleGraphic {
  Ref<Graphic> graphic;
  // What the screen and the masks leave of it; for a label, of its letters.
  Rect rect;
  // A label's, without markup.
  std::string text;
};

// The graphics that show or that catch pointers, the first drawn first. They may be covered by later ones.
std::vector<VisibleGraphic> VisibleGraphics();
// Those of them that have a text.
std::vector<VisibleGraphic> VisibleLabels();

}  // namespace ui
