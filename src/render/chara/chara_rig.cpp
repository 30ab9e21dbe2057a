/*
 * Builds a character from a body model and up to five variants each of ears and tail, and finds
 * its named bones. The order matters: BuildBody fills childAll, AttachOptions looks up the joints
 * there, and FindBones searches the body and then the attached variants. After that an ear or a
 * tail moves by its animator while Choose has found it a motion, and by the springs otherwise.
 */
#include "render/chara/chara_rig.h"

#include "assets/asset_manager.h"
#include "engine/base/collections.h"
#include "render/chara/chara_assets.h"
#include "render/chara/chara_model_names.h"

namespace {

constexpr std::string_view kSharedClipPrefix = "1000";

constexpr std::pair<std::string_view, Ref<Node> CharaRig::*> kBones[] = {
    {"root", &CharaRig::root},
    {"pelvis", &CharaRig::pelvis},
    {"j_upperbody", &CharaRig::upperBody},
    {"j_lowerbody", &CharaRig::lowerBody},
    {"j_thigh_l", &CharaRig::thighL},
    {"j_thigh_r", &CharaRig::thighR},
    {"j_head", &CharaRig::headCtrl},
    {"j_mouth", &CharaRig::mouthCtrl},
    {"md_eye_l", &CharaRig::eyeBallL},
    {"md_eye_r", &CharaRig::eyeBallR},
    {"j_eye_l", &CharaRig::eyeCtrlL},
    {"j_eye_r", &CharaRig::eyeCtrlR},
    {"md_subweapon", &CharaRig::mdlSubweapon},
    {"subweapon", &CharaRig::bonSubweapon},
    {"j_weapon_a", &CharaRig::bonWeaponA},
    {"j_weapon_b", &CharaRig::bonWeaponB},
};

// The index of a path is the number of its variant, so an empty path or a failed load leaves its
// slot false instead of shifting the later ones. Paths beyond the fifth are dropped.
void Attach(OptionParts& option, const std::vector<std::string>& paths, const Ref<Node>& bone) {
  for (int slot = 0; slot < std::min(Count(paths), OptionParts::kSlots); ++slot) {
    const Ref<Node> model = paths[slot].empty() ? nullptr : CharaAssets::Instantiate(paths[slot], bone);
    if (!model) continue;
    option.slots[slot] = PartsData(*model, false);
    // Until Choose finds a motion, the disabled animator leaves the part to the springs.
    option.slots[slot].animation->SetEnabled(false);
  }
  if (option.slots[0]) option.nodes = option.slots[0].rootObj->Subtree();
  option.Show(0);
}

}  // namespace

PartsData::PartsData(Node& model, bool body)
    : rootObj(model),
      animation(CharaModelReferencer::AnimatorOf(model)),
      referencer(model.GetOrAdd<CharaModelReferencer>()) {
  referencer->JoinReferenceParam();
  const auto assets = body ? AssetManager::Instance() : nullptr;
  if (const auto shared = assets ? assets->GetDefaultMotionReferencer() : nullptr) {
    CharaModelReferencer::JoinReferenceAnimParam(*animation, *shared);
  }
  // Runs after the shared motions have joined, or the list would lack them.
  ReloadAnimationKey();
}

// The list is a copy of the animator's states and must be rebuilt when they change. The name of
// the clip, not that of the motion, tells whether it is shared.
void PartsData::ReloadAnimationKey() {
  animationKeyList.clear();
  for (const auto& motion : animation->States()) {
    animationKeyList[motion->Name()] = motion->GetClip()->name.starts_with(kSharedClipPrefix);
  }
}

// A motion that the part lacks empties the state and disables the animator, so that
// ForEachReferencer counts an ear or a tail as sprung again.
bool PartsData::Choose(const std::string& motionName) {
  state = animation->FindState(motionName);
  animation->SetEnabled(static_cast<bool>(state));
  return IsAnimated();
}

void OptionParts::Show(int variant) {
  typ = variant;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slots[slot]) slots[slot].rootObj->SetActive(slot == variant);
  }
}

PartsData* OptionParts::Shown() { return HasIndex(slots, typ) && slots[typ] ? &slots[typ] : nullptr; }

Ref<Node> FindNode(const std::vector<Ref<Node>>& nodes, std::string_view name) {
  return FirstWhere(nodes, [name](const Ref<Node>& node) { return node && node->Name() == name; });
}

Ref<Node> FindNodeBeginning(const std::vector<Ref<Node>>& nodes, std::string_view prefix) {
  return FirstWhere(nodes, [prefix](const Ref<Node>& node) { return node && node->Name().starts_with(prefix); });
}

// The ears and tails were instantiated below the body's nodes, so only the body is destroyed here.
// The holder stays.
CharaRig::~CharaRig() {
  if (body) body.rootObj->Destroy();
}

void CharaRig::BuildBody(const std::string& modelName) {
  Ref<Node> model = CharaAssets::Instantiate(CharaModelNames::CHARA_MODEL_PATH + modelName, holder);
  if (!model) model = Node::Create(modelName, holder);
  body = PartsData(*model, true);
  model->SetActive(false);
  model->SetName(modelName);
  // Taken before the ears and tails are attached, so a search by name here cannot hit a node of
  // theirs.
  childAll = model->Subtree();
}

void CharaRig::AttachOptions(const std::vector<std::string>& earPaths, const std::vector<std::string>& tailPaths) {
  const Ref<CharaModelReferencer> data = body.referencer->Data();
  // The usual bone serves only when the model names none. A named bone that does not exist leads
  // to the body's root instead, even if the usual one is there.
  const auto boneOr = [&](std::string CharaModelReferencer::* field, std::string_view usual) {
    const Ref<Node> bone = FindNode(childAll, data && !(*data.*field).empty() ? *data.*field : usual);
    return bone ? bone : body.rootObj;
  };
  Attach(ear, earPaths, boneOr(&CharaModelReferencer::earNodeName, "j_head"));
  Attach(tail, tailPaths, boneOr(&CharaModelReferencer::tailNodeName, "j_lowerbody"));
}

// Where several nodes share a name, the last one wins, whereas FindNode gives the first.
void CharaRig::FindBones() {
  for (const Ref<Node>& node : childAll) {
    const auto* bone = FindWhere(kBones, [&](const auto& row) { return row.first == node->Name(); });
    if (bone) this->*bone->second = node;
  }
  // The body's own bone comes first, then that of the first ear variant, then that of the first
  // tail variant.
  if (!bonSubweapon) bonSubweapon = FindNode(ear.nodes, "subweapon");
  if (!bonSubweapon) bonSubweapon = FindNode(tail.nodes, "subweapon");
  if (!pelvis) pelvis = root;
}

// The springs see the character unturned, so that its turning does not fling them about.
void CharaRig::StepSprings() {
  // The rotation is saved as a local one but cleared in world space, which cancels the holder's
  // turn too. Restoring the local one brings both back.
  Node& model = *body.rootObj;
  const Quat rotation = model.LocalRotation();
  model.SetRotation(Quat());
  ForEachReferencer(true, [this](CharaModelReferencer& part) { part.LateUpdateOsage(thighL, thighR); });
  model.SetLocalRotation(rotation);
}

Vec3 CharaRig::BasePoint() const {
  const Vec3 hara = HaraPos();
  return {hara.x, holder->Position().y, hara.z};
}
