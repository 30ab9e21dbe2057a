/*
 * Walks a body along a route frame by frame and checks the waypoints, the speed, the turning and
 * the final stand point. RouteWalk reads and moves the body only through its Body interface, so
 * PaperBody can replace a real model and record the motions it is told to play. A caller repeats
 * Step until it returns false and lets the body's own frame pass in between, since the one-shot
 * motions have to run out.
 */
#include "render/chara/route_walk.h"

#include <gmock/gmock.h>

#include "render/chara/chara_yaw.h"

namespace {

using Motion = RouteWalk::Motion;
using Stage = RouteWalk::Stage;

constexpr float kDt = 1.0F / 30;

// A point on the floor with a yaw. The start motion plays for a few frames, the others loop or end as the model's do.
class PaperBody final : public RouteWalk::Body {
 public:
  PaperBody(Vec3 at, float yaw) : at_(at), yaw_(yaw) {}

  Vec3 Position() const override { return at_; }
  Vec3 LocalPosition() const override { return at_; }
  void SetLocalPosition(Vec3 position) override { at_ = position; }
  float Yaw() const override { return yaw_; }
  void SetYaw(float yaw) override { yaw_ = CharaYaw::Wrap(yaw); }
  // Yaw 0 looks along z and yaw 90 along x.
  Vec3 Forward() const override {
    const float radians = yaw_ * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), 0, std::cos(radians)};
  }
  bool IsPlaying() const override { return framesLeft_ != 0; }
  bool IsLoop() const override { return loop_; }
  float StartTime() const override { return 1; }
  float Colli() const override { return colli; }
  void Play(Motion motion) override {
    played.push_back(motion);
    loop_ = motion == Motion::kLoop || motion == Motion::kWait;
    // A loop keeps -1, which Tick never counts down, so IsPlaying stays true until the next
    // motion.
    framesLeft_ = loop_ ? -1 : kOneShotFrames;
  }
  // The frame passes.
  void Tick() {
    if (framesLeft_ > 0) --framesLeft_;
  }

  // A negative value stands for no crowding and leaves the step at full length.
  float colli = -1;
  std::vector<Motion> played;

 private:
  static constexpr int kOneShotFrames = 5;
  Vec3 at_;
  float yaw_;
  bool loop_ = false;
  int framesLeft_ = 0;
};

// A route along z from the door at the origin; the piece stands at z 3, and she comes from z 2.5.
const std::vector<Vec3> kRoute{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
const RouteWalk::Goal kIn{.place = 4, .route = kRoute, .cp = {0, 0, 2.5F}, .tp = {0, 0, 3}, .rot = 90};
const RouteWalk::Goal kOut{.place = -4, .route = kRoute, .cp = {0, 0, 0}, .tp = {0, 0, 0}, .rot = 180};

// Works on its own copy, so the shared goal stays as it is.
RouteWalk::Goal Direct(RouteWalk::Goal goal) {
  goal.direct = true;
  return goal;
}

TEST(RouteWalk, EveryWalkEndsAtItsStandPointWithTheFinalYaw) {
  struct Case {
    const char* what;
    RouteWalk::Goal goal;
    Vec3 from;
    // The waypoint chosen first, and the waypoints in the order walked.
    std::vector<int> roots;
  };
  // From the door, waypoint 0 is nearest but no nearer to the piece than she is, so the walk
  // begins at 1. From x 2 it begins at the last waypoint, and from z 2.4 it uses none.
  const Case cases[] = {
      {"in from the door: the nearest waypoint nearer to the piece", kIn, {0, 0, 0}, {1, 2}},
      {"in the room and far away: from the route's end", Direct(kIn), {2, 0, 0}, {2}},
      {"in the room and near: straight there", Direct(kIn), {0, 0, 2.4F}, {}},
      {"out: backwards from the waypoint nearest to her", kOut, {0, 0, 3}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    PaperBody body(c.from, 0);
    RouteWalk walk(body, c.goal);
    std::vector<int> roots;
    std::vector<Stage> stages;
    int frames = 0;
    // The limit of 900 frames, 30 seconds, keeps a walk that never arrives from hanging the test.
    for (bool walking = true; walking && frames < 900; ++frames, body.Tick()) {
      walking = walk.Step(kDt);
      // A negative root means that no waypoint is being walked to.
      if (walk.root() >= 0 && (roots.empty() || roots.back() != walk.root())) roots.push_back(walk.root());
      if (stages.empty() || stages.back() != walk.stage()) stages.push_back(walk.stage());
    }
    EXPECT_EQ(roots, c.roots) << c.what;
    EXPECT_EQ(stages.back(), Stage::kArrived) << c.what;
    EXPECT_NEAR(glm::distance(body.Position(), c.goal.tp), 0, 1e-5F) << c.what;
    EXPECT_NEAR(CharaYaw::Delta(body.Yaw(), c.goal.rot), 0, 1e-3F) << c.what;
    // Checked before the list is read, because front, back and end()[-2] need enough entries.
    ASSERT_GE(body.played.size(), 3U) << c.what;
    EXPECT_EQ(body.played.front(), Motion::kStart) << c.what;
    EXPECT_EQ(body.played.end()[-2], Motion::kEnd) << c.what;
    EXPECT_EQ(body.played.back(), Motion::kWait) << c.what;
  }
}

TEST(RouteWalk, AStepOnTheRouteIsTheFrameTimeScaledByTheCrowding) {
  // Full speed is one unit a second, so a colli of 0.5 halves the step of 1/30 to 1/60.
  for (const auto& [colli, moved] : {std::pair{-1.0F, kDt}, {1.0F, kDt}, {0.5F, kDt / 2}, {0.25F, kDt / 4}}) {
    // Facing her first waypoint, during the start motion.
    PaperBody body({0, 0, 0}, 0);
    body.colli = colli;
    RouteWalk walk(body, kIn);
    ASSERT_TRUE(walk.Step(kDt));
    EXPECT_NEAR(body.Position().z, moved, 1e-6F) << colli;
  }
}

TEST(RouteWalk, SheTurnsAtMostHalfARoundASecondAndASixthOfThatNearlyAligned) {
  // Her waypoint lies straight along z, at yaw 0. From 90 degrees she turns 180 / 30 = 6 degrees
  // back in a frame, from 20 only 30 / 30 = 1.
  for (const auto& [yaw, turned] : {std::pair{90.0F, -kDt * 180}, {-90.0F, kDt * 180}, {20.0F, -kDt * 30}}) {
    PaperBody body({0, 0, 0.5F}, yaw);
    RouteWalk walk(body, kIn);
    ASSERT_TRUE(walk.Step(kDt));
    EXPECT_NEAR(CharaYaw::Delta(yaw, body.Yaw()), turned, 1e-4F) << yaw;
  }
}

}  // namespace
