// CharaModelReferencer: on the top node of a body, ear or tail, joins the character's motions, springs and proportions
// to that model.
#pragma once

#include <string>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "engine/animation/clip.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

class ExAnimator;
class Osage;

// The data are always read from the referencer of `refAnimationObj`. Without that node nothing is joined, and every
// operation does nothing. A set of shared motions is a template whose referencer has only `prefabAnimeList`.
class CharaModelReferencer final : public Component {
 public:
  // One motion. The ear and the tail each show one variant before a frame and another from then on.
  struct RefAnime {
    std::string name;
    Shared<anim::Clip> clip;
    std::string seName;
    int earBefore = 0;
    int earFrame = 0;
    int earAfter = 0;
    int tailBefore = 0;
    int tailFrame = 0;
    int tailAfter = 0;
    RECORD(name, clip, seName, earBefore, earFrame, earAfter, tailBefore, tailFrame, tailAfter);
  };
  // See Osage.
  struct OsageParam {
    std::string boneName;
    Vec3 boneAxis{0, 0, -1};
    float stiffnessForce = 0.1F;
    float dragForce = 0.01F;
    Vec3 springForce{0, -0.001F, 0};
    RECORD(boneName, boneAxis, stiffnessForce, dragForce, springForce);
  };
  struct ScaleParam {
    std::string boneName;
    Vec3 boneScale{1};
    RECORD(boneName, boneScale);
  };

  // That of the model's child "root", or else the model's own, which is added when it has none.
  static ExAnimator& AnimatorOf(Node& model);
  // Adds the motions of `assignData` that the target lacks.
  static void JoinReferenceAnimParam(ExAnimator& target, const CharaModelReferencer& assignData);

  void OnCreate() override { JoinReferenceParam(); }
  // Only the first call does anything.
  void JoinReferenceParam();
  // The referencer of `refAnimationObj`, or empty.
  Ref<CharaModelReferencer> Data() const;
  // In this referencer's own list; null for a name that it lacks.
  const RefAnime* FindAnime(std::string_view name) const;

  // Takes the character's proportions away.
  void setScaleOne();
  // With `reset` the root is where it was modelled, without the character's own height.
  void SetRootPos(bool reset);
  void UpdateOsage();
  void LateUpdateOsage(const Ref<Node>& thighL, const Ref<Node>& thighR);
  void ResetOsage();

  // In a template: "." or the path of a child.
  Ref<Node> refAnimationObj;
  // The model that this one is a variant of, whose voice it may borrow.
  std::string variantCopyPrefabName;
  bool ussVariantCopyPrefabVoice = false;

  // The data.
  CharaMotionDefine::MotionPersonalityType motionPersonalityType{};
  std::vector<RefAnime> prefabAnimeList;
  std::vector<OsageParam> osageParamList;
  // The height of the root, when there are bone scales.
  float rootPosY = 0;
  std::vector<ScaleParam> scaleParamList;
  Color eyeColor = Color::Clear();
  // Empty for "j_lowerbody" and "j_head".
  std::string tailNodeName;
  std::string earNodeName;

  FIELDS(refAnimationObj, variantCopyPrefabName, ussVariantCopyPrefabVoice, motionPersonalityType, prefabAnimeList,
         osageParamList, rootPosY, scaleParamList, eyeColor, tailNodeName, earNodeName);

 private:
  void MakeBoneList(Node& bone);
  void setOsage(Node& bone, const CharaModelReferencer& data);
  static void setScale(Node& bone, const CharaModelReferencer& data);

  bool isJoin_ = false;
  Ref<Node> root_;
  std::vector<Ref<Node>> boneList_;
  std::vector<Ref<Osage>> osageList_;
  Vec3 basePos_;
  Vec3 rootPos_;
};
