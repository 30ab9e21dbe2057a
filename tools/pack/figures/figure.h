// Figure: one character or creature in one costume, sculpted from its description.
#pragma once

#include <memory>

#include "tools/pack/figures/face.h"

namespace figures {

struct Figure {
  // `parts` is the library that the description draws on. `detail` is 1 for the game and more for pictures.
  Figure(const Yaml& description, const Yaml& parts, Skeleton bones, int detail);
  Figure(const Figure&) = delete;

  Skeleton skeleton;
  Palette palette;
  Surface body;
  Surface head;
  std::unique_ptr<Face> face;
  // Of the whole figure.
  float scale;
  // A creature is shiny, and its face is shaded like the rest of it.
  bool glossy;
};

// The share of the usual shading that a face gets: a hard shadow across the nose would spoil it.
inline constexpr float kFaceShade = 0.12F;
// An outline is the colour of its surface times this.
inline constexpr Color kOutlineTint{0.42F, 0.3F, 0.33F};

}  // namespace figures
