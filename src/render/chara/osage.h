// Osage: a spring bone, which points at a tip that swings behind it. The first bone of a chain steps all of it.
#pragma once

#include "engine/scene/node.h"

// One step is one frame, whatever its length.
class Osage final : public Component {
 public:
  static constexpr std::string_view kBonePrefix = "j_osg";

  // Notes the rest pose and the neighbours in the chain, once.
  void Initialize();
  void OnCreate() override { Initialize(); }

  // Before the animation: back to rest, so that a motion which keys the bone can be told from one that does not.
  void UpdateOsage();
  // After it. The thighs lift an apron.
  void LateUpdateOsage(const Ref<Node>& thighL, const Ref<Node>& thighR);
  // Keeps the chain at rest for the next three steps.
  void Reset();
  // Puts the bone into its rest pose, after taking that over from `inSrc` when there is one.
  void ResetForce(const Ref<Osage>& inSrc = nullptr);

  Vec3 InitialLocalPos() const { return initialLocalPos_; }
  Quat LocalRotation() const { return localRotation_; }

  // Toward the tip, in the bone's space; at the end of a chain its length is that of the bone.
  Vec3 boneAxis{0, 0, -1};
  float stiffnessForce = 0.1F;
  // The part of the tip's speed that each step takes away.
  float dragForce = 0.01F;
  // In the world.
  Vec3 springForce{0, -0.001F, 0};
  FIELDS(boneAxis, stiffnessForce, dragForce, springForce);

 private:
  bool DrivesChain() const;
  void PlaceTip();
  void UpdateSpring(bool rst, const Ref<Node>& thighL, const Ref<Node>& thighR, bool mov);
  void Swing(bool rst);
  void LiftApron(const Node& thighL, const Node& thighR);

  Ref<Node> childBone_;
  Ref<Osage> childSpring_;
  Ref<Node> parentBone_;
  float springLength_ = 0;
  Quat localRotation_;
  Vec3 initialLocalPos_;
  // The tip, now and a step ago.
  Vec3 crntPos_;
  Vec3 prevPos_;
  // The bone at the last step. It starts far away, so that the first steps count as a jump.
  Vec3 oldPos_{0, -9999, 0};
  int reset_ = 0;
  float scale_ = 1;
  bool initialized_ = false;
  bool hasTip_ = false;
};
