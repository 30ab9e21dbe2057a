// Which placed piece a tap on the room takes up: the smallest whose screen box holds the tap, a piece resting on
// another by the inner part of its box, otherwise the nearest box centre.
#pragma once

#include "treehouse/furniture/furniture_ctrl.h"

namespace gfx {
class Camera;
}

namespace treehouse {

// None when no piece qualifies. Papers, the ceiling's pieces, unseen and going-away pieces never do.
FurnitureCtrl* ChkMoveFurniture(const gfx::Camera& camera, const FurnitureList& list, Vec2 tap);

}  // namespace treehouse
