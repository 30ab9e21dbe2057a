/*
 * Simulates a chain of spring bones, stepped from its first bone. UpdateOsage puts that bone at
 * rest before the animation, and LateUpdateOsage compares afterwards: a bone still at rest swings
 * freely, a changed one is followed. UpdateSpring then walks down the chain, parent before child,
 * because turning a bone moves those below it.
 */
#include "render/chara/osage.h"

#include <algorithm>

#include "core/time/time_manager.h"
#include "engine/base/collections.h"

REGISTER_COMPONENT(Osage);

namespace {

// A bone that moves further in one step has been put elsewhere.
constexpr float kJumpDistance = 0.1F;
constexpr int kRestStepsAfterJump = 2;
constexpr int kRestStepsAfterReset = 3;
constexpr float kSameRotationDot = 0.999999F;
constexpr float kStraightThigh = 90;

}  // namespace

void Osage::Initialize() {
  if (std::exchange(initialized_, true)) return;
  Node& bone = GetNode();
  localRotation_ = bone.LocalRotation();
  initialLocalPos_ = bone.LocalPosition();
  for (const Node* node = &bone; node; node = node->RawParent()) scale_ *= node->LocalScale().x;
  childBone_ = FirstWhere(bone.Children(), [](const Ref<Node>& node) { return node->Name().starts_with(kBonePrefix); });
  // A parent with a spring of its own makes this a later link, which DrivesChain keeps from
  // stepping itself.
  if (bone.Parent() && bone.Parent()->Peek<Osage>()) parentBone_ = bone.Parent();
}

bool Osage::DrivesChain() const { return initialized_ && !parentBone_ && !TimeManager::Pause(); }

void Osage::UpdateOsage() {
  if (DrivesChain()) GetNode().SetLocalRotation(localRotation_);
}

void Osage::LateUpdateOsage(const Ref<Node>& thighL, const Ref<Node>& thighR) {
  if (!DrivesChain()) return;
  const Node& bone = GetNode();
  if (glm::distance(oldPos_, bone.Position()) > kJumpDistance * std::abs(scale_)) {
    // Takes the larger count, so a jump never shortens a longer rest that Reset has asked for.
    reset_ = std::max(reset_, kRestStepsAfterJump);
  }
  const bool isFree = glm::dot(bone.LocalRotation(), localRotation_) > kSameRotationDot;
  UpdateSpring(reset_ > 0, thighL, thighR, isFree);
  if (reset_ > 0) --reset_;
}

void Osage::Reset() { reset_ = kRestStepsAfterReset; }

void Osage::ResetForce(const Ref<Osage>& inSrc) {
  // Has to come first: a later Initialize would note the pose written below as the rest pose.
  Initialize();
  if (inSrc) {
    inSrc->Initialize();
    initialLocalPos_ = inSrc->initialLocalPos_;
    localRotation_ = inSrc->localRotation_;
  }
  GetNode().SetLocalPosition(initialLocalPos_);
  GetNode().SetLocalRotation(localRotation_);
}

// At the first step, since the parameters and the next spring of the chain come after the creation.
void Osage::PlaceTip() {
  const Node& bone = GetNode();
  crntPos_ = prevPos_ = childBone_ ? childBone_->Position() : bone.TransformPoint(boneAxis);
  springLength_ = childBone_ ? glm::distance(bone.Position(), crntPos_) : glm::length(boneAxis) * scale_;
  if (childBone_) childSpring_ = childBone_->Get<Osage>();
  hasTip_ = true;
}

void Osage::UpdateSpring(bool rst, const Ref<Node>& thighL, const Ref<Node>& thighR, bool mov) {
  if (!hasTip_) PlaceTip();
  const Node& bone = GetNode();
  oldPos_ = bone.Position();
  if (mov) {
    Swing(rst);
    if (thighL && thighR && bone.Name() == "j_osg_apron_a") LiftApron(*thighL, *thighR);
  } else {
    // The tip follows the animated bone and keeps its last position, so the spring starts with
    // that speed when the motion lets go.
    prevPos_ = crntPos_;
    crntPos_ = oldPos_ + Normalized(bone.Rotation() * boneAxis) * springLength_;
  }
  // Without thighs, so only the first bone of a chain can be lifted as an apron. The other links
  // also take over its choice between swinging and following.
  if (childSpring_) childSpring_->UpdateSpring(rst, nullptr, nullptr, mov);
}

void Osage::Swing(bool rst) {
  Node& bone = GetNode();
  bone.SetLocalRotation(localRotation_);
  const Quat rest = bone.Rotation();
  const Vec3 axis = rest * boneAxis;
  // With both positions equal the tip has no speed left; the forces still act on it in this step.
  if (rst) crntPos_ = prevPos_ = oldPos_ + Normalized(axis) * springLength_;
  // The tip's speed is the difference of its last two positions. If it moved by 0.1 and the drag
  // is 0.01, it is carried on by 0.099 before the forces are added.
  const Vec3 next = crntPos_ + (crntPos_ - prevPos_) * (1 - dragForce) + (axis * stiffnessForce + springForce) * scale_;
  prevPos_ = crntPos_;
  // Pulls the tip back to the bone's length, since the free step may have stretched or shortened
  // it.
  crntPos_ = oldPos_ + Normalized(next - oldPos_) * springLength_;
  // Turns from the rest rotation, not from the last one shown, so errors do not add up over the
  // steps.
  bone.SetRotation(FromToRotation(axis, crntPos_ - oldPos_) * rest);
}

// A thigh counts as raised by what its z angle lacks to 90. With 60 on the left and 90 on the
// right, the limit for x is 15 below the rest angle and the lean is -15. An x that is already 5
// under the limit shrinks that lean to -10.
void Osage::LiftApron(const Node& thighL, const Node& thighR) {
  const float left = std::max(kStraightThigh - thighL.Euler().z, 0.0F);
  const float right = std::max(kStraightThigh - thighR.Euler().z, 0.0F);
  const float limit = ToEuler(localRotation_).x - (left + right) / 2;
  const Vec3 angles = GetNode().Euler();
  const float x = std::min(angles.x, limit);
  const float below = limit - x;
  const float lean = (right - left) / 2;
  GetNode().SetEuler({x, angles.y - angles.z, lean < 0 ? lean + below : lean - below});
}
