// WordsPlace: where the guide's words stand, and in which of their shapes. They stand where the step asks; where they
// would lie over something there, at the nearest place on the screen that lies over nothing, in the first of their
// shapes that has one: the natural one, then narrower and taller ones. Where no shape has one, they stand where they
// cover the least of the screen's words and buttons, and never over what the guide frames or its pointer.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

// One way to lay the words out: the box that it takes and the centre at which the step would have it.
struct WordsShape {
  Vec2 wanted;
  Vec2 size;
};

// What the words keep off, by how much it matters.
struct WordsKeepOff {
  // What the guide frames and its pointer: never covered.
  std::vector<Rect> never;
  // The screen's words and what takes taps: covered only where no shape has a free place, as little as may be.
  std::vector<Rect> avoid;
};

struct WordsPlacing {
  // An index of the shapes given.
  std::size_t shape = 0;
  Vec2 centre;
  bool operator==(const WordsPlacing&) const = default;
};

// Whether a box meets any of the rectangles: shares an area with it, more than an edge (within a 64th of a unit).
bool WordsMeet(const Rect& box, std::span<const Rect> rects);

// Each shape, the first first, stands at its `wanted` centre when its box meets nothing there, else at the centre
// nearest to it that keeps the box within `screen` and meets nothing; the first shape that has such a place is taken.
// With none, the place within `screen` of any shape that meets none of `never` and whose box meets the least of
// `avoid` (each rectangle that it meets counts with its whole area: a word half covered is lost), the earlier shape
// and then the nearer place first; with none of those either, the first shape where it was asked. Of places as near,
// the one nearer in height, then the lower and the further left. All places share one space.
WordsPlacing WordsPlaceFor(std::span<const WordsShape> shapes, const Rect& screen, const WordsKeepOff& keepOff);
