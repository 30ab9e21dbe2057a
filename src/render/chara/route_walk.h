// RouteWalk: one walk of a room's character along a route, to her place from the door or back out to it, as a machine
// of small steps. It moves a Body, so that a room walks a model and a test a point on paper.
#pragma once

#include <vector>

#include "engine/base/enums.h"
#include "engine/base/geometry.h"

class RouteWalk {
 public:
  // The walk's own motions.
  MEMBER_ENUM(Motion, kStart, kLoop, kEnd, kWait);
  // Search runs once; the route and the approach take one step in each frame until they are done.
  MEMBER_ENUM(Stage, kSearch, kRoute, kEnd, kApproach, kArrived);

  // What the walk reads and moves: a character standing on the floor, turning about the vertical axis.
  class Body {
   public:
    virtual ~Body() = default;
    virtual Vec3 Position() const = 0;
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual float Yaw() const = 0;
    virtual void SetYaw(float yaw) = 0;
    virtual Vec3 Forward() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsLoop() const = 0;
    // The normalised time of the start motion while it shows.
    virtual float StartTime() const = 0;
    virtual void Play(Motion motion) = 0;
    // The crowding check's factor of the speed, or below 0 when the check has not run.
    virtual float Colli() const = 0;
  };

  // Where the walk leads, as GetPlacePos gives it: `cp` and `tp` on the floor and the final yaw `rot`. A place above 0
  // walks in along the route of that place; below 1, out along the route of its negation. `direct`: she stands inside
  // the room already.
  struct Goal {
    int place = 0;
    std::vector<Vec3> route;
    Vec3 cp{0};
    Vec3 tp{0};
    float rot = 0;
    bool direct = false;
  };

  RouteWalk(Body& body, Goal goal) : body_(body), goal_(std::move(goal)) {}

  // Runs the stages up to the next frame's; false once she stands at `tp` with the final yaw.
  bool Step(float dt);
  Stage stage() const { return stage_; }
  // The waypoint walked to, -1 for none.
  int root() const { return root_; }

 private:
  Stage Search();
  Stage Route(float dt);
  Stage End();
  Stage Approach(float dt);
  // The stage waits for the next frame when it comes round again.
  static bool Waits(Stage from, Stage to) { return from == to; }
  void NextWaypoint();

  Body& body_;
  Goal goal_;
  Stage stage_ = Stage::kSearch;
  int root_ = -1;
  Vec3 rp{0};
};
