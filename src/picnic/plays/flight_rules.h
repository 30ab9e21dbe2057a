// The plain rules of the picnic's thrown objects (the kick's ball, the catch's rubber ball, the shuttlecocks of the
// badminton and the battledore): the high arc to the next receiver, who receives it next, where and how high a
// receiver takes it, and whether the catch's thrower holds the ball.
#pragma once

#include <optional>
#include <span>

#include "data/chara/chara_motion_define.h"
#include "engine/base/geometry.h"

class RandomSource;

namespace picnic {

inline constexpr float kGravity = 9.8F;
// The top of every arc.
inline constexpr float kApex = 4.5F;
// Without a receiver an object lies this high: just below the ground.
inline constexpr float kBelowGround = -0.3F;

// The arc from `from` to `target` over the apex: the velocity, and how long it takes to come down at the target.
// Without a receiver the object goes with no rise.
struct Arc {
  Vec3 spd{0};
  float duration = 0;
  float rise = 0;  // The time to the top.
};
Arc ApexFlight(Vec3 from, Vec3 target, bool receiver);

// Who receives next, given the position keys of the play's friends and the one that receives now (none when it
// left): with two or more friends, a random other one; none otherwise.
std::optional<int> PickAnother(std::span<const int> keys, std::optional<int> current, RandomSource& random);
// The same across the net: with a receiver, every friend on her side (the same parity of key), herself too, is left
// out; without one, anyone.
std::optional<int> PickOtherSide(std::span<const int> keys, std::optional<int> current, RandomSource& random);

// Where a receiver takes the object: its height, the point of her own frame it flies to, and how many seconds
// before it arrives she starts her motion.
struct Catching {
  float height = kBelowGround;
  Vec3 target{0};
  float lead = 0;
};
Catching KickCatching(bool fly);
Catching CatchCatching(bool hand);
Catching BadmintonCatching(bool hand);
// The battledore's by stroke type: 0, 1, 2 drawn at each flight; 3 the second touch of a type 2 stroke.
inline constexpr int kDoubleStroke = 2;
inline constexpr int kSecondTouch = 3;
Catching HanetsukiCatching(bool hand, int type);

// The second touch of a double stroke: the point she sends it up to, over her own head, and how long it flies.
struct Touch {
  Vec3 target{0};
  float duration = 0;
};
Touch SecondTouch(bool hand);
// Its velocity from `from` at the receive height `height`.
Vec3 TouchVelocity(Vec3 from, float height, const Touch& touch);

// The catch's thrower: she still waits for the ball, holds it in her hand, or lets it go, by the frame of her throw
// and whether the ball has come down to her hand.
enum class Hold { kComing, kHeld, kRelease };
Hold CatchHold(float frame, bool cameDown);

// The hit's motion of each play, by the receiver's clothes (and the battledore's stroke).
CharaMotionDefine::ActKey CatchThrow(bool hand);
CharaMotionDefine::ActKey CatchCall(bool hand);
CharaMotionDefine::ActKey BadmintonHit(bool hand);
CharaMotionDefine::ActKey BadmintonCall(bool hand);
CharaMotionDefine::ActKey HanetsukiHit(bool hand, int type);
CharaMotionDefine::ActKey HanetsukiCall(bool hand);

// A countdown reaches its receiver: it lies in (least, 0].
inline bool Due(float time, float least) { return time > least && time <= 0; }

}  // namespace picnic
