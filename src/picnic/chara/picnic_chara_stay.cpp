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

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

bool Ended(const CharaModelHandle& model) { return !model.IsLoopAnimation() && !model.IsPlaying(); }

void PlayIfEnded(CharaModelHandle& model, ActKey key) {
  if (Ended(model)) CharaMotions::Play(model, key, true);
}

// Sitting down, unless she sits already.
void Sit(CharaModelHandle& model, CharaMotions::Fade fade) {
  if (!model.IsLoopAnimation() || !model.IsCurrentAnimation(PIC_SITTING_DOWN)) {
    CharaMotions::Play(model, PIC_SITTING_DOWN, true, fade);
  }
}

// Plays the cycle's next motion once, carrying on from the pose she is in.
void Cycle(CharaModelHandle& model, std::span<const ActKey> cycle) {
  if (const std::optional<ActKey> next = NextOf(cycle, model.GetCurrentAnimation(), Ended(model))) {
    CharaMotions::Play(model, *next, false, CharaMotions::kHold);
  }
}

bool IsRolling(ActKey key) { return key == PIC_SNOWROLING_ST || key == PIC_SNOWROLING_LP || key == PIC_SNOWROLING_EN; }

}  // namespace

void PicnicCharas::RollSnowBall(CharaModelHandle& model) {
  const ActKey m = model.GetCurrentAnimation();
  const float length = model.GetAnimationLength();
  if (IsRolling(m)) {
    Roll(snowBall_, m, length, CharaMotions::Dt());
  } else if (m == PIC_HARDING_LP) {
    snowBall_.siz = PatSize(model.GetAnimationTime() * length);
  } else {
    snowBall_.siz = m == PIC_HARDING_ST ? snowBallSizMax : snowBallSizMin;
  }
  const bool inCycle = std::ranges::find(snowBallCycle, m) != snowBallCycle.end();
  if (inCycle && Ended(model)) {
    if (m == PIC_SNOWROLING_ST) snowBallLpCnt = 0;
    // The rolling goes round several times before she stops to pat the snowball.
    if (m == PIC_SNOWROLING_LP && ++snowBallLpCnt < snowBallLpNum) {
      CharaMotions::Play(model, m, false, CharaMotions::kHold);
      return;
    }
  }
  Cycle(model, snowBallCycle);
}

Routine PicnicCharas::charaStay(Shared<CharaCtrl> cc) {
  cc->mov = Mov::kStay;
  if (cc->hdl) CharaMotions::Follow(*cc->hdl, nullptr);
  for (;;) {
    if (!cc->hdl) co_return;
    if (!StageReady()) {
      CharaMotions::Play(*cc->hdl, cc->fly ? H_HOM_FLY_WAIT0 : H_HOM_WAIT0, true, CharaMotions::kCut);
      co_await Until([this, cc] { return StageReady() || !cc->hdl; });
      if (!cc->hdl) co_return;
      cc->pos = ChkPos(cc->pos, cc->no);
      SetCharaStay(*cc);
    }
    CharaModelHandle& model = *cc->hdl;
    const int place = cc->pos.place;
    const bool busy = std::ranges::any_of(state_.charaList, [](const Shared<CharaCtrl>& r) {
      return r->IsPlaced() && r->hdl && (r->mov != Mov::kStay || CharaMotions::IsOneShot(*r->hdl));
    });
    switch (cc->pos.play) {
      case GameType::Hana: {
        if (busy || model.IsCurrentAnimation(PIC_HANAICHIMONME)) break;
        std::vector<float> dancing;
        for (const Shared<CharaCtrl>& r : state_.charaList) {
          if (r->hdl) dancing.push_back(CharaMotions::TimeOf(*r->hdl, PIC_HANAICHIMONME));
        }
        if (StartsDancing(place, dancing)) CharaMotions::Play(model, PIC_HANAICHIMONME, true);
        break;
      }
      case GameType::Sit:
        if (model.IsPlaying() && model.IsLoopAnimation()) Sit(model, CharaMotions::kUsual);
        break;
      case GameType::Kick:
        if (Ended(model) || (cc->fly && model.IsCurrentAnimation(H_HOM_WAIT0)))
          CharaMotions::Play(model, cc->fly ? H_HOM_FLY_WAIT0 : H_HOM_WAIT0, true);
        break;
      case GameType::Catch:
      case GameType::Badmint:
      case GameType::Hane:
        PlayIfEnded(model, StayMotion(cc->pos, cc->hand));
        break;
      case GameType::FireWork:
        if (model.IsPlaying() && model.IsLoopAnimation()) Sit(model, CharaMotions::kHold);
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
    if (ChgChara(cc)) co_return;
    const bool wanders = cc->pos.In(GameType::Walk) || cc->pos.In(GameType::Balon);
    const Pos n = ChkPos(wanders ? Pos{} : cc->pos, cc->no);
    if (n == cc->pos) {
      Node& node = model.GetNode();
      const Target t = TargetPos(cc->pos, node.Position());
      node.SetPosition(t.cp);
      if (glm::length(CharaYaw::Flat(t.tp - t.cp)) > 0) CharaYaw::Set(node, CharaYaw::Facing(t.cp, t.tp));
      co_await NextFrame();
      continue;
    }
    cc->pos = n;
    HandOver(*cc, charaIn(cc));
    co_return;
  }
}

}  // namespace picnic
