// PoseCrossFade: after the animation, blends the skeleton from the pose that it showed before a change of motion.
#pragma once

#include <vector>

#include "render/chara/chara_rig.h"
#include "render/chara/pose_edits.h"

class PoseCrossFade {
 public:
  void Bind(const CharaRig& rig);

  // A longer fade that is running goes on, and a negative time ends one.
  void Begin(float upperSeconds, float lowerSeconds);
  void Cancel() { crossFade_ = crossFadeL_ = 0; }
  // Forgets how the trunk was turned, for a character whose node has been turned instead.
  void FaceForward(const CharaRig& rig);
  // The node has been moved, so the next steps do not blend positions.
  void MarkJump(int steps = 1) { unblendedSteps_ = steps; }

  void Apply(PoseEdits& edits);

 private:
  // A bone, with what it last showed.
  template <class T>
  struct Shown {
    Ref<Node> bone;
    T value;
  };
  struct Grip {
    Ref<Node> weapon;
    Ref<Node> wrist;
    Vec3 wristBefore;
  };

  static void Blend(std::vector<Shown<Quat>>& bones, float share, PoseEdits& edits);
  void FindGrips();

  std::vector<Shown<Vec3>> crossRoot_;
  std::vector<Shown<Quat>> crossBone_;
  std::vector<Shown<Quat>> crossBoneL_;
  std::vector<Grip> crossWeapon_;
  std::vector<Ref<Node>> wrist_;
  // The seconds left for the upper and for the lower body.
  float crossFade_ = 0;
  float crossFadeL_ = 0;
  int unblendedSteps_ = 0;
};
