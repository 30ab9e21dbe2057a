// Paints a picture of a posed figure, without a graphics card, in the manner of the client's toon shader.
#pragma once

#include "engine/base/record.h"
#include "engine/render/picture.h"
#include "tools/pack/figures/figure.h"

namespace figures {

struct Framing {
  Vec2 size{256, 256};
  // The height that is in the middle of the picture, and how much of the figure it shows from bottom to top. Without a
  // span it shows all of it.
  float height = 0;
  float span = 0;
  // How the figure is turned: to tip it forward, to its side, and over.
  Vec3 turn;
  // In pixels.
  float outline = 1.9F;
  RECORD(size, height, span, turn, outline);
};

// On a clear ground.
gfx::Picture PaintPortrait(const Figure& figure, const Pose& pose, const Expression& expression,
                           const Framing& framing);

}  // namespace figures
