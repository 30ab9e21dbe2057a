// FaceControls: what the owner of a character sets to direct its face and its gaze.
#pragma once

#include "engine/base/enums.h"
#include "engine/scene/node.h"

struct FaceControls {
  // What moves the eyes while they have no target: the angles below, the motion, or a production.
  MEMBER_ENUM(EyeMotType, DISABLE, ENABLE_CHARA, ENABLE_AUTH);

  // Whether the motion moves brows, eyes and mouth. It chooses the weapons in any case.
  bool enabledFaceMotion = false;
  EyeMotType eyeMotionType = EyeMotType::DISABLE;
  Ref<Node> headFollowObj;
  Ref<Node> eyeFollowObj;
  Ref<Node> mouthFollowObj;
  // Local angles, for when there is no target.
  Vec3 eyeAngleL;
  Vec3 eyeAngleR;
  float mouthAngle = 0;
};
