/*
 * Keeps the pose last shown for the root, the upper and the lower body, and mixes it into the
 * freshly animated pose while a fade runs. Bind gathers the bones, Begin sets the times, and Apply
 * blends after each animation. Apply notes the pose even without a fade, so one can begin at any
 * frame. Changes go through PoseEdits so that they can be undone.
 */
#include "render/chara/pose_cross_fade.h"

#include "core/time/time_manager.h"
#include "engine/base/collections.h"

namespace {

constexpr std::string_view kUnblended[] = {"j_head", "j_eye", "j_mouth", "j_osg", "j_ear", "j_tail"};
constexpr std::string_view kLowerBody[] = {"j_lowerbody", "j_thigh", "j_leg", "j_foot", "j_toe"};

bool BeginsWithAny(std::string_view name, std::span<const std::string_view> prefixes) {
  return std::ranges::any_of(prefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

// With 0.2 seconds running, asking for 0.5 gives 0.5, asking for 0.1 keeps 0.2, and asking for -1
// gives 0.
float Prolonged(float running, float asked) { return running < asked ? asked : asked < 0 ? 0 : running; }

}  // namespace

void PoseCrossFade::Bind(const CharaRig& rig) {
  if (!rig.root) return;
  crossRoot_.push_back({rig.root, rig.root->LocalPosition()});
  // A pelvis that is also the root must not be listed twice, or its position would be blended
  // twice in a step.
  if (rig.pelvis != rig.root) crossRoot_.push_back({rig.pelvis, rig.pelvis->LocalPosition()});
  crossBone_.push_back({rig.pelvis, rig.pelvis->LocalRotation()});
  for (const Ref<Node>& bone : rig.root->Subtree()) {
    const std::string& name = bone->Name();
    const bool isWeapon = name.starts_with("j_weapon");
    // Stands before the filters below, so an inactive bone of this name still serves as a wrist.
    if (name.starts_with("j_index_a")) wrist_.push_back(bone);
    if (!name.starts_with("j_") || !bone->IsActive() || BeginsWithAny(name, kUnblended)) continue;
    if (isWeapon && name.ends_with("_sp")) continue;
    (BeginsWithAny(name, kLowerBody) ? crossBoneL_ : crossBone_).push_back({bone, bone->LocalRotation()});
    // One that hangs from a joint is carried along already.
    if (isWeapon && !bone->Parent()->Name().starts_with("j_")) crossWeapon_.push_back({.weapon = bone});
  }
}

void PoseCrossFade::Begin(float upperSeconds, float lowerSeconds) {
  crossFade_ = Prolonged(crossFade_, upperSeconds);
  crossFadeL_ = Prolonged(crossFadeL_, lowerSeconds);
}

void PoseCrossFade::FaceForward(const CharaRig& rig) {
  for (auto* bones : {&crossBone_, &crossBoneL_}) {
    for (auto& [bone, rotation] : *bones) {
      if (bone != rig.pelvis && bone != rig.upperBody && bone != rig.lowerBody) continue;
      // Clears the turn about y in the remembered rotation: angles of 10, 90 and 5 become 10, 0
      // and 5.
      rotation = FromEuler(ToEuler(rotation) * Vec3(1, 0, 1));
    }
  }
}

void PoseCrossFade::Apply(PoseEdits& edits) {
  const float lower = RunDown(crossFadeL_, TimeManager::DeltaTime());
  const float upper = RunDown(crossFade_, TimeManager::DeltaTime());
  const bool carriesWeapons = (lower > 0 || upper > 0) && !wrist_.empty();
  // Must run before any bone is blended, as it notes where the wrists stand in the animated pose.
  if (carriesWeapons) FindGrips();

  const bool blendsPositions = unblendedSteps_ == 0 && lower > 0;
  if (unblendedSteps_ > 0) --unblendedSteps_;
  for (auto& [bone, position] : crossRoot_) {
    if (blendsPositions) edits.Edit(*bone).SetLocalPosition(Lerp(bone->LocalPosition(), position, lower));
    // Notes the blended position, so each step mixes with the last result. With 0.5 seconds left
    // and frames of 0.1, the shares are 0.8 and then 0.75, which leaves 0.6 of the old pose after
    // two steps: a linear fade.
    position = bone->LocalPosition();
  }
  Blend(crossBoneL_, lower, edits);
  Blend(crossBone_, upper, edits);

  if (!carriesWeapons) return;
  for (const Grip& grip : crossWeapon_) {
    // Moves the weapon by as much as the blend has moved its wrist, which keeps it in the hand.
    edits.Edit(*grip.weapon).SetPosition(grip.weapon->Position() + grip.wrist->Position() - grip.wristBefore);
  }
}

void PoseCrossFade::Blend(std::vector<Shown<Quat>>& bones, float share, PoseEdits& edits) {
  for (auto& [bone, rotation] : bones) {
    if (share > 0) edits.Edit(*bone).SetLocalRotation(LerpRotation(bone->LocalRotation(), rotation, share));
    rotation = bone->LocalRotation();
  }
}

void PoseCrossFade::FindGrips() {
  for (Grip& grip : crossWeapon_) {
    const auto distance = [&](const Ref<Node>& hand) {
      return glm::distance(hand->Position(), grip.weapon->Position());
    };
    // The nearest wrist is chosen anew in each blended step, so a weapon that changes hands is
    // carried by the right one.
    grip.wrist = std::ranges::min(wrist_, {}, distance);
    grip.wristBefore = grip.wrist->Position();
  }
}
