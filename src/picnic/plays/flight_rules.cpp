/*
 * Works out how the balls and shuttlecocks of the passing games fly, where they are caught and
 * which motions go with them. The functions keep no state: callers pass in positions, frames and
 * the random source, and get back velocities, catch data or motion keys.
 */
#include "picnic/plays/flight_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/random.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

// A fall of h from rest takes sqrt(h / kHalfGravity) seconds.
constexpr float kHalfGravity = kGravity / 2;
// The catch's throw: the ball comes in to frame 20, is held to frame 109, and leaves after.
constexpr float kCatchFrames = 20;
constexpr float kReleaseFrame = 109;
// The second touch goes up at this many units a second for each second it flies.
constexpr float kTouchLift = 5;

std::optional<int> PickFrom(const std::vector<int>& keys, RandomSource& random) {
  if (keys.empty()) return std::nullopt;
  return random.Pick(keys);
}

}  // namespace

// The flight climbs to kApex and falls to the target. With the start 1 * kHalfGravity below the
// apex and the target 4 * kHalfGravity below, t1 = 1 and t2 = 2, so a distance of 6 along x gives
// a speed of 2. A point above the apex counts as being at it, which keeps the root real. Only with
// `receiver` is an upward speed given.
Arc ApexFlight(Vec3 from, Vec3 target, bool receiver) {
  const float t1 = std::sqrt(std::max(0.0F, (kApex - from.y) / kHalfGravity));
  const float t2 = std::sqrt(std::max(0.0F, (kApex - target.y) / kHalfGravity));
  Arc arc;
  arc.duration = t1 + t2;
  arc.rise = t1;
  if (arc.duration > 0) {
    arc.spd.x = (target.x - from.x) / arc.duration;
    arc.spd.z = (target.z - from.z) / arc.duration;
  }
  arc.spd.y = receiver ? kGravity * t1 : 0;
  return arc;
}

std::optional<int> PickAnother(std::span<const int> keys, std::optional<int> current, RandomSource& random) {
  if (keys.size() < 2) return std::nullopt;
  std::vector<int> others;
  for (int key : keys) {
    // Without a current key every key passes. From {1, 2, 3} with current 2, either 1 or 3 is
    // drawn.
    if (key != current) others.push_back(key);
  }
  return PickFrom(others, random);
}

std::optional<int> PickOtherSide(std::span<const int> keys, std::optional<int> current, RandomSource& random) {
  if (keys.size() < 2) return std::nullopt;
  std::vector<int> others;
  for (int key : keys) {
    // Sides are told by odd and even keys. With current 3 only even keys qualify, so {1, 3} gives
    // none.
    if (!current || key % 2 != *current % 2) others.push_back(key);
  }
  return PickFrom(others, random);
}

Catching KickCatching(bool fly) {
  return fly ? Catching{2.0F, {0, 2.0F, 0.5F}, 1.0F} : Catching{0.3F, {0, 0.3F, 0.85F}, 1.1F};
}

Catching CatchCatching(bool hand) {
  return hand ? Catching{0.8F, {0, 0.8F, 0.35F}, 0.9F} : Catching{1.2F, {0, 1.2F, 0.5F}, 0.66F};
}

Catching BadmintonCatching(bool hand) {
  return hand ? Catching{1.3F, {0.5F, 1.3F, 0.25F}, 0.5F} : Catching{1.0F, {0.6F, 1.0F, 0.8F}, 1.0F};
}

// The hand case is settled first, and there only the double stroke differs from the other types.
Catching HanetsukiCatching(bool hand, int type) {
  if (hand) {
    if (type == kDoubleStroke) return {0.9F, {0, 0.9F, 0.25F}, 0.5F};
    return {1.1F, {0.3F, 1.1F, 0.15F}, 0.5F};
  }
  switch (type) {
    case 1:
      return {1.6F, {0, 1.6F, 0.5F}, 0.9F};
    case kDoubleStroke:
      return {0.8F, {0.3F, 0.8F, 0.5F}, 1.1F};
    case kSecondTouch:
      return {1.5F, {0.1F, 1.5F, 0.3F}, 1.0F};
    default:
      return {0.9F, {0.4F, 0.9F, 0.6F}, 1.0F};
  }
}

// These targets equal the catch points that HanetsukiCatching gives for the plain hand case and
// for kSecondTouch; change them together.
Touch SecondTouch(bool hand) { return hand ? Touch{{0.3F, 1.1F, 0.15F}, 2.0F} : Touch{{0.1F, 1.5F, 0.3F}, 1.2F}; }

Vec3 TouchVelocity(Vec3 from, float height, const Touch& touch) {
  const float t = touch.duration;
  // The lift offsets the fall over the flight, and the rest covers the height difference. For 2
  // seconds between equal heights the upward speed is 5 * 2 + 0 = 10. The duration must not be 0.
  return {(touch.target.x - from.x) / t, kTouchLift * t + (touch.target.y - height) / t, (touch.target.z - from.z) / t};
}

Hold CatchHold(float frame, bool cameDown) {
  // Release is tested first, so a ball that came down early still leaves. Frame 109 is still held,
  // and frame 20 is still coming unless the ball is down.
  if (frame > kReleaseFrame) return Hold::kRelease;
  if (frame > kCatchFrames || cameDown) return Hold::kHeld;
  return Hold::kComing;
}

CharaMotionDefine::ActKey CatchThrow(bool hand) { return hand ? PIC_CATCHBALL_THROW_NOHAND : PIC_CATCHBALL_THROW; }
CharaMotionDefine::ActKey CatchCall(bool hand) { return hand ? PIC_CATCHBALL_CALL_NOHAND : PIC_CATCHBALL_CALL; }
CharaMotionDefine::ActKey BadmintonHit(bool hand) { return hand ? PIC_BADMINTON_HIT_NOHAND : PIC_BADMINTON_HIT; }
CharaMotionDefine::ActKey BadmintonCall(bool hand) { return hand ? PIC_BADMINTON_CALL_NOHAND : PIC_BADMINTON_CALL; }
// With `hand` the type plays no part; kSecondTouch shares the first hit motion.
CharaMotionDefine::ActKey HanetsukiHit(bool hand, int type) {
  if (hand) return PIC_HANETSUKI_HIT_NOHAND;
  if (type == 1) return PIC_HANETSUKI_HIT_2;
  if (type == kDoubleStroke) return PIC_HANETSUKI_HIT_3;
  return PIC_HANETSUKI_HIT_1;
}
CharaMotionDefine::ActKey HanetsukiCall(bool hand) { return hand ? PIC_HANETSUKI_CALL_NOHAND : PIC_HANETSUKI_CALL; }

}  // namespace picnic
