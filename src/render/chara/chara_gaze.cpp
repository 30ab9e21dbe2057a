/*
 * Writes the rotations of head, eyeballs and mouth after the animators have posed the body. Apply
 * handles them in turn: each looks at its target if it has one, has the angle cut down by its
 * Limits, and is blended with the angle that it showed in the frame before. The same blending
 * brings it back once the target is gone. The head fades by seconds, the eyes and the mouth by
 * counted frames.
 */
#include "render/chara/chara_gaze.h"

#include "core/time/time_manager.h"
#include "engine/base/numbers.h"

// The angle of the target at which following starts and is full, and the turn (x) and nod (y) that it then gives.
struct CharaGaze::Limits {
  static const Limits kHead, kLeftEye, kRightEye, kMouth;

  float start;
  float end;
  Vec2 minus;
  Vec2 plus;
};

const CharaGaze::Limits CharaGaze::Limits::kHead{15, 45, {-30, -30}, {30, 30}};
// Positive x is the character's left, so each eye turns further outward than toward the nose, and
// the right eye mirrors the left.
const CharaGaze::Limits CharaGaze::Limits::kLeftEye{10, 50, {-16, -10}, {23.5F, 13}};
const CharaGaze::Limits CharaGaze::Limits::kRightEye{10, 50, {-23.5F, -10}, {16, 13}};
const CharaGaze::Limits CharaGaze::Limits::kMouth{20, 60, {-8.3F, 0}, {8.3F, 0}};

namespace {

constexpr float kHeadEaseSeconds = 0.2F;
constexpr float followSpeed = 6;

// Goes the shorter way round: from 350 to 10 with 5 frames left, it gives 354. As the count falls
// by one each frame, a resting goal is reached in equal steps.
float EasedAngle(float old, float wanted, float framesLeft) { return old + DeltaAngle(old, wanted) / framesLeft; }

}  // namespace

float CharaGaze::SetAngle(float ang, float start, float end, float minus, float plus) {
  // Brings the angle to between -180 and 180 first. For the head, 330 becomes -30, which is
  // halfway from 15 to 45, so the result is half of -30, or -15.
  const float angle = DeltaAngle(0, ang);
  return InverseLerp(start, end, std::abs(angle)) * (angle < 0 ? minus : plus);
}

void CharaGaze::SetEyeObj(const NamedNodes& bones, const std::string& flagSuffix) {
  rig_.eyeCtrlL = bones.Named("j_eye_l" + flagSuffix);
  rig_.eyeCtrlR = bones.Named("j_eye_r" + flagSuffix);
}

void CharaGaze::Apply(PoseEdits& edits) {
  // The head is changed through `edits`, so that the next Undo gives it back to the motion.
  if (rig_.headCtrl) MoveHead(edits.Edit(*rig_.headCtrl));
  if (controls_.eyeFollowObj) eyeFollowFade_ = followSpeed;
  if (rig_.eyeBallL) MoveEye(*rig_.eyeBallL, rig_.eyeCtrlL, controls_.eyeAngleL, Limits::kLeftEye, eyeAngleOldL_);
  if (rig_.eyeBallR) MoveEye(*rig_.eyeBallR, rig_.eyeCtrlR, controls_.eyeAngleR, Limits::kRightEye, eyeAngleOldR_);
  // Counted down once, after both eyes, so that they ease in step.
  eyeFollowFade_ = std::max(eyeFollowFade_ - 1, 0.0F);
  if (rig_.mouthCtrl) MoveMouth(*rig_.mouthCtrl);
}

float CharaGaze::TurnToward(Node& bone, Vec3 target, const Limits& limits) {
  bone.LookAt({target.x, bone.Position().y, target.z});
  return SetAngle(bone.LocalEuler().x, limits.start, limits.end, limits.minus.x, limits.plus.x);
}

void CharaGaze::LookToward(Node& bone, Vec3 target, const Limits& limits) {
  // Read before LookAt overwrites it, so that the bone keeps the tilt of its pose.
  const float tilt = bone.LocalEuler().z;
  const float turn = TurnToward(bone, target, limits);
  bone.SetLocalEuler({turn, 0, 0});
  // A point straight ahead of the limited turn but at the target's height. So the nod is measured
  // in the direction that the bone really faces, even when the target lies beyond the limit.
  const Vec3 ahead = bone.Position() + bone.Forward() * glm::distance(target, bone.Position());
  bone.LookAt({ahead.x, target.y, ahead.z});
  const float nod = SetAngle(bone.LocalEuler().y, limits.start, limits.end, limits.minus.y, limits.plus.y);
  bone.SetLocalEuler({turn, nod, tilt});
}

void CharaGaze::MoveHead(Node& head) {
  if (controls_.headFollowObj) {
    LookToward(head, controls_.headFollowObj->Position(), Limits::kHead);
    // Refilled while there is a target, so the easing still has its full time when the target is
    // dropped.
    headFollowFade_ = kHeadEaseSeconds;
  }
  const float share = RunDown(headFollowFade_, TimeManager::DeltaTime());
  // `share` is the weight of the rotation shown last frame.
  if (share > 0) head.SetLocalRotation(LerpRotation(head.LocalRotation(), headRotationOld_, share));
  headRotationOld_ = head.LocalRotation();
}

void CharaGaze::MoveEye(Node& ball, const Ref<Node>& control, Vec3 fixedAngle, const Limits& limits, Vec2& old) const {
  using EyeMotType = FaceControls::EyeMotType;
  if (controls_.eyeFollowObj) {
    LookToward(ball, controls_.eyeFollowObj->Position(), limits);
  } else if (controls_.eyeMotionType == EyeMotType::ENABLE_CHARA && controls_.enabledFaceMotion) {
    if (control) ball.SetRotation(control->Rotation());
  } else if (controls_.eyeMotionType == EyeMotType::ENABLE_AUTH) {
    // The local rotation, so that the way the other figure faces does not count.
    if (control) ball.SetLocalRotation(control->LocalRotation());
  } else {
    ball.SetLocalEuler(fixedAngle);
  }

  if (eyeFollowFade_ > 1) {
    const Vec3 wanted = ball.LocalEuler();
    ball.SetLocalEuler(
        {EasedAngle(old.x, wanted.x, eyeFollowFade_), EasedAngle(old.y, wanted.y, eyeFollowFade_), wanted.z});
  }
  old = ball.LocalEuler();
}

void CharaGaze::MoveMouth(Node& mouth) {
  float angle = controls_.mouthAngle;
  if (controls_.mouthFollowObj) {
    angle = TurnToward(mouth, controls_.mouthFollowObj->Position(), Limits::kMouth);
    mouthFollowFade_ = followSpeed;
  }
  // At 1 the easing is over and the count stays there, so the angle is taken as it is.
  if (mouthFollowFade_ > 1) angle = EasedAngle(mouthAngleOld_, angle, mouthFollowFade_--);
  mouthAngleOld_ = angle;
  mouth.SetLocalEuler({angle, 0, 0});
}
