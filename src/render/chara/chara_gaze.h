// CharaGaze: turns a character's head, eyes and mouth toward their targets, within limits, and eases them back.
#pragma once

#include <algorithm>

#include "render/chara/chara_rig.h"
#include "render/chara/face_controls.h"
#include "render/chara/pose_edits.h"
#include "render/stage/named_nodes.h"

// The neck lies with its x pointing down and its z forward, and the rest lies straight in it. So a local x angle is a
// turn to the character's left, and a y angle a nod.
class CharaGaze {
 public:
  // The limit curve: nothing up to `start`, and `minus` or `plus` from `end` on.
  static float SetAngle(float ang, float start, float end, float minus, float plus);

  CharaGaze(CharaRig& rig, const FaceControls& controls) : rig_(rig), controls_(controls) {}

  void EaseHeadOver(float seconds) { headFollowFade_ = std::max(headFollowFade_, seconds); }
  void StopEasing() { headFollowFade_ = eyeFollowFade_ = mouthFollowFade_ = 0; }
  // Takes the eye bones of a production's figure, by the names that its suffix gives them.
  void SetEyeObj(const NamedNodes& bones, const std::string& flagSuffix);

  void Apply(PoseEdits& edits);

 private:
  struct Limits;

  static float TurnToward(Node& bone, Vec3 target, const Limits& limits);
  static void LookToward(Node& bone, Vec3 target, const Limits& limits);
  void MoveHead(Node& head);
  void MoveEye(Node& ball, const Ref<Node>& control, Vec3 fixedAngle, const Limits& limits, Vec2& old) const;
  void MoveMouth(Node& mouth);

  CharaRig& rig_;
  const FaceControls& controls_;
  Quat headRotationOld_;
  Vec2 eyeAngleOldL_;
  Vec2 eyeAngleOldR_;
  float mouthAngleOld_ = 0;
  // In seconds.
  float headFollowFade_ = 0;
  // In frames.
  float eyeFollowFade_ = 0;
  float mouthFollowFade_ = 0;
};
