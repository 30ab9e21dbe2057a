// CharaRig: the nodes of one loaded character: its body, the variants of its ears and tail, and its named bones.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/animation/ex_animator.h"
#include "render/chara/chara_model_referencer.h"

// One model: the body, an ear or a tail. An empty slot is false.
struct PartsData {
  PartsData() = default;
  // A body also gets the shared motions that it lacks.
  PartsData(Node& model, bool body);

  explicit operator bool() const { return static_cast<bool>(rootObj); }
  void ReloadAnimationKey();
  // Enables the animator exactly when the part has the motion, and tells which.
  bool Choose(const std::string& motionName);
  bool IsAnimated() const { return animation && animation->IsEnabled(); }

  Ref<Node> rootObj;
  Ref<ExAnimator> animation;
  // Its motions; true for those of the shared set.
  std::unordered_map<std::string, bool> animationKeyList;
  Ref<CharaModelReferencer> referencer;
  // That of the chosen motion.
  Ref<anim::ClipState> state;
};

// The ears, or the tails.
struct OptionParts {
  static constexpr int kSlots = 5;

  // Hides every other. Any number without a model, such as -1, hides all.
  void Show(int variant);
  // Null when there is none.
  PartsData* Shown();

  std::array<PartsData, kSlots> slots;
  int typ = 0;
  // Every node of the first variant.
  std::vector<Ref<Node>> nodes;
};

// The first of that name, or the first whose name begins so.
Ref<Node> FindNode(const std::vector<Ref<Node>>& nodes, std::string_view name);
Ref<Node> FindNodeBeginning(const std::vector<Ref<Node>>& nodes, std::string_view prefix);

// Any bone may be missing.
struct CharaRig {
  CharaRig() = default;
  CharaRig(const CharaRig&) = delete;
  CharaRig& operator=(const CharaRig&) = delete;
  ~CharaRig();

  // The body starts hidden. When its template is missing, an empty node stands in, so that nobody waits for ever.
  void BuildBody(const std::string& modelName);
  // By variant, with an empty path for none.
  void AttachOptions(const std::vector<std::string>& earPaths, const std::vector<std::string>& tailPaths);
  void FindBones();

  // Calls `visit` for the referencer of each model: with `sprungOnly`, the body's and those that no motion moves.
  template <class Visit>
  void ForEachReferencer(bool sprungOnly, Visit visit) {
    visit(*body.referencer);
    for (const OptionParts* option : {&ear, &tail}) {
      for (const PartsData& part : option->slots) {
        if (part && !(sprungOnly && part.IsAnimated())) visit(*part.referencer);
      }
    }
  }
  void StepSprings();

  Vec3 HaraPos() const { return (pelvis ? pelvis : holder)->Position(); }
  // Below the pelvis, at the holder's height.
  Vec3 BasePoint() const;

  // The handle's node, from the start of the load.
  Ref<Node> holder;
  bool isFinishInit = false;
  PartsData body;
  OptionParts ear;
  OptionParts tail;
  // Every node of the body, without ears and tails.
  std::vector<Ref<Node>> childAll;
  Ref<Node> root, pelvis, upperBody, lowerBody, thighL, thighR;
  Ref<Node> headCtrl, mouthCtrl, eyeBallL, eyeBallR, eyeCtrlL, eyeCtrlR;
  Ref<Node> mdlSubweapon, bonSubweapon, bonWeaponA, bonWeaponB;
};
