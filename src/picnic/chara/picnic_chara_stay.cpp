// The stay routine of a picnic friend at her spot (charaStay): the motion her play asks of her place, the check
// whether she must leave, and the walk to another spot when the play moves her.
#include <algorithm>

#include "engine/base/waits.h"
#include "picnic/chara/picnic_charas.h"
#include "picnic/chara/picnic_motions.h"
#include "picnic/chara/stay_rules.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/walk_motions.h"
#include "render/effects/effect_data.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

// Drives a friend from frame to frame while she stays at her spot. charaStay loops: it waits for
// the stage, lets the play choose a motion, aims her eyes and checks her place, then either holds
// her there or hands over to charaIn and ends. The hopping game decides for itself through
// StayKenpa; the other plays go through PlayStayMotion. The friends work together through state_,
// where the snowball, the train's step and the flying objects are shared. A motion counts as ended
// here when it does not loop and has stopped, so a loop does not end by itself.
bool Ended(const CharaModelHandle& model) { return !model.IsLoopAnimation() && !model.IsPlaying(); }

// Starts the key as a loop once a single motion has run out. A running loop is left alone, so
// calling this each frame does not restart it.
void PlayIfEnded(CharaModelHandle& model, ActKey key) {
  if (Ended(model)) PlayMotion(model, key, true);
}

// Sitting down, unless she sits already.
void Sit(CharaModelHandle& model, CharaMotions::Fade fade) {
  // A single, unlooped play of the sitting motion is also replaced, because it would stop and
  // leave her without a running loop.
  if (!model.IsLoopAnimation() || !model.IsCurrentAnimation(PIC_SITTING_DOWN)) {
    PlayMotion(model, PIC_SITTING_DOWN, true, fade);
  }
}

// Plays the cycle's next motion once, carrying on from the pose she is in.
void Cycle(CharaModelHandle& model, std::span<const ActKey> cycle) {
  // Without a next motion the current one goes on. The next one is played unlooped, since a loop
  // would not end and the cycle would stand still.
  if (const std::optional<ActKey> next = NextOf(cycle, model.GetCurrentAnimation(), Ended(model))) {
    PlayMotion(model, *next, false, CharaMotions::kHold);
  }
}

constexpr int kWatcherPlace = 1;
// Given to a friend who has finished hopping or watching; it is neither place 0 nor the watcher's,
// so StayKenpa would treat her as a waiter.
constexpr int kLastComerPlace = 9;
// The hopper stops her line of hops at this frame, however long its clip.
constexpr float kHopFrames = 260;
constexpr float kFramesPerSecond = 30;
// Eyes follow a flying object while it is above the ground.
constexpr float kFollowAbove = 0.01F;

bool IsRolling(ActKey key) { return key == PIC_SNOWROLING_ST || key == PIC_SNOWROLING_LP || key == PIC_SNOWROLING_EN; }

}  // namespace

// Sets the ball's size from the motion now showing, then moves the cycle on. While she pats, the
// size follows the clip's time in seconds, which is the played fraction times the length. Outside
// rolling and patting it is the largest size during PIC_HARDING_ST and the smallest otherwise.
void PicnicCharas::RollSnowBall(CharaModelHandle& model) {
  const ActKey m = model.GetCurrentAnimation();
  const float length = model.GetAnimationLength();
  if (IsRolling(m)) {
    Roll(state_.props.snowBall, m, length, CharaMotions::Dt());
  } else if (m == PIC_HARDING_LP) {
    state_.props.snowBall.snowBallSiz = PatSize(model.GetAnimationTime() * length);
  } else {
    state_.props.snowBall.snowBallSiz = m == PIC_HARDING_ST ? snowBallSizMax : snowBallSizMin;
  }
  const bool inCycle = std::ranges::find(snowBallCycle, m) != snowBallCycle.end();
  if (inCycle && Ended(model)) {
    // Cleared as the rolling begins, so a count left from the last round does not shorten this
    // one.
    if (m == PIC_SNOWROLING_ST) state_.props.snowBallLpCnt = 0;
    // The rolling goes round several times before she stops to pat the snowball.
    if (m == PIC_SNOWROLING_LP && ++state_.props.snowBallLpCnt < snowBallLpNum) {
      PlayMotion(model, m, false, CharaMotions::kHold);
      return;
    }
  }
  Cycle(model, snowBallCycle);
}

// Place 0 hops, place 1 watches, and others get kWait. The hopper goes through PIC_KENKENPA_LP,
// PIC_KENKENPA_ED and PIC_KENKENPA_JOY, one step per motion, and kDone is returned once the
// caller's own joy motion has ended.
PicnicCharas::Hop PicnicCharas::StayKenpa(CharaCtrl& cc) {
  CharaModelHandle& model = *cc.hdl;
  Node& node = model.GetNode();
  const Pos start{GameType::Kenpa, 0};
  const auto hopper = std::ranges::find_if(state_.charaList,
                                           [&start](const Shared<CharaCtrl>& r) { return r->hdl && r->pos == start; });
  const bool joyShown = model.IsCurrentAnimation(PIC_KENKENPA_JOY);
  const bool joyEnded = joyShown && Ended(model);
  if (cc.pos.place == kWatcherPlace) {
    // The watcher faces the hopper and cheers with her.
    if (!joyShown && hopper != state_.charaList.end()) {
      Face(node, CharaYaw::Flat((*hopper)->hdl->GetHaraPos()));
      if ((*hopper)->hdl->IsCurrentAnimation(PIC_KENKENPA_JOY)) PlayMotion(model, PIC_KENKENPA_JOY);
    }
    return joyEnded ? Hop::kDone : Hop::kStay;
  }
  if (cc.pos.place != 0) return Hop::kWait;
  if (model.IsCurrentAnimation(PIC_KENKENPA_LP) && model.IsPlaying()) {
    const std::string hops(EnumName(PIC_KENKENPA_LP));
    // Fraction times seconds times 30 gives the frame. In a clip of 10 seconds, 0.8 is frame 240
    // and she hops on; 0.9 is frame 270 and the line ends.
    if (model.GetAnimationTime(hops) * model.GetAnimationLength(hops) * kFramesPerSecond >= kHopFrames) {
      PlayMotion(model, PIC_KENKENPA_ED);
      ContinueFromPelvis(model, true);
    } else {
      // She hops along the line from her spot, her steps as long as the model's scale makes them.
      const Target t = TargetPos(cc.pos, node.Position());
      // Puts her back on the spot before the offset is added below; otherwise the offset would
      // pile up from frame to frame.
      node.SetPosition(t.cp);
      Face(node, t.tp);
      const Ref<Node> pelvis = model.GetNodeTransform("pelvis");
      const Ref<Node> root = model.GetNodeTransform("root");
      // The scale is a divisor below, so zero must be kept out.
      if (pelvis && root && root->LocalScale().z > 0) {
        const Vec3 d = CharaYaw::Flat(pelvis->Position() - root->Position());
        // The pelvis is already d away from the root, so only the rest is added. With d of 2 and a
        // scale of 0.8 the node moves by 2.5 - 2 = 0.5, and she comes 2.5 along the line.
        node.SetPosition(node.Position() + d / root->LocalScale().z - d);
      }
    }
  } else if (model.IsCurrentAnimation(PIC_KENKENPA_ED)) {
    if (Ended(model)) PlayMotion(model, PIC_KENKENPA_JOY);
  } else if (!joyShown) {
    PlayMotion(model, PIC_KENKENPA_LP);
  } else if (joyEnded) {
    return Hop::kDone;
  }
  return Hop::kStay;
}

// Runs for each member of the train, but the step and loop count in props belong to the leader.
// The others read them and drop what their own cue returns, so the count does not rise once per
// member.
void PicnicCharas::StayTrain(const Shared<CharaCtrl>& cc, TrainNotes& pending) {
  CharaModelHandle& model = *cc->hdl;
  PlayProps& props = state_.props;
  const bool leader = cc->pos.place == 0;
  // One friend who is still loading, walking or at another play holds up the whole train. Those
  // with bf below 1 are not waited for.
  const bool allReady = std::ranges::all_of(state_.charaList, [](const Shared<CharaCtrl>& r) {
    return r->bf < 1 || (r->hdl && r->ctrl && r->pos.In(GameType::Train) && !WalkMotions::IsMoveMotion(*r->hdl));
  });
  if (!allReady) {
    // The step goes back to idle, so the train starts anew when all are in place.
    if (leader) props.trainStep = TrainStep::kIdle;
    if (!model.IsCurrentAnimation(H_HOM_WAIT0)) PlayMotion(model, H_HOM_WAIT0, true, {0.3F, 0.15F});
    return;
  }
  const ActKey shown = model.GetCurrentAnimation();
  if (shown == PIC_TRAIN_WALK_LP_1) model.SetAnimationSpeed(props.trainSpd);
  const TrainCue cue = TrainNext(shown, Ended(model), leader, props.trainStep, props.trainLpCnt);
  if (leader) {
    props.trainStep = cue.step;
    props.trainLpCnt = cue.loops;
  }
  if (cue.play) PlayMotion(model, *cue.play, cue.loop, cue.fade);
  if (cue.notes != TrainNotes::kNone) pending = cue.notes;
  // The notes rise over the motion they came with: its clip is known once it shows.
  if (pending == TrainNotes::kNone) return;
  const float clip = model.GetAnimationLength();
  const bool timed = pending == TrainNotes::kWalk || pending == TrainNotes::kLoop;
  // Timed notes need the length of the new clip, which cannot be read in the frame that starts it.
  // They stay in pending, which charaStay keeps between frames, until the length is above 0.
  if (timed && (cue.play || clip <= 0)) return;
  for (float delay : TrainNoteDelays(pending, clip, *random_)) {
    props.trNote.push_back({.chr = cc, .tim = delay});
  }
  pending = TrainNotes::kNone;
}

// Target stays empty unless an object is in the air, and it is assigned either way. An object at
// height 0.5 is followed; at 0 her head and eyes are released.
void PicnicCharas::FollowFlying(CharaCtrl& cc) {
  const PlayProps& props = state_.props;
  const Shared<EffectData>* flying = nullptr;
  if (cc.pos.In(GameType::Kick)) flying = &props.ballEff;
  if (cc.pos.In(GameType::Catch)) flying = &props.catchEff;
  if (cc.pos.In(GameType::Badmint)) flying = &props.shutleEff;
  if (cc.pos.In(GameType::Hane)) flying = &props.haneEff;
  Ref<Node> target;
  if (flying && *flying && (*flying)->effectObject && (*flying)->effectObject->LocalPosition().y > kFollowAbove) {
    target = (*flying)->effectObject;
  }
  cc.hdl->headFollowObj = cc.hdl->eyeFollowObj = target;
}

// Turns a thrower towards the friend at catchEffNo, or at catchEffReq if the first is herself.
// Nothing happens if no other friend is found.
void PicnicCharas::TurnToPartner(CharaCtrl& cc) {
  CharaModelHandle& model = *cc.hdl;
  if (!model.IsCurrentAnimation(PIC_CATCHBALL_THROW) || !model.IsPlaying()) return;
  const PlayProps& props = state_.props;
  const auto at = [this](int key) {
    return std::ranges::find_if(state_.charaList,
                                [key](const Shared<CharaCtrl>& r) { return r->hdl && r->pos.Key() == key; });
  };
  auto partner = at(props.catchEffNo);
  if (partner != state_.charaList.end() && partner->Get() == &cc) partner = at(props.catchEffReq);
  if (partner == state_.charaList.end() || partner->Get() == &cc) return;
  Node& node = model.GetNode();
  const float yaw = CharaYaw::Of(node);
  // Blends from the yaw that Face has just set. With a yaw of 30, a partner at 90 and a weight of
  // 0.5 she faces 60. Without that reset in each frame the turn would add up.
  const float w = ThrowTurnWeight(model.GetMotionTime(true));
  CharaYaw::Set(
      node, yaw + w * CharaYaw::Delta(yaw, CharaYaw::Facing(node.Position(), (*partner)->hdl->GetNode().Position())));
}

// Holds cc by value, so the record outlives each wait. The model can go away during a wait, so hdl
// is tested again after resuming and the model reference is taken anew in each round.
Routine PicnicCharas::charaStay(Shared<CharaCtrl> cc) {
  cc->mov = Mov::kStay;
  if (cc->hdl) CharaMotions::Follow(*cc->hdl, nullptr);
  TrainNotes pendingNotes = TrainNotes::kNone;
  for (;;) {
    if (!cc->hdl) co_return;
    if (!StageReady()) {
      co_await WaitForStage(cc);
      if (!cc->hdl) co_return;
    }
    CharaModelHandle& model = *cc->hdl;
    if (cc->pos.play == GameType::Kenpa) {
      const Hop hop = StayKenpa(*cc);
      if (hop == Hop::kDone) {
        // The place must be set before the handover, since charaIn takes over with cc as it
        // stands. This routine then ends, so that two routines do not move her at once.
        cc->pos = {GameType::Kenpa, kLastComerPlace};
        HandOver(*cc, charaIn(cc));
        co_return;
      }
      if (hop == Hop::kStay) {
        if (ChgChara(cc)) co_return;
        co_await NextFrame();
        continue;
      }
      // A waiter goes back to the queue, or to the start once it is free.
      cc->pos = {};
    } else {
      PlayStayMotion(cc, pendingNotes);
    }
    FollowFlying(*cc);
    if (ChgChara(cc)) co_return;
    const bool wanders = cc->pos.In(GameType::Walk) || cc->pos.In(GameType::Balon);
    // Wanderers ask with an empty position, so their present spot is not offered as the one to
    // keep.
    const Pos n = ChkPos(wanders ? Pos{} : cc->pos, cc->no);
    if (n == cc->pos) {
      Node& node = model.GetNode();
      const Target t = TargetPos(cc->pos, node.Position());
      node.SetPosition(t.cp);
      Face(node, t.tp);
      TurnToPartner(*cc);
      co_await NextFrame();
      continue;
    }
    cc->pos = n;
    HandOver(*cc, charaIn(cc));
    co_return;
  }
}

Routine PicnicCharas::WaitForStage(Shared<CharaCtrl> cc) {
  PlayMotion(*cc->hdl, cc->fly ? H_HOM_FLY_WAIT0 : H_HOM_WAIT0, true, CharaMotions::kCut);
  // Also wakes when the model is gone; without that, a friend removed during the wait would hold
  // the routine until the stage is ready.
  co_await Until([this, cc] { return StageReady() || !cc->hdl; });
  if (!cc->hdl) co_return;
  // Checks the place again after the wait, before the stay motion is set for it.
  cc->pos = ChkPos(cc->pos, cc->no);
  SetCharaStay(*cc);
}

void PicnicCharas::PlayStayMotion(const Shared<CharaCtrl>& cc, TrainNotes& pendingNotes) {
  CharaModelHandle& model = *cc->hdl;
  const int place = cc->pos.place;
  switch (cc->pos.play) {
    case GameType::Hana: {
      // The dance waits until no placed friend is walking or in the middle of a single motion.
      const bool busy = std::ranges::any_of(state_.charaList, [](const Shared<CharaCtrl>& r) {
        return r->IsPlaced() && r->hdl && (r->mov != Mov::kStay || CharaMotions::IsOneShot(*r->hdl));
      });
      if (busy || model.IsCurrentAnimation(PIC_HANAICHIMONME)) break;
      std::vector<float> dancing;
      for (const Shared<CharaCtrl>& r : state_.charaList) {
        // Collects the dance time of every loaded friend, so StartsDancing can judge her start by
        // how far the others are.
        if (r->hdl) dancing.push_back(CharaMotions::TimeOf(*r->hdl, PIC_HANAICHIMONME));
      }
      if (StartsDancing(place, dancing)) PlayMotion(model, PIC_HANAICHIMONME, true);
      break;
    }
    case GameType::Sit:
      // Changes from a running loop to sitting; a single motion is not cut short.
      if (model.IsPlaying() && model.IsLoopAnimation()) Sit(model, CharaMotions::kUsual);
      break;
    case GameType::Kick:
      // A flying friend who still shows the ground wait is switched at once, because that loop
      // would not end by itself.
      if (Ended(model) || (cc->fly && model.IsCurrentAnimation(H_HOM_WAIT0)))
        PlayMotion(model, cc->fly ? H_HOM_FLY_WAIT0 : H_HOM_WAIT0, true);
      break;
    case GameType::Catch:
    case GameType::Badmint:
    case GameType::Hane:
      PlayIfEnded(model, StayMotion(cc->pos, cc->hand));
      break;
    case GameType::FireWork:
      if (model.IsPlaying() && model.IsLoopAnimation()) Sit(model, CharaMotions::kHold);
      break;
    case GameType::Train:
      StayTrain(cc, pendingNotes);
      break;
    case GameType::Snow:
      // Two build snowmen, two sit and watch, one rolls the snowball.
      if (place == 0 || place == 1) {
        Cycle(model, place == 0 ? std::span<const ActKey>(snowMan1) : std::span<const ActKey>(snowMan2));
      } else if (place == 2 || place == 3) {
        Sit(model, CharaMotions::kHold);
      } else {
        RollSnowBall(model);
      }
      break;
    default:
      PlayIfEnded(model, H_HOM_WAIT0);
      break;
  }
}

}  // namespace picnic
