/*
 * Turns face values into visible weapons and moves weapon joints to suit the model. Bind must come
 * first, after the body's nodes are known, since it fills the lists that Choose and ShiftOrbs
 * walk. Choose also stores the holder that PlaceSubWeapon uses later.
 */
#include "render/chara/chara_weapons.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace {

struct WeaponOffsetParam {
  std::string weaponSuffix;
  std::string offsetRootNode;
  Vec3 offsetPos;
  Vec3 offsetEuler;
};

const WeaponOffsetParam WeaponOffsetList[] = {{"a_orb", "j_weapon_a", {0.00861F, -0.155F, 0.01122F}, {55, 7.5F, 0}},
                                              {"b_orb", "j_weapon_b", {0.00861F, 0.155F, 0.01122F}, {-55, 7.5F, 0}}};

// Rounds a driven value to the nearest whole number, so 1.7 gives 2. One that is not driven counts
// as 0.
int WholeValue(const FaceValues::Values& values, BlendShapeIndex index) {
  const float value = values.at(ToInt(index));
  return FaceValues::IsDriven(value) ? TruncateToInt(value + 0.5F) : 0;
}

}  // namespace

void CharaWeapons::Bind() {
  // A letter without a model still adds an empty entry, which keeps index 0 for a, 1 for b and so
  // on. Bind only appends, so a second call would double both lists.
  for (const char letter : std::string_view("abcdefgh")) {
    weaponList_.push_back(FindNodeBeginning(rig_.childAll, std::string("md_weapon_") + letter));
  }
  for (const WeaponOffsetParam& offset : WeaponOffsetList) {
    const bool hasOrb = std::ranges::any_of(rig_.childAll, [&](const Ref<Node>& node) {
      return node->Name().starts_with("md_weapon") && node->Name().ends_with(offset.weaponSuffix);
    });
    const Ref<Node> joint = FindNodeBeginning(rig_.childAll, offset.offsetRootNode);
    if (!hasOrb || !joint) continue;
    Node& shifted = Node::Create(offset.offsetRootNode + "_sp", joint);
    shifted.SetLocalPosition(offset.offsetPos);
    shifted.SetLocalEuler(offset.offsetEuler);
    weaponCmnOff_.emplace_back(joint, shifted);
  }
}

// Values count from 1: a weapon_a of 3 gives index 2, the model of letter c, while 0 gives -1 and
// matches none. The flag weaponActive hides the lettered weapons only, not the sub weapon.
void CharaWeapons::Choose(const FaceValues::Values& values, bool weaponActive) {
  const int weaponDispA = WholeValue(values, BlendShapeIndex::weapon_a) - 1;
  const int weaponDispB = WholeValue(values, BlendShapeIndex::weapon_b) - 1;
  weaponDispSub_ = WholeValue(values, BlendShapeIndex::sub_weapon);
  for (int index = 0; index < Count(weaponList_); ++index) {
    if (weaponList_[index])
      weaponList_[index]->SetActive(weaponActive && (index == weaponDispA || index == weaponDispB));
  }
}

void CharaWeapons::ShiftOrbs(PoseEdits& edits) const {
  for (const auto& [joint, shifted] : weaponCmnOff_) {
    // The target is a child of the joint and moves along with it, so its place and rotation are
    // read before the joint takes them. Running this twice on one pose would shift the joint
    // twice.
    const Quat rotation = shifted->Rotation();
    edits.Edit(*joint).SetPosition(shifted->Position());
    joint->SetRotation(rotation);
  }
}

void CharaWeapons::PlaceSubWeapon() const {
  if (!rig_.mdlSubweapon) return;
  const std::array holders = {rig_.bonSubweapon, rig_.bonWeaponA, rig_.bonWeaponB};
  // A number outside 0 to 2 and a bone that the model lacks both end as an empty holder, which
  // hides the sub weapon.
  const Ref<Node> holder = HasIndex(holders, weaponDispSub_) ? holders.at(weaponDispSub_) : nullptr;
  rig_.mdlSubweapon->SetActive(static_cast<bool>(holder));
  if (!holder) return;
  rig_.mdlSubweapon->SetPosition(holder->Position());
  rig_.mdlSubweapon->SetRotation(holder->Rotation());
  rig_.mdlSubweapon->SetLocalScale(holder->LocalScale());
}
