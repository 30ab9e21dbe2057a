// The behaviours of the room's characters: residents stay, walkers use a piece of furniture and leave, the flyer
// crosses the room, and a costume change swaps the model.
#include <cmath>
#include <numbers>

#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/camera_turn.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/chara/room_behaviours.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/walk_motions.h"
#include "render/effects/effect_manager.h"

using namespace CharaMotions;

namespace {

constexpr float kSeatDrop = 0.468F;
constexpr float kTreeDrop = 0.508F;
constexpr float kTreeLift = 0.5F;
constexpr float kTreeBack = 0.167F;
// In degrees per second: a flyer takes half a second to turn by 90.
constexpr float kTurnSpeed = 180;
constexpr float kNearWaypoint = 0.03F;
constexpr float kFlySpeed = 2;
constexpr float kSway = 0.1F;
constexpr float kBob = 0.25F;
constexpr float kEmotionHeight = 1.7F;

Shared<CharaStaticData> StaticOf(int id) { return DataManager::DmChara().GetCharaStaticData(id); }

}  // namespace

void HomeCharaCtrl::ShowEmotion(CharaCtrl& cc, int index) {
  // Without icons switched on, or before the character has a model, nothing is shown.
  if (!isIcon || !cc.chara) return;
  const Shared<EffectData> effect =
      EffectManager::InstantiateEffect(emotionIcon.at(index), cc.chara->GetNode(), Layers::Find(charaLayer));
  if (!effect) return;
  effect->effectObject->SetLocalPosition({0, kEmotionHeight, 0});
  effect->PlayEffect();
  cc.chara->SetEffect(effect);
}

// The room as the residents' and walkers' machines see it.
class HomeCharaBehaviours final : public BehaviourRoom {
 public:
  // Each behaviour routine makes its own adapter, which holds the controller by reference, so the
  // controller must outlive those routines.
  explicit HomeCharaBehaviours(HomeCharaCtrl& ctrl) : ctrl_(ctrl) {}

  float Dt() const override { return CharaMotions::Dt(); }
  float Random(float lo, float hi) override { return ctrl_.random_->Range(lo, hi); }
  int RandomInt(int lo, int hi) override { return ctrl_.random_->Range(lo, hi); }
  int& TouchId() override { return ctrl_.touchId; }
  int& ContactId() override { return ctrl_.contactId; }
  bool IsAwake(const CharaCtrl& cc) const override {
    const Shared<CharaStaticData> info = StaticOf(cc.id);
    // A night character is awake at night and a day character by day, so the two flags must agree.
    // A character without data counts as asleep.
    return info && info->baseData.isNightTypeByHome() == ctrl_.nightTime;
  }
  HomeFurnitureStatic::Category CategoryOf(int place) const override { return ctrl_.routes.CategoryOf(place); }

  bool IsLoaded(const CharaCtrl& cc) const override { return ctrl_.IsLoaded(cc); }
  bool IsPlaying(const CharaCtrl& cc) const override { return cc.chara->IsPlaying(); }
  bool IsLoop(const CharaCtrl& cc) const override { return cc.chara->IsLoopAnimation(); }
  void Play(CharaCtrl& cc, ActKey key, bool loop, Fade fade) override {
    CharaMotions::Play(*cc.chara, key, loop, fade);
  }
  void FollowCamera(CharaCtrl& cc, bool follow) override {
    Follow(*cc.chara, follow ? Ref<Node>(ctrl_.fieldCamera->GetNode()) : nullptr);
  }
  void FadeIn(CharaCtrl& cc) override { cc.chara->FadeIn(kFadeIn); }
  void ShowEmotion(CharaCtrl& cc, int index) override { ctrl_.ShowEmotion(cc, index); }

  Walking Walk(Shared<CharaCtrl> cc, int place) override { return ctrl_.CharaMove(std::move(cc), place); }
  Routine Touch(Shared<CharaCtrl> cc, bool walking) override { return ctrl_.CharaTouch(std::move(cc), walking); }

 private:
  HomeCharaCtrl& ctrl_;
};

// Makes the resident's model and sets it at its spot, in the group or at its furniture, with a
// sitting or lying motion where a node's name calls for one. Returns true only for a spot whose
// name ends in "_sit"; StayChara hands that on to ResidentSteps.
bool HomeCharaCtrl::PlaceResident(CharaCtrl& cc) {
  cc.busy = CharaCtrl::Busy::kUntouchable;
  cc.colli = 1;
  int place = cc.place;
  cc.chara = MakeChara(cc.id, cc.dress, cc.longSkirt, cc.accessory);
  SetVoiceSheet(cc);
  cc.slp = cc.sit = false;
  bool beam = false;
  if (cc.typ == CharaCtrl::Kind::kAtSpot || cc.typ == CharaCtrl::Kind::kInGroup) {
    const Node& spot = *(cc.typ == CharaCtrl::Kind::kAtSpot ? routes.stayData : routes.doubleData).at(place);
    Vec3 at = spot.Position();
    CharaYaw::Set(cc.chara->GetNode(), CharaYaw::Of(spot));
    cc.chara->shadowHeight = at.y + kShadowLift;
    if (cc.typ == CharaCtrl::Kind::kAtSpot && spot.Name().ends_with("_sit")) {
      const Shared<CharaStaticData> info = StaticOf(cc.id);
      // On such a spot exactly one of slp and sit is set; a character without data sits.
      cc.slp = info && info->baseData.isTreeTypeByHome();
      cc.sit = !cc.slp;
      Play(*cc.chara, cc.slp ? ActKey::H_ACT_TREE_SLP_LP : ActKey::H_ITEM_CHR_LP, true, kHold);
      Follow(*cc.chara, nullptr);
      at.y -= cc.slp ? kTreeDrop : kSeatDrop;
      // With the drop above, a character on a tree ends 0.008 below the spot's node and 0.167
      // behind it along z.
      if (cc.slp) at += Vec3(0, kTreeLift, -kTreeBack);
      cc.chara->shadowHeight = kNoShadow;
      beam = true;
    }
    // Set last, because the seat changes the height after the shadow was first taken from the spot
    // itself.
    cc.chara->GetNode().SetLocalPosition(at);
  } else {
    Vec3 cp;
    Vec3 tp;
    CharaYaw::Set(cc.chara->GetNode(), GetPlacePos(place, cp, tp));
    cc.chara->GetNode().SetLocalPosition(cp);
    cc.chara->shadowHeight = cp.y + kShadowLift;
    const auto route = routes.rootData.find(place);
    // The first waypoint's name tells the kind of furniture. A place without a route gives an
    // empty name, and the resident just stands there; a route that exists must hold at least one
    // waypoint.
    const std::string first = route == routes.rootData.end() ? "" : route->second.front()->Name();
    const auto has = [&](std::string_view part) {
      const auto at = first.find(part);
      // The part must not open the name: "a_bed_1" matches, "_bed_1" does not.
      return at != std::string::npos && at > 0;
    };
    if (has("_bed_")) {
      Play(*cc.chara, ActKey::H_ITEM_BED_LP, true, kHold);
      Follow(*cc.chara, nullptr);
      cc.slp = true;
      if (routes.posBed) {
        cc.chara->GetNode().SetLocalPosition(routes.posBed->LocalPosition() + Vec3(0, kBedLift, 0));
        // The bed's node points against the way the model has to face, hence the half turn.
        // Without that node she keeps the position and yaw from GetPlacePos but still plays the
        // lying motion.
        CharaYaw::Set(cc.chara->GetNode(), routes.posBed->LocalEuler().y + 180);
      }
      cc.chara->shadowHeight = kNoShadow;
    } else if (has("_chair_")) {
      Play(*cc.chara, ActKey::H_ITEM_CHR_LP, true, kHold);
      Follow(*cc.chara, nullptr);
      cc.sit = true;
      if (routes.posChr) {
        cc.chara->GetNode().SetLocalPosition(routes.posChr->LocalPosition());
        CharaYaw::Set(cc.chara->GetNode(), routes.posChr->LocalEuler().y + 180);
      }
      cc.chara->shadowHeight = kNoShadow;
    }
  }
  return beam;
}

Routine HomeCharaCtrl::StayChara(Shared<CharaCtrl> cc) {
  const bool beam = PlaceResident(*cc);
  // The adapter is a local of the coroutine, so it lasts through all the frames that Behave takes.
  HomeCharaBehaviours room(*this);
  ResidentSteps steps(room, cc, beam);
  co_await steps.Behave();
}

Routine HomeCharaCtrl::MoveChara(Shared<CharaCtrl> cc) {
  PlaceWalker(*cc);
  HomeCharaBehaviours room(*this);
  WalkerSteps steps(room, cc);
  co_await steps.Behave();
}

// Serves both a newcomer and a character who already has a model. The latter keeps her model and
// position and counts as inside the room at once; a newcomer is made at the entrance with direct
// false.
void HomeCharaCtrl::PlaceWalker(CharaCtrl& cc) {
  cc.busy = CharaCtrl::Busy::kUntouchable;
  cc.colli = 1;
  const int place = cc.place;
  cc.direct = true;
  if (!cc.chara) {
    cc.direct = false;
    cc.chara = MakeChara(cc.id, cc.dress, cc.longSkirt, cc.accessory);
    SetVoiceSheet(cc);
    Vec3 entrance;
    Vec3 tp;
    // The sign of the id selects the point: for place 12, -12 gives the one where she is set down
    // and 12 the one she faces.
    GetPlacePos(-place, entrance, tp);
    Vec3 toward;
    GetPlacePos(place, toward, tp);
    cc.chara->GetNode().SetLocalPosition(entrance);
    CharaYaw::Set(cc.chara->GetNode(), CharaYaw::Facing(entrance, toward));
  }
  cc.chara->SetAlpha(1);
}

// Flies the character along the waypoints of the path at index `place` and ends after the last.
// The path needs at least two points, since the first two choose the style: a path that begins
// downwards keeps her facing away and sways her sideways, while others turn her to the next
// waypoint and bob her up and down.
Routine HomeCharaCtrl::FlyChara(Shared<CharaCtrl> cc) {
  cc->busy = CharaCtrl::Busy::kUntouchable;
  cc->colli = 1;
  cc->chara = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  SetVoiceSheet(*cc);
  cc->chara->shadowHeight = kNoShadow;
  Follow(*cc->chara, nullptr);
  std::vector<Vec3> path;
  for (const Ref<Node>& waypoint : routes.flyData.at(cc->place)) path.push_back(waypoint->Position());
  Vec3 pos = path.front();
  cc->chara->GetNode().SetLocalPosition(pos);
  int r = 1;
  // The margin ignores tiny drops: from y 3 to y 1 counts as downwards, from 3 to 2.98 does not.
  const bool ud = path[0].y > path[1].y + kNearWaypoint;
  CharaYaw::Set(cc->chara->GetNode(), ud ? CharaYaw::kAway : CharaYaw::Facing(path[0], path[1]));
  cc->chara->SetAlpha(1);
  co_await Until([cc] { return cc->chara && cc->chara->IsFinishInitialize(); });
  WalkMotions::Start(*cc->chara, true);
  float tt = 0;
  for (; r < Count(path); co_await NextFrame()) {
    // An ordinary pass sets kIdle again before it waits for the next frame, so a tap can reach her
    // between passes. During a touch answer, which spans frames, kBusy stays.
    cc->busy = CharaCtrl::Busy::kBusy;
    if (touchId == cc->id) {
      // She answers from the next frame on, her flight held, and flies on in the frame after the answer's end.
      contactId = cc->id;
      // Clearing touchId uses up the tap; otherwise the next pass would answer it again.
      touchId = 0;
      co_await NextFrame();
      co_await FlyCharaTouch(cc);
      continue;
    }
    const float dt = Dt();
    const float y0 = CharaYaw::Of(cc->chara->GetNode());
    const float want = ud ? CharaYaw::kAway : CharaYaw::Facing(cc->chara->GetNode().Position(), path[r]);
    // The turn per frame is limited: at dt 0.05 it is 9 degrees at most, so a difference of 30
    // takes four frames.
    CharaYaw::Set(cc->chara->GetNode(), y0 + std::clamp(CharaYaw::Delta(y0, want), -dt * kTurnSpeed, dt * kTurnSpeed));
    // pos is the point on the straight path without sway or bob, so these cannot keep her from
    // reaching a waypoint.
    const float dist = glm::distance(pos, path[r]);
    if (dist < kNearWaypoint) {
      ++r;
    } else {
      // The factor stops at 1 so that a long frame does not overshoot: with dt 0.1 the step is
      // 0.2, and at a distance of 0.1 the factor 2 becomes 1. The branch above keeps dist from
      // being 0 here.
      pos += (path[r] - pos) * std::clamp(kFlySpeed * dt / dist, 0.0F, 1.0F);
      tt += dt;
      // One swing takes two seconds. It starts from 0, so she leaves the first waypoint without a
      // jump, and tt stands still during a touch answer, so the swing resumes where it stopped.
      const float s = std::sin(tt * std::numbers::pi_v<float>);
      cc->chara->GetNode().SetLocalPosition(pos + (ud ? Vec3(s * kSway, 0, 0) : Vec3(0, s * kBob, 0)));
    }
    cc->busy = CharaCtrl::Busy::kIdle;
    // A motion that has run out is followed by the next stride, so she keeps moving between
    // waypoints.
    if (!cc->chara->IsPlaying()) WalkMotions::Stride(*cc->chara, true);
  }
}

// Makes a second model from the record's current costume and keeps the old one as cc->chara until
// the new one is ready. If the old model goes away meanwhile, the new one takes its place without
// copying a motion.
Routine HomeCharaCtrl::DressUp(Shared<CharaCtrl> cc) {
  const Ref<CharaModelHandle> cmh = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  // The old model may itself still be loading; the wait also ends when it is gone.
  co_await Until([cc] { return !cc->chara || cc->chara->IsFinishInitialize(); });
  if (cc->chara) {
    cmh->GetNode().SetLocalPosition(cc->chara->GetNode().LocalPosition());
    cmh->GetNode().SetLocalRotation(cc->chara->GetNode().LocalRotation());
  }
  cmh->SetAlpha(1);
  co_await Until([cmh] { return !cmh || cmh->IsFinishInitialize(); });
  // The new model can go away while it loads; the record then keeps what it had.
  if (!cmh) co_return;
  if (cc->chara) {
    // The motion is read from the old model, so this must come before its node is destroyed. The
    // new model takes over the same motion and its looping.
    cmh->PlayAnimation(cc->chara->GetCurrentAnimation(), cc->chara->IsLoopAnimation(), 1, 0, 0);
    cc->chara->GetNode().Destroy();
  }
  cc->chara = cmh;
}
