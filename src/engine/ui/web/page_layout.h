// PageLayout: a page as the page's own process laid it out, in a plain form that the frame draws and taps without the
// layout engine: its paints, its links and the places of its ids. The frame takes none of it before `Check` has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/web/page_paint.h"

namespace ui {

// What a page draws around the view: the page's own paints, and those of its fixed boxes, which stay where they are in
// the view however it scrolls, their boxes from the view's top left corner.
struct PageDrawing {
  PagePaints scrolled;
  PagePaints fixed;
};

// A box that a tap follows a link from, whole as the page resolved it: on the page, or in the view for one in a fixed
// box.
struct PageLink {
  PageBox box;
  std::string url;
  bool isFixed = false;
  RECORD(box, url, isFixed);
};

// How far down the page the element of an id, or the anchor of a name, begins.
struct PagePlace {
  std::string id;
  int top = 0;
  RECORD(id, top);
};

// What a page's process may answer at most. A page within the reading's bounds stays well within these; an answer past
// them, or one that breaks another rule of `Check`, is not shown.
struct PageLayoutBounds {
  int paints = 100000;
  int links = 60000;
  int places = 10000;
  int height = 1 << 24;
  int letters = 4096;
  float fontSize = 512;
};

struct PageLayout {
  // In page pixels, with the whole page's paints; the fixed boxes' are the view's.
  int height = 0;
  PagePaints scrolled;
  PagePaints fixed;
  // In the page's order: where two overlap, the later one is on top.
  std::vector<PageLink> links;
  std::vector<PagePlace> places;
  RECORD(height, scrolled, fixed, links, places);

  // Why the answer cannot be shown, or nothing when it can: its counts within bounds, its texts UTF-8, its kinds,
  // sizes and colours ones that the view draws, each picture with an address.
  std::optional<std::string> Check(const PageLayoutBounds& bounds = {}) const;
  // Of what lies within `around`, in page pixels, and of the fixed boxes; pictures by their addresses alone.
  PageDrawing Paint(const PageBox& around) const;
  // The link at a point of the page, whose view begins `top` pixels down: a fixed box's before the page's.
  std::optional<std::string> LinkAt(int x, int y, int top) const;
  // The first of the page's places of that id.
  std::optional<int> PlaceOf(std::string_view id) const;
};

}  // namespace ui
