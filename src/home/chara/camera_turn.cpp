/*
 * Turns a character to the camera by sharing the yaw difference between a turn motion and a
 * gradual change of the node's yaw. The constructor measures the difference and starts the motion,
 * and Step, called each frame until it returns false, spreads the remainder over the motion's
 * time. Within 50 degrees no motion plays, and yd is left whole for the caller.
 */
#include "home/chara/camera_turn.h"

#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"

namespace {

constexpr float kFull = 150;
constexpr float kHalf = 50;

}  // namespace

CameraTurn::Turn CameraTurn::TurnFor(float yd, bool flying) {
  using enum CharaMotionDefine::ActKey;
  if (yd < -kFull) return {flying ? H_HOM_FLY_LEFT_FULL_TURN : H_HOM_LEFT_FULL_TURN, true, -180};
  if (yd < -kHalf) return {flying ? H_HOM_FLY_LEFT_HALF_TURN : H_HOM_LEFT_HALF_TURN, true, 90};
  if (yd <= kHalf) return {};
  if (yd <= kFull) return {flying ? H_HOM_FLY_RIGHT_HALF_TURN : H_HOM_RIGHT_HALF_TURN, true, -90};
  return {flying ? H_HOM_FLY_RIGHT_FULL_TURN : H_HOM_RIGHT_FULL_TURN, true, -180};
}

CameraTurn::CameraTurn(CharaModelHandle& model, Node& camera, bool flying) {
  Node& node = model.GetNode();
  yb = CharaYaw::Of(node);
  yd = CharaYaw::Delta(yb, CharaYaw::Facing(node.Position(), camera.Position()));
  turn = TurnFor(yd, flying);
  done_ = !turn.has;
  if (done_) return;
  CharaMotions::Play(model, turn.motion);
  CharaMotions::Follow(model, camera);
  // A difference of 70 picks a half turn with yo -90, so yd becomes -20.
  yd = CharaYaw::Wrap(yd + turn.yo);
}

bool CameraTurn::Step(CharaModelHandle& model) {
  if (done_) return false;
  const float t = CharaMotions::TimeOf(model, turn.motion);
  // The request starts in the model's next update, so the motion may not show yet.
  if (!model.IsCurrentAnimation(turn.motion) || (model.IsPlaying() && t < 1)) {
    CharaYaw::Set(model.GetNode(), yb + yd * t);
    return true;
  }
  // Adds the motion's own turn to the yaw: from yb 10, yd -20 and yo -90 it gives 80, the first 10
  // plus the full 70.
  yb = yb + yd - turn.yo;
  yd = 0;
  done_ = true;
  return false;
}
