// The main-story map's sideways drag, as plain arithmetic: how far a touch must move to count as a drag, and where a
// drag leaves the map and its background.
#pragma once

#include "engine/base/geometry.h"

namespace quest_hub {

// A touch is a drag once it is more than 200 screen pixels from where it began.
bool IsTouchMoving(Vec2 initPosition, Vec2 currentPosition);

// The leftmost x of the map: its mask's width less the design width, or on a screen with a cut-out twice the mask's
// width with the map box's right offset.
float MapLeftLimit(bool isCutOut, float mapBoxOffsetMaxX);

// The map's new local x after a finger's move: the move scaled by `factor` (half the background's width over the
// screen's width), kept between `leftLimit` and 0.
float DraggedX(float x, float deltaX, float factor, float leftLimit);

}  // namespace quest_hub
