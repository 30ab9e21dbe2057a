// EditTarget: what the edit aims at in the own room, the edit's own and shared with no other part: the rails, wall
// markers and ceiling-light place of the stage, and the frame's drag target that the gestures leave and the placement
// step consumes.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "treehouse/furniture/furniture_data.h"
#include "treehouse/rules/placement_room.h"

namespace treehouse {

// A drag target's height below this means none is pending.
inline constexpr float kNoTargetBelow = -100;
inline constexpr float kNoTarget = -999;

struct EditTarget {
  // The curtain rails, the wall markers and the ceiling light's place, from the stage locator.
  std::vector<Ref<Node>> curtainBoard;
  std::vector<Ref<Node>> wallLoc;
  Ref<Node> lightLoc;

  // The frame's drag target (height kNoTarget when none), the normal under it, the heading of the piece being placed
  // and the curtain rail tapped in this frame.
  Vec3 movePos{0, kNoTarget, 0};
  Vec3 moveNrm{0, 1, 0};
  float moveRot = 0;
  Ref<Node> moveCurtain;
  // The floor grid's turn in steps of 60 degrees.
  int gridRot = 0;
  // A finger rests on the room.
  bool touchView = false;

  bool HasTarget() const { return movePos.y >= kNoTargetBelow; }
};

// Whether some piece of the room that is not going away hangs on the rail.
bool RailTaken(const PlacementRoom& room, const Node* rail);

}  // namespace treehouse
