// The walk routines of a picnic friend: in from the side or from spot to spot (charaIn), and out to the side once the
// energy is used up or her slot was confirmed without her (charaOut).
#include <algorithm>

#include "core/time/time_manager.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "picnic/chara/picnic_charas.h"
#include "picnic/chara/picnic_motions.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/walk_motions.h"

namespace picnic {

namespace {

using CharaMotions::Dt;

// A character in place turns this many degrees a second before she walks on to her next spot.
constexpr float kTurnRate = 180;
// Past the train's places the fireworks and the snow have fixed seats: she sits down where she stands.
constexpr int kSeatedPlays = static_cast<int>(GameType::FireWork) * Pos::kPlaces;
constexpr float kLeaveWait = 5;
// She looks at the camera as she comes this close to the side.
constexpr float kLookAtViewer = 5;
// The hop-scotch's waiters: she becomes the watcher in this stretch beside the hop line, when nobody crowds her.
constexpr float kWatchNear = 0.75F;
constexpr float kWatchFar = 1.25F;
constexpr float kWatchRoom = 0.35F;
constexpr float kHopLine = 5;
constexpr int kWatcher = 1;
constexpr int kFirstWaiter = 2;
constexpr int kLastWaiter = 8;
constexpr int kLastComer = 9;

float Distance(Vec3 a, Vec3 b) { return glm::length(CharaYaw::Flat(a - b)); }

bool Wanders(Pos pos) {
  if (pos.In(GameType::Walk) || pos.In(GameType::Balon)) return true;
  return pos.In(GameType::Kenpa) && pos.place >= kFirstWaiter && pos.place <= kLastWaiter;
}

// A balloon holder looks up at her balloon now and then, slowing to a stop as she does.
constexpr float kBalloonPace = 0.7F;
constexpr float kLookAfter = 8;
constexpr float kLookAgain = -8.75F;
constexpr float kLookSpeed = 0.8F;
constexpr float kFreshFrames = 5;
// A walker slows as she watches another's balloon, and stops when its holder plays with it near her.
constexpr float kWatchPace = 0.6F;
constexpr float kWatchPaceFar = 0.03F;
constexpr float kWatchStop = 3;
constexpr float kWatchStopNotInStride = 3.5F;

}  // namespace

Balon* PicnicCharas::HeldBalloon(const CharaCtrl& cc) const {
  for (Balon& b : state_.props.balon) {
    if (b.eff && b.no == cc.no) return &b;
  }
  return nullptr;
}

void PicnicCharas::StartWalk(CharaCtrl& cc) {
  CharaModelHandle& model = *cc.hdl;
  const ActKey replaced = model.GetCurrentAnimation();
  const bool balloon = HeldBalloon(cc) != nullptr;
  if (const std::optional<ActKey> start = StartMotion(replaced, balloon, cc.fly)) {
    PlayMotion(model, *start, balloon, CharaMotions::kSoft);
    if (MovedHer(replaced, false)) ContinueFromPelvis(model, false);
  }
  CharaMotions::Follow(model, nullptr);
}

PicnicCharas::Watch PicnicCharas::WatchBalloons(CharaCtrl& cc, bool inStride) {
  CharaModelHandle& model = *cc.hdl;
  std::vector<Vec3> tags;
  std::vector<const Balon*> balloons;
  for (const Balon& b : state_.props.balon) {
    if (!b.tag) continue;
    tags.push_back(b.tag->Position());
    balloons.push_back(&b);
  }
  const Node& node = model.GetNode();
  const std::optional<Watched> watched = WatchedBalloon(node.Position(), node.Forward(), tags);
  model.headFollowObj = model.eyeFollowObj = watched ? balloons[watched->index]->tag : nullptr;
  if (!watched) return {};
  const float o = watched->distance;
  const int holderNo = balloons[watched->index]->no;
  const auto holder = std::ranges::find_if(
      state_.charaList, [holderNo](const Shared<CharaCtrl>& r) { return r->no == holderNo && r->hdl; });
  const bool near = o < (inStride ? kWatchStop : kWatchStopNotInStride);
  if (!near || holder == state_.charaList.end() || !CharaMotions::IsOneShot(*(*holder)->hdl)) {
    return {kWatchPace + kWatchPaceFar * o, false};
  }
  // She stops to watch the holder play with it.
  if (model.IsCurrentAnimation(ActKey::H_HOM_WAIT0)) return {0, true};
  const ActKey stop = WalkMotions::Of(WalkMotions::Step::kStop, cc.fly);
  if (!model.IsCurrentAnimation(stop) && model.GetMotionTime(true) < kFreshFrames) {
    PlayMotion(model, stop, false, CharaMotions::kSoft);
  }
  return {kWatchPace + kWatchPaceFar * o, true};
}

Routine PicnicCharas::charaIn(Shared<CharaCtrl> cc) {
  StartWalk(*cc);
  cc->mov = Mov::kIn;
  for (;;) {
    if (!StageReady() || !cc->hdl) {
      HandOver(*cc, charaStay(cc));
      co_return;
    }
    if (ChgChara(cc)) co_return;
    SetCharaMove(*cc);
    cc->pos = ChkPos(cc->pos, cc->no);
    if (cc->pos.Key() >= kSeatedPlays) {
      SetCharaStay(*cc);
      HandOver(*cc, charaStay(cc));
      co_return;
    }
    CharaModelHandle& model = *cc->hdl;
    Node& node = model.GetNode();
    const Target t = TargetPos(cc->pos, node.Position());
    const float dist = Distance(node.Position(), t.cp);
    float d = Dt();
    Balon* held = cc->pos.In(GameType::Balon) ? HeldBalloon(*cc) : nullptr;
    if (held) d *= ParadeBalloon(model, *held, dist);
    if (dist > d) {
      WalkOn(cc, t.cp, dist, d, held != nullptr);
      co_await NextFrame();
      continue;
    }
    const bool lastComerDone = cc->pos == Pos{GameType::Kenpa, kLastComer} && !CharaMotions::IsOneShot(model);
    if (Wanders(cc->pos) || lastComerDone) {
      co_await TurnToNextSpot(cc);
      continue;
    }
    if (cc->pos == Pos{GameType::Kenpa, kLastComer}) {
      node.SetPosition(node.Position() + CharaYaw::Flat(node.Forward()) * d * model.GetAnimationTime());
      co_await NextFrame();
      continue;
    }
    co_await StopOnSpot(cc);
    HandOver(*cc, charaStay(cc));
    co_return;
  }
}

float PicnicCharas::ParadeBalloon(CharaModelHandle& model, Balon& held, float dist) {
  CharaMotions::Follow(model, nullptr);
  if (held.time > kLookAfter && dist > 1 && model.GetMotionTime(true) < kFreshFrames) {
    held.time = kLookAgain;
    model.PlayAnimation(ActKey::PIC_BALLOON_LOOK, false, kLookSpeed, 0, 0);
    model.enabledFaceMotion = true;
  }
  return kBalloonPace;
}

void PicnicCharas::WalkOn(const Shared<CharaCtrl>& cc, Vec3 target, float dist, float d, bool held) {
  CharaModelHandle& model = *cc->hdl;
  Node& node = model.GetNode();
  const bool inStride = WalkMotions::InStride(model);
  d *= model.IsCurrentAnimation(ActKey::PIC_BALLOON_LOOK) ? 0 : WalkMotions::SpeedShare(model);
  std::vector<Vec3> others;
  for (const Shared<CharaCtrl>& other : state_.charaList) {
    if (other == cc || other->bf < 1 || !other->hdl || !other->hdl->IsFinishInitialize()) continue;
    if (other->pos.In(GameType::Train)) continue;
    others.push_back(other->hdl->GetHaraPos());
  }
  const float share = AvoidShare(node.Position(), node.Forward(), others);
  d *= share;
  bool watching = false;
  if (cc->pos.In(GameType::Balon) && !held) {
    const Watch watch = WatchBalloons(*cc, inStride);
    watching = watch.stops;
    d *= watch.share;
  }
  if (!held && !watching && !inStride &&
      !model.IsCurrentAnimation(WalkMotions::Of(WalkMotions::Step::kStart, cc->fly))) {
    WalkMotions::Start(model, cc->fly, CharaMotions::kSoft);
    model.enabledFaceMotion = true;
  }
  WatchHopper(*cc, share);
  const Vec3 from = node.Position();
  node.SetPosition(from + (target - from) * std::clamp(d / dist, 0.0F, 1.0F));
  Face(node, target);
}

void PicnicCharas::WatchHopper(CharaCtrl& cc, float share) {
  // A hop-scotch waiter who comes beside the hopping line while the hopper hops stops there to watch.
  if (!cc.pos.In(GameType::Kenpa) || cc.pos.place < kFirstWaiter) return;
  const auto hopper = std::ranges::find_if(state_.charaList, [](const Shared<CharaCtrl>& r) {
    return r->hdl && r->pos == Pos{GameType::Kenpa, 0} && r->hdl->IsCurrentAnimation(ActKey::PIC_KENKENPA_LP);
  });
  if (hopper == state_.charaList.end()) return;
  const Ground g = MakeGround();
  const Vec3 line = Turn(g.yaw, {0, 0, kHopLine});
  const Vec3 at = CharaYaw::Flat(cc.hdl->GetNode().Position()) - g.anchor;
  float q = glm::dot(at, line);
  if (q >= 0) q = glm::length(at - line * q / glm::dot(line, line));
  if (share > kWatchRoom && q > kWatchNear && q < kWatchFar) cc.pos = {GameType::Kenpa, kWatcher};
}

Routine PicnicCharas::TurnToNextSpot(Shared<CharaCtrl> cc) {
  // On to another spot: she turns in place, stepping on, and walks again once she faces it.
  CharaModelHandle& model = *cc->hdl;
  Node& node = model.GetNode();
  CharaMotions::Follow(model, nullptr);
  cc->pos = ChkPos({}, cc->no);
  for (;;) {
    if (!cc->hdl) break;
    const float step = Dt();
    const Target t = TargetPos(cc->pos, node.Position());
    const float yaw = CharaYaw::Of(node);
    const float turn = CharaYaw::Delta(yaw, CharaYaw::Facing(node.Position(), t.cp));
    if (std::abs(turn) <= kTurnRate * step) break;
    if (model.IsPlaying() && model.IsLoopAnimation()) {
      CharaYaw::Set(node, yaw + std::clamp(turn, -kTurnRate * step, kTurnRate * step));
      node.SetPosition(node.Position() + CharaYaw::Flat(node.Forward()) * step);
    } else {
      SetCharaMove(*cc);
    }
    co_await NextFrame();
  }
}

Routine PicnicCharas::StopOnSpot(Shared<CharaCtrl> cc) {
  // Arrived: she stops, sliding onto her spot and turning to what she faces there along the stop motion.
  CharaModelHandle& model = *cc->hdl;
  Node& node = model.GetNode();
  WalkMotions::Stop(model, cc->fly, CharaMotions::kSoft);
  model.enabledFaceMotion = true;
  const Vec3 start = node.Position();
  const float startYaw = CharaYaw::Of(node);
  co_await NextFrame();
  while (cc->hdl && StageReady() && model.IsPlaying()) {
    const Target t = TargetPos(cc->pos, node.Position());
    const float time = std::clamp(model.GetAnimationTime(), 0.0F, 1.0F);
    node.SetPosition(start + (t.cp - start) * time);
    CharaYaw::Set(node, startYaw + CharaYaw::Delta(startYaw, CharaYaw::Facing(node.Position(), t.tp)) * time);
    co_await NextFrame();
  }
  if (cc->hdl && StageReady()) SetCharaStay(*cc);
}

Routine PicnicCharas::charaOut(Shared<CharaCtrl> cc) {
  // Her last flow: once it ends, her model goes.
  const auto end = [cc] {
    if (cc->hdl) CharaMotions::Follow(*cc->hdl, nullptr);
  };
  if (!cc->hdl) co_return end();
  // At a seat of the fireworks or the snow she stays while that play goes on; one whose slot took another friend
  // stands a little before she goes.
  const bool seated = cc->pos.Key() >= kSeatedPlays;
  if (seated || cc->bf != cc->hid) {
    for (float left = kLeaveWait; left > 0; left -= Dt()) {
      const bool holds = seated ? state_.gameType >= GameType::FireWork : cc->bf != cc->hid;
      if (!holds || !StageReady()) break;
      co_await NextFrame();
    }
    co_return end();
  }
  cc->mov = Mov::kOut;
  StartWalk(*cc);
  int camNo = state_.camNo;
  Vec3 exit = InOutPos(cc->pos);
  Node& node = cc->hdl->GetNode();
  node.SetPosition(CharaYaw::Flat(node.Position()));
  const auto viewLocal = [this, &node] {
    return state_.camera ? state_.camera->GetNode().InverseTransformPoint(node.Position()) : node.Position();
  };
  Vec3 local = viewLocal();
  while (cc->hdl && StageReady()) {
    if (cc->bf == cc->af) {
      if (cc->bf < 1) cc->pos = {};
      if (cc->bf == cc->hid && state_.energy > 0) {
        if (cc->pos.play == GameType::Invalid) cc->pos = ChkPos({}, cc->no);
        HandOver(*cc, charaIn(cc));
        co_return;
      }
    }
    if (state_.camNo != camNo) {
      node.SetPosition(CharaYaw::Flat(state_.camera->GetNode().TransformPoint(local)));
      camNo = state_.camNo;
    }
    if (const Vec3 now = InOutPos(cc->pos); Distance(now, exit) > 1) exit = now;
    const float dist = Distance(node.Position(), exit);
    Ref<Node> viewer;
    if (dist < kLookAtViewer && state_.camera) viewer = state_.camera->GetNode();
    CharaMotions::Follow(*cc->hdl, viewer);
    if (dist <= Dt()) break;
    // A holder looking up at her balloon stands until the look ends.
    if (!cc->hdl->IsCurrentAnimation(ActKey::PIC_BALLOON_LOOK)) {
      float step = Dt();
      if (CharaMotions::IsOneShot(*cc->hdl)) step *= WalkMotions::SpeedShare(*cc->hdl);
      const Vec3 from = node.Position();
      node.SetPosition(from + (exit - from) * std::clamp(step / dist, 0.0F, 1.0F));
      Face(node, exit);
    }
    SetCharaMove(*cc);
    local = viewLocal();
    co_await NextFrame();
  }
  end();
}

}  // namespace picnic
