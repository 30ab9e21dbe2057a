/*
 * Vets a laid-out page, then answers from it what to draw around the view, which link lies under a
 * point and how far down an id begins. Check compares the counts with their bounds before it walks
 * the paints, links and places, and returns the first fault it meets. The other methods repeat
 * none of its tests, so it has to come before them.
 */
#include "engine/ui/web/page_layout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/utf16.h"

namespace ui {
namespace {

bool IsValidUtf8(std::string_view text) { return ToValidUtf8(text) == text; }

bool IsColour(const Color& color) {
  return std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                             [](float channel) { return std::isfinite(channel) && channel >= 0 && channel <= 1; });
}

std::optional<std::string> FaultOf(const PagePaint& paint, const PageLayoutBounds& bounds) {
  switch (paint.kind) {
    case PagePaint::Kind::kFill:
      break;
    case PagePaint::Kind::kText:
      // Negated so that a NaN size, for which both comparisons are false, is refused too.
      if (!(paint.font.size > 0 && paint.font.size <= bounds.fontSize)) return "a text of no size or past the largest";
      // UTF-8 takes at most four bytes a code point, so a bound of 4096 letters allows 16384
      // bytes; an overlong text is refused before it is scanned.
      if (paint.text.size() > static_cast<std::size_t>(bounds.letters) * 4 || !IsValidUtf8(paint.text)) {
        return "a text that is not UTF-8 or longer than a word may be";
      }
      break;
    case PagePaint::Kind::kPicture:
      if (paint.source.empty() || !IsValidUtf8(paint.source)) return "a picture without an address";
      break;
    default:
      return "a paint of no kind that the view draws";
  }
  if (paint.box.width < 0 || paint.box.height < 0 || paint.clip.width < 0 || paint.clip.height < 0) {
    return "a box of a negative size";
  }
  if (!IsColour(paint.color)) return "a colour out of range";
  return std::nullopt;
}

// The right and bottom edges are outside, so boxes that meet share no pixel.
bool Holds(const PageBox& box, int x, int y) { return x >= box.x && x < box.Right() && y >= box.y && y < box.Bottom(); }

}  // namespace

std::optional<std::string> PageLayout::Check(const PageLayoutBounds& bounds) const {
  if (height < 0 || height > bounds.height) return fmt::format("a page {} pixels long", height);
  // Both lists share one bound: 60000 scrolled and 50000 fixed paints break a bound of 100000,
  // though either alone would fit.
  if (scrolled.size() + fixed.size() > static_cast<std::size_t>(bounds.paints)) {
    return fmt::format("{} paints", scrolled.size() + fixed.size());
  }
  if (links.size() > static_cast<std::size_t>(bounds.links)) return fmt::format("{} links", links.size());
  if (places.size() > static_cast<std::size_t>(bounds.places)) return fmt::format("{} places", places.size());
  for (const PagePaints* paints : {&scrolled, &fixed}) {
    for (const PagePaint& paint : *paints) {
      if (std::optional<std::string> fault = FaultOf(paint, bounds)) return fault;
    }
  }
  for (const PageLink& link : links) {
    if (link.box.width < 0 || link.box.height < 0 || !IsValidUtf8(link.url)) return "a link that is not one";
  }
  for (const PagePlace& place : places) {
    if (!IsValidUtf8(place.id)) return "a place whose id is not UTF-8";
  }
  return std::nullopt;
}

PageDrawing PageLayout::Paint(const PageBox& around) const {
  PageDrawing drawing{.fixed = fixed};
  for (const PagePaint& paint : scrolled) {
    if (!paint.box.Within(paint.clip).Within(around).IsEmpty()) drawing.scrolled.push_back(paint);
  }
  return drawing;
}

std::optional<std::string> PageLayout::LinkAt(int x, int y, int top) const {
  for (const bool isFixed : {true, false}) {
    // A fixed box is measured from the view's corner: with `top` at 1000, a tap at 1250 is tested
    // at 250.
    const int atY = isFixed ? y - top : y;
    // Searched from the back, since the later of two overlapping links is on top.
    const auto found = std::ranges::find_if(links.rbegin(), links.rend(), [&](const PageLink& link) {
      return link.isFixed == isFixed && Holds(link.box, x, atY);
    });
    if (found != links.rend()) return found->url;
  }
  return std::nullopt;
}

std::optional<int> PageLayout::PlaceOf(std::string_view id) const {
  // Check lets a place with an empty id pass, but none is found by one.
  if (id.empty()) return std::nullopt;
  const auto found = std::ranges::find_if(places, [&](const PagePlace& place) { return place.id == id; });
  return found == places.end() ? std::nullopt : std::optional(found->top);
}

}  // namespace ui
