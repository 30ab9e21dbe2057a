// The picnic's position model: which place of the running play a character takes (ChkPos), the spot of a place and
// the point she faces there (TargetPos), and the side points where characters enter and leave (InOutPos). Plain
// functions over what the records and the stage show of themselves, so that tables of cases can check them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "picnic/scene/picnic_records.h"

class RandomSource;

namespace picnic {

// Tuning of the plays whose places lie on a circle.
inline constexpr float trainCircle = 4.5F;
inline constexpr float snowBallCircle = 5;
// The train's cars stand this far apart at rest and at its top speed.
inline constexpr float trainDistMin = 1.6F;
inline constexpr float trainDistMax = 1.9F;

// What the position choice reads of a slot record.
struct Member {
  int no = 0;
  Pos pos;
  bool placed = false;
  bool hand = false;
  // The hop-scotch's hopper cheers at the end of her hops (PIC_KENKENPA_JOY).
  bool cheers = false;
};

// The place a character of slot `no`, now at `p`, should hold in play `game`. `members` are every slot's, in list
// order.
Pos ChkPos(Pos p, int no, GameType game, std::span<const Member> members, RandomSource& random);

// A view camera's frame, or none: the side points are beside the viewer.
struct SideFrame {
  Mat4 localToWorld{1};
};
// The side point of a place's number: spread by the number, left for even and right for odd, on the ground.
Vec3 InOutPos(int place, const std::optional<SideFrame>& view);

// A snow anchor: where it stands and where it looks.
struct Anchor {
  Vec3 at{0};
  Vec3 forward{0, 0, 1};
};

// What the spots are worked out from: the stage's character anchor (ground point and yaw in degrees) and the plays'
// own points.
struct Ground {
  Vec3 anchor{0};
  float yaw = 0;
  int placed = 0;  // The placed records.
  float trainDist = trainDistMin;
  float trainRot = 0;
  std::vector<Vec3> sheetPos;
  std::optional<Vec3> fwPos;
  std::vector<Anchor> snowPos;
  float snowBallRot = 0;
  // The pelvis of the hop-scotch's hopper, when one stands at the play's first place.
  std::optional<Vec3> hopper;
  std::optional<SideFrame> view;
};

// Where to stand (`cp`) and what to face there (`tp`).
struct Target {
  Vec3 cp{0};
  Vec3 tp{0};
};
Target TargetPos(Pos no, Vec3 np, const Ground& ground);

// dir(θ): the ground direction of an angle in degrees, 0 along -z.
Vec3 Dir(float degrees);
// v turned about the vertical axis by ψ degrees.
Vec3 Turn(float degrees, Vec3 v);

// The walk's share of speed kept for the crowd ahead: the closest neighbour in the cone of the heading slows her to
// half their distance; one closer than 0.3 units (or far) does not.
float AvoidShare(Vec3 self, Vec3 heading, std::span<const Vec3> others);

// The balloon a walker without one watches as she goes: of `tags` (the points above the balloons), the nearest from
// 0.3 to 10 units away whose direction lies within 45 - distance degrees of her heading.
struct Watched {
  size_t index = 0;
  float distance = 0;
};
std::optional<Watched> WatchedBalloon(Vec3 self, Vec3 heading, std::span<const Vec3> tags);

}  // namespace picnic
