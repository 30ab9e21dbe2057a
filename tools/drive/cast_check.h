// Whether a battle draws what it holds: each fighter whose model is shown covers pixels of its own, and each party
// member's card shows its portrait. A field drawn from inside the ground or a low shape lights every pixel of its area
// (which `expect drawn` counts) and shows none of its cast; this finds that.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace drive {

// Fewer pixels of its own than this, and a fighter or a portrait is not drawn: the smallest enemy of the sample world
// far off at the command camera covers some thousands at 1280x720, a shadow or an outline at an edge of the picture a
// few dozen.
inline constexpr int kLeastOwnPixels = 200;

// The pixels of the area, from the top left and cut to the pictures, in which the two differ by more than kDarkestLit
// in some channel: what one thing drawn into `with` and left out of `without` covers there. Pictures of two sizes
// have none in common.
int OwnPixels(const gfx::Picture& with, const gfx::Picture& without, const gfx::PixelRect& fromTopLeft);

struct CastPiece {
  // The fighter's node ("Player1-0001", "Enemy11-20001"), or the card's ("card 2 (Player2-0002)").
  std::string name;
  int ownPixels = 0;
};

// What the battle scene now shows of its cast, measured by drawing the frame once as it stands and again with each
// piece left out: the fighters whose models are shown, anywhere on the screen, then each member's card in its window
// (its portrait, or the member that the card's camera draws there). Empty outside a battle. Only where the camera
// frames the whole field (the command selection, the tutorial's look at a waiting member) must all be drawn.
std::vector<CastPiece> MeasureCast();

}  // namespace drive
