// The turns of a piece taken up for placing, and the view that the Placement mode's view button chooses next.
#pragma once

#include "treehouse/furniture/furniture_data.h"

namespace treehouse {

// A floor piece's heading as the floor grid's turn (0, 1 or 2 steps of 60 degrees) and a multiple of 90 on it.
struct GridTurn {
  int gridRot = 0;
  float moveRot = 0;
};
// Any heading, snapped to a multiple of 30 degrees: 30 = 120 - 90, 60 = 60 + 0, 150 = 60 + 90, 300 = 120 + 180.
GridTurn GridTurnOf(float yaw);

// The edit view after the view button of the Placement mode, with a piece of the kind in hand.
int NextPlaceView(int index, FurnitureData::Category kind);

}  // namespace treehouse
