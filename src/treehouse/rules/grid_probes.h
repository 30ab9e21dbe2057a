// The rays that ask whether the floor grid lies under a point or a wall stands before it, and the clamps that keep a
// dragged piece's corners on the floor grid or on a wall.
#pragma once

#include "treehouse/rules/placement_room.h"

namespace treehouse {

// What ChkWallGrid answers where no wall faces the point; any depth below kNoWallBelow means none.
inline constexpr float kNoWall = -9999;
inline constexpr float kNoWallBelow = -999;

// A ray straight down from height 1 over 2 units at the world point's x and z meets the floor grid.
bool FloorGridBelow(const PlacementRoom& room, Vec3 world);
// A ray from `from` along `forward` (of length 1) over 2 units meets a face of the wall grid turned toward it.
bool WallFaceAhead(const PlacementRoom& room, Vec3 from, Vec3 forward);

// Floor grid coordinates: four to a unit of the grid node's own frame.
bool ChkFloorGrid(const PlacementRoom& room, Vec3 p);
// Wall grid coordinates (eighths of a world unit, the wall facing -z): the wall's depth at p, or kNoWall.
float ChkWallGrid(const PlacementRoom& room, Vec3 p);
// nxt, pulled back toward prv until the corner at offset (sx, sz) stands on the floor grid.
Vec3 ChkFloorColli(const PlacementRoom& room, Vec3 prv, Vec3 nxt, float sx, float sz);
// nxt, pulled back toward prv until the corner at offset (sx, sy) is on a wall; z is the wall's depth there.
Vec3 ChkWallColli(const PlacementRoom& room, Vec3 prv, Vec3 nxt, float sx, float sy);

}  // namespace treehouse
