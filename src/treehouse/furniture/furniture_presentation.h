// The rules by which a room's pieces show each frame, as plain functions over the pieces: how far they fade, what
// makes them see-through, when an edit board shows and in which tint, which seats can be used, and where clock hands
// point.
#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// Large furniture, stands and shelves this near the camera turn see-through; a character's seat this near the camera
// hides its piece, and seats keep this clear of walls and other pieces.
inline constexpr float neighborDistance = 0.2F;
inline constexpr float friendsDistance = 0.45F;
// Above this opacity a piece's switch groups show.
inline constexpr float switchThreshold = 0.1F;
// The height of one rug layer, and how far the moved piece's model stands out from its root.
inline constexpr float rugStep = 0.001F;
inline constexpr float liftStep = 0.005F;
// The opacity while the own room is edited.
inline constexpr float editOpacity = 0.5F;

// The squared distance in the floor plane from the point to the outline's edges, negated inside; 999999 for none.
float ChkDistance(Vec3 point, std::span<const Vec3> outline);

// One frame's step of opacity: whole while the room is dark for a change, else a full fade in a quarter second.
float FadeStep(bool stageFading, float deltaTime);
// The opacity moved toward the target by the step, not past it.
float Approach(float alpha, float target, float step);

// What the opacity rule looks at beside the piece.
struct OpacityScene {
  const FurnitureList& room;
  const FurnitureCtrl* moved = nullptr;
  bool editing = false;
  Vec3 camera{0};
  // The character ids on the piece's seats, seat by seat; empty without an action on it.
  std::span<const int> users;
};
// The opacity the piece fades toward: -1 comes back later than 0.
float OpacityTarget(const FurnitureCtrl& piece, const OpacityScene& scene);

// Whether the piece's edit board shows, for the piece being moved (or none).
bool BoardShown(const FurnitureCtrl& piece, const FurnitureCtrl* moved, bool editing);
// The board's tint: red under placed pieces, blue under the moved one where it may go, yellow where it may not.
Color BoardTint(const FurnitureCtrl& piece, const FurnitureCtrl* moved, bool okEnabled);

// The piece's seats that a character can use: clear of the walls (the floor's outline), of the other placed pieces and
// of their seats. A piece for several characters is used by all or none.
std::vector<Ref<Node>> SeatTest(const FurnitureCtrl& piece, const FurnitureList& room, std::span<const Vec3> wallPos);

// The hands' turns about z, in degrees, at a time of the day.
struct ClockTurns {
  float hour;
  float minute;
  float second;
};
ClockTurns ClockHands(int hour, int minute, int second);

}  // namespace treehouse
