// One walk of a home character along a route: to a piece of furniture from the door, or back out to the door.
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/camera_turn.h"
#include "home/chara/chara_motions.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/chara/home_yaw.h"

using namespace CharaMotions;

namespace {

constexpr float kTurnSpeed = 180;
// Degrees below which a walker counts as heading straight on.
constexpr float kAligned = 30;
// A walker already in the room that stands farther than this (squared) from her place starts at the route's end.
constexpr float kArrive = 0.5F;

}  // namespace

Routine HomeCharaCtrl::CharaMove(Shared<CharaCtrl> cc, int place) {
  Vec3 cp;
  Vec3 tp;
  const float rot = GetPlacePos(place, cp, tp);
  cc->root = -1;
  Vec3 rp = cp;
  const auto found = routes.rootData.find(std::abs(place));
  const std::vector<Ref<Node>> route = found == routes.rootData.end() ? std::vector<Ref<Node>>{} : found->second;
  if (!route.empty()) {
    const auto distance2 = [](Vec3 a, Vec3 b) {
      const Vec3 d = HomeYaw::Flat(a) - HomeYaw::Flat(b);
      return glm::dot(d, d);
    };
    float d = distance2(cc->chara->GetNode().Position(), cp);
    if (cc->direct && place > 0) {
      if (d > kArrive) {
        cc->root = Count(route) - 1;
        rp = HomeYaw::Flat(route.back()->Position());
      }
    } else {
      float best = d;
      for (int i = place < 1 ? 1 : 0; i < Count(route); ++i) {
        const Vec3 at = route[i]->Position();
        const float fromModel = distance2(at, cc->chara->GetNode().Position());
        if (distance2(at, cp) < d && fromModel < best) {
          best = fromModel;
          cc->root = i;
          rp = HomeYaw::Flat(at);
        }
      }
    }
  }
  Play(*cc->chara, ActKey::H_HOM_MOV_ST);
  while (cc->root >= 0) {
    const float dt = Dt();
    const float y0 = HomeYaw::Of(cc->chara->GetNode());
    const float a = HomeYaw::Delta(y0, HomeYaw::Facing(cc->chara->GetNode().Position(), rp));
    float step = dt * std::cos(std::abs(a) * std::numbers::pi_v<float> / 180 * 0.25F);
    if (IsOneShot(*cc->chara)) step *= TimeOf(*cc->chara, ActKey::H_HOM_MOV_ST);
    Vec3 v = rp - HomeYaw::Flat(cc->chara->GetNode().Position());
    const float s = cc->colli >= 0 ? step * cc->colli : step;
    if (s < glm::length(v)) {
      v = glm::normalize(v) * s;
    } else if (place > 0) {
      if (++cc->root >= Count(route)) {
        cc->root = -1;
      } else {
        rp = HomeYaw::Flat(route[cc->root]->Position());
      }
    } else if (--cc->root < 0) {
      cc->root = -1;
    } else {
      rp = HomeYaw::Flat(route[cc->root]->Position());
    }
    const float most = dt * kTurnSpeed / (std::abs(a) < kAligned ? 6 : 1);
    HomeYaw::Set(cc->chara->GetNode(), y0 + std::clamp(a, -most, most));
    Vec3 position = cc->chara->GetNode().LocalPosition() + v;
    if (std::abs(a) < kAligned && cc->chara->IsPlaying() && cc->chara->IsLoopAnimation())
      position += cc->chara->GetNode().Forward() * ((dt - s) * 0.5F * (cc->colli >= 0 ? cc->colli : 1));
    cc->chara->GetNode().SetLocalPosition(position);
    if (!cc->chara->IsPlaying()) Play(*cc->chara, ActKey::H_HOM_MOV_LP, true, kCut);
    co_await NextFrame();
  }
  Play(*cc->chara, ActKey::H_HOM_MOV_EN, false, kCut);
  for (;;) {
    const float dt = Dt();
    const Vec3 v = tp - HomeYaw::Flat(cc->chara->GetNode().Position());
    const float yaw = HomeYaw::Of(cc->chara->GetNode());
    const float c = HomeYaw::Delta(yaw, rot);
    const float g = dt * kTurnSpeed;
    if (dt >= glm::length(v) && g >= std::abs(c)) {
      cc->chara->GetNode().SetLocalPosition(tp);
      HomeYaw::Set(cc->chara->GetNode(), rot);
      Play(*cc->chara, ActKey::H_HOM_WAIT0, true);
      co_return;
    }
    HomeYaw::Set(cc->chara->GetNode(), yaw + std::clamp(c, -g, g));
    const float length = glm::length(v);
    cc->chara->GetNode().SetLocalPosition(cc->chara->GetNode().LocalPosition() + (length > dt ? v / length * dt : v));
    co_await NextFrame();
  }
}
