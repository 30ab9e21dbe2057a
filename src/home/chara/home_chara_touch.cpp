// A room character touched by the player turns to the camera and greets her, and answers further taps until the
// friends menu lets her go.
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/camera_turn.h"
#include "home/chara/home_chara_ctrl.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/walk_motions.h"

using namespace CharaMotions;

namespace {

// Holds the loop after a tap. touchId isn't read during the pause, so a tap made then waits until
// it ends.
constexpr float kTapPause = 0.2F;

// Gives the motion that undoes a turn on the way back. Every turn not listed, the right full turn
// included, is answered with the left full turn.
ActKey Opposite(ActKey turn) {
  using enum CharaMotionDefine::ActKey;
  switch (turn) {
    case H_HOM_LEFT_HALF_TURN:
      return H_HOM_RIGHT_HALF_TURN;
    case H_HOM_RIGHT_HALF_TURN:
      return H_HOM_LEFT_HALF_TURN;
    case H_HOM_LEFT_FULL_TURN:
      return H_HOM_RIGHT_FULL_TURN;
    default:
      return H_HOM_LEFT_FULL_TURN;
  }
}

}  // namespace

// Holds her in the contact for as long as contactId names her, then restores the walk motion if
// mov is set, or her earlier yaw if not.
Routine HomeCharaCtrl::CharaTouch(Shared<CharaCtrl> cc, bool mov) {
  // Read before TurnToCamera changes the yaw, as this is the direction she returns to.
  const float ybb = CharaYaw::Of(cc->chara->GetNode());
  const CameraTurn::Turn turn = co_await TurnToCamera(cc, ActKey::VOICE_CREDIT, false, false);
  int mot = 0;
  while (contactId == cc->id) {
    bool tapped = false;
    if (std::abs(touchId) == cc->id) {
      touchId = 0;
      tapped = true;
    }
    // The first pass only counts up, so the touch that opened the contact gets no second answer.
    // The next tap plays H_ACT_SEE_ST, and later ones draw from three answers.
    if (mot == 0) {
      mot = 1;
    } else if (tapped) {
      if (mot == 1) {
        Play(*cc->chara, ActKey::H_ACT_SEE_ST);
      } else {
        constexpr std::array kAnswers{ActKey::JOY, ActKey::POSITIVE, ActKey::VOICE_CREDIT};
        Play(*cc->chara, kAnswers.at(random_->Range(0, 3)));
      }
      ++mot;
      co_await Seconds(kTapPause);
    }
    if (!cc->chara->IsPlaying())
      Play(*cc->chara, cc->chara->IsCurrentAnimation(ActKey::H_ACT_SEE_ST) ? ActKey::H_ACT_SEE_LP : ActKey::H_HOM_WAIT0,
           true);
    co_await NextFrame();
  }
  float yb = CharaYaw::Of(cc->chara->GetNode());
  float yd = CharaYaw::Delta(yb, ybb);
  if (mov) {
    WalkMotions::Start(*cc->chara, false);
    Follow(*cc->chara, nullptr);
    co_return;
  }
  if (turn.has) {
    const ActKey back = Opposite(turn.motion);
    Play(*cc->chara, back);
    Follow(*cc->chara, nullptr);
    const float yo = -turn.yo;
    yd = CharaYaw::Wrap(yd + yo);
    co_await NextFrame();
    // The yaw follows the motion's own time, so half way through she has turned by half of yd. The
    // loop also ends if another motion replaces this one; the exact yaw is set afterwards in
    // either case.
    while (cc->chara->IsCurrentAnimation(back) && cc->chara->IsPlaying() && TimeOf(*cc->chara, back) < 1) {
      CharaYaw::Set(cc->chara->GetNode(), yb + yd * TimeOf(*cc->chara, back));
      co_await NextFrame();
    }
    Play(*cc->chara, ActKey::H_HOM_WAIT0, true, kUsual, true);
    CharaYaw::Set(cc->chara->GetNode(), ybb);
    co_return;
  }
  Play(*cc->chara, ActKey::H_HOM_WAIT0, true);
  Follow(*cc->chara, nullptr);
  // Time runs from 0 to 1 in 1 / kGreetSpeed seconds. The last step rarely lands on 1, hence the
  // exact yaw after the loop.
  for (float time = 0; time < 1; time += kGreetSpeed * Dt()) {
    CharaYaw::Set(cc->chara->GetNode(), yb + yd * time);
    co_await NextFrame();
  }
  CharaYaw::Set(cc->chara->GetNode(), ybb);
}

// Taps on a flyer are consumed and spaced out but start no new motion. She isn't turned back at
// the end; the flying motion simply resumes.
Routine HomeCharaCtrl::FlyCharaTouch(Shared<CharaCtrl> cc) {
  co_await TurnToCamera(cc, ActKey::H_HOM_FLY_WAIT0, true, true);
  int mot = 0;
  for (; contactId == cc->id; co_await NextFrame()) {
    if (std::abs(touchId) != cc->id) {
      mot = std::max(mot, 1);
      continue;
    }
    touchId = 0;
    // A touch still pending on the first pass belongs to the opening contact and costs no pause.
    if (mot++ > 0) co_await Seconds(kTapPause);
  }
  WalkMotions::Start(*cc->chara, true);
  Follow(*cc->chara, nullptr);
}

// Finishes any turning motion first, then blends the remaining yaw while the greeting plays. The
// turn is returned so that CharaTouch can play its opposite later.
Task<CameraTurn::Turn> HomeCharaCtrl::TurnToCamera(Shared<CharaCtrl> cc, ActKey greeting, bool loop, bool flying) {
  const Ref<Node> camera = fieldCamera->GetNode();
  CameraTurn turn(*cc->chara, *camera, flying);
  while (turn.Step(*cc->chara)) co_await NextFrame();
  Play(*cc->chara, greeting, loop, kUsual, turn.turn.has);
  CharaYaw::Set(cc->chara->GetNode(), turn.yb);
  Follow(*cc->chara, camera);
  for (float time = 0; time < 1; time += kGreetSpeed * Dt()) {
    CharaYaw::Set(cc->chara->GetNode(), turn.yb + turn.yd * time);
    co_await NextFrame();
  }
  CharaYaw::Set(cc->chara->GetNode(), turn.yb + turn.yd);
  co_return turn.turn;
}
