// One walk of a home character along a route: the room's RouteWalk over her model.
#include <functional>
#include <optional>

#include "home/chara/home_chara_ctrl.h"
#include "home/chara/room_behaviours.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/route_walk.h"
#include "render/chara/walk_motions.h"

using namespace CharaMotions;

namespace {

// The character's model as the walk moves it. It asks the record each time, since a costume change swaps the model.
class ModelBody final : public RouteWalk::Body {
 public:
  explicit ModelBody(Shared<CharaCtrl> cc) : cc_(std::move(cc)) {}

  Vec3 Position() const override { return Node().Position(); }
  Vec3 LocalPosition() const override { return Node().LocalPosition(); }
  void SetLocalPosition(Vec3 position) override { Node().SetLocalPosition(position); }
  float Yaw() const override { return CharaYaw::Of(Node()); }
  void SetYaw(float yaw) override { CharaYaw::Set(Node(), yaw); }
  Vec3 Forward() const override { return Node().Forward(); }
  bool IsPlaying() const override { return cc_->chara->IsPlaying(); }
  bool IsLoop() const override { return cc_->chara->IsLoopAnimation(); }
  float StartTime() const override { return TimeOf(*cc_->chara, ActKey::H_HOM_MOV_ST); }
  float Colli() const override { return cc_->colli; }

  void Play(RouteWalk::Motion motion) override {
    using enum RouteWalk::Motion;
    CharaModelHandle& model = *cc_->chara;
    switch (motion) {
      case kStart:
        return WalkMotions::Start(model, false);
      case kLoop:
        return WalkMotions::Stride(model, false);
      case kEnd:
        return WalkMotions::Stop(model, false);
      case kWait:
        return CharaMotions::Play(model, ActKey::H_HOM_WAIT0, true);
    }
  }

 private:
  ::Node& Node() const { return cc_->chara->GetNode(); }

  Shared<CharaCtrl> cc_;
};

// The walk over her model, from the goal that the room gives at its first frame, where the furniture then stands.
class ModelWalk final : public BehaviourWalk {
 public:
  ModelWalk(Shared<CharaCtrl> cc, std::function<RouteWalk::Goal()> goal)
      : cc_(cc), body_(std::move(cc)), goal_(std::move(goal)) {}

  bool Move() override {
    if (!walk_) walk_.emplace(body_, goal_());
    const bool walking = walk_->Step(Dt());
    cc_->root = walk_->root();
    return walking;
  }

 private:
  Shared<CharaCtrl> cc_;
  ModelBody body_;
  std::function<RouteWalk::Goal()> goal_;
  std::optional<RouteWalk> walk_;
};

}  // namespace

std::unique_ptr<BehaviourWalk> HomeCharaCtrl::CharaMove(Shared<CharaCtrl> cc, int place) {
  auto goal = [this, cc, place] {
    RouteWalk::Goal goal{.place = place, .direct = cc->direct};
    goal.rot = GetPlacePos(place, goal.cp, goal.tp);
    if (const auto found = routes.rootData.find(std::abs(place)); found != routes.rootData.end()) {
      for (const Ref<Node>& waypoint : found->second) goal.route.push_back(waypoint->Position());
    }
    return goal;
  };
  return std::make_unique<ModelWalk>(std::move(cc), std::move(goal));
}
