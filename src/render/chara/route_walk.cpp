/*
 * Walks a body along waypoints and then onto its final place and yaw. Search picks the first
 * waypoint, Route moves and turns toward one after another, End starts the closing motion, and
 * Approach closes the remaining distance and turn. Step runs these stages in order, and root_ at
 * -1 tells Route that no waypoint is left.
 */
#include "render/chara/route_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/collections.h"
#include "render/chara/chara_yaw.h"

namespace {

constexpr float kTurnSpeed = 180;
// Degrees below which a walker counts as heading straight on, and turns a sixth as fast.
constexpr float kAligned = 30;
constexpr float kAlignedTurnDivisor = 6;
// A walker already in the room that stands farther than this (squared) from her place starts at the route's end.
constexpr float kArrive = 0.5F;
// Sharp turns slow the walk: by the cosine of a quarter of the angle.
constexpr float kTurnSlowing = 0.25F;
// On a straight stretch the looping motion carries her on by half of what the step left.
constexpr float kCarryOn = 0.5F;

float Distance2(Vec3 a, Vec3 b) {
  const Vec3 d = CharaYaw::Flat(a) - CharaYaw::Flat(b);
  return glm::dot(d, d);
}

}  // namespace

bool RouteWalk::Step(float dt) {
  // A change of stage goes on within the same frame; only a stage that returns itself waits. The
  // first call therefore searches and also takes the first step of the route.
  for (;;) {
    const Stage from = stage_;
    switch (from) {
      case Stage::kSearch:
        stage_ = Search();
        break;
      case Stage::kRoute:
        stage_ = Route(dt);
        break;
      case Stage::kEnd:
        stage_ = End();
        break;
      case Stage::kApproach:
        stage_ = Approach(dt);
        break;
      case Stage::kArrived:
        return false;
    }
    if (stage_ == Stage::kArrived) return false;
    if (Waits(from, stage_)) return true;
  }
}

RouteWalk::Stage RouteWalk::Search() {
  root_ = -1;
  rp = goal_.cp;
  const std::vector<Vec3>& route = goal_.route;
  if (!route.empty()) {
    const float d = Distance2(body_.Position(), goal_.cp);
    if (goal_.direct && goal_.place > 0) {
      // Near enough to her place, root_ stays -1 and the route is skipped.
      if (d > kArrive) {
        root_ = Count(route) - 1;
        rp = CharaYaw::Flat(route.back());
      }
    } else {
      float best = d;
      // Picks the waypoint nearest to the body, among those closer to `cp` than the body is. If
      // none is nearer to the body than `cp` itself, the route is skipped. On the way out, the
      // first waypoint is left to NextWaypoint, which counts down to it.
      for (int i = goal_.place < 1 ? 1 : 0; i < Count(route); ++i) {
        const float fromBody = Distance2(route[i], body_.Position());
        if (Distance2(route[i], goal_.cp) < d && fromBody < best) {
          best = fromBody;
          root_ = i;
          rp = CharaYaw::Flat(route[i]);
        }
      }
    }
  }
  body_.Play(Motion::kStart);
  return Stage::kRoute;
}

void RouteWalk::NextWaypoint() {
  const int count = Count(goal_.route);
  root_ += goal_.place > 0 ? 1 : -1;
  if (root_ < 0 || root_ >= count) {
    root_ = -1;
  } else {
    rp = CharaYaw::Flat(goal_.route[root_]);
  }
}

RouteWalk::Stage RouteWalk::Route(float dt) {
  if (root_ < 0) return Stage::kEnd;
  const float y0 = body_.Yaw();
  const float a = CharaYaw::Delta(y0, CharaYaw::Facing(body_.Position(), rp));
  // Full speed is one unit a second. A turn of 180 degrees slows it to the cosine of 45, about
  // 0.71.
  float step = dt * std::cos(std::abs(a) * std::numbers::pi_v<float> / 180 * kTurnSlowing);
  // While the start motion plays, its progress scales the step, so she gathers speed with it.
  if (body_.IsPlaying() && !body_.IsLoop()) step *= body_.StartTime();
  const float colli = body_.Colli();
  Vec3 v = rp - CharaYaw::Flat(body_.Position());
  const float s = colli >= 0 ? step * colli : step;
  if (s < glm::length(v)) {
    v = glm::normalize(v) * s;
  } else {
    // v still holds the whole way to the old waypoint, so this step lands on it exactly. A length
    // of 0 also comes here and is never normalised.
    NextWaypoint();
  }
  // In a frame of 0.1 seconds she turns by at most 18 degrees, or 3 when nearly aligned.
  const float most = dt * kTurnSpeed / (std::abs(a) < kAligned ? kAlignedTurnDivisor : 1);
  body_.SetYaw(y0 + std::clamp(a, -most, most));
  Vec3 position = body_.LocalPosition() + v;
  if (std::abs(a) < kAligned && body_.IsPlaying() && body_.IsLoop())
    position += body_.Forward() * ((dt - s) * kCarryOn * (colli >= 0 ? colli : 1));
  body_.SetLocalPosition(position);
  if (!body_.IsPlaying()) body_.Play(Motion::kLoop);
  return Stage::kRoute;
}

RouteWalk::Stage RouteWalk::End() {
  body_.Play(Motion::kEnd);
  return Stage::kApproach;
}

RouteWalk::Stage RouteWalk::Approach(float dt) {
  const Vec3 v = goal_.tp - CharaYaw::Flat(body_.Position());
  const float yaw = body_.Yaw();
  const float c = CharaYaw::Delta(yaw, goal_.rot);
  const float g = dt * kTurnSpeed;
  const float length = glm::length(v);
  // Distance and turn must both fit into this step. If she stands in place with 40 degrees left
  // and a frame of 0.1, she first turns by 18 and stays in this stage.
  if (dt >= length && g >= std::abs(c)) {
    body_.SetLocalPosition(goal_.tp);
    body_.SetYaw(goal_.rot);
    body_.Play(Motion::kWait);
    return Stage::kArrived;
  }
  body_.SetYaw(yaw + std::clamp(c, -g, g));
  // Divides only when the length exceeds the step, so a length of 0 is never a divisor.
  body_.SetLocalPosition(body_.LocalPosition() + (length > dt ? v / length * dt : v));
  return Stage::kApproach;
}
