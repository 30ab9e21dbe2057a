/*
 * Reads face values that a motion writes as the scales of flag nodes, three to a node. SetFlagList
 * finds or creates the nodes, and Current lays their driven values over params.
 */
#include "render/chara/face_values.h"

#include "engine/base/collections.h"
#include "render/stage/named_nodes.h"

namespace {

using enum BlendShapeIndex;

struct Flag {
  std::string_view name;
  std::array<BlendShapeIndex, 3> axes;
};

// Each row gives the shapes for x, y and z, with Max for an unused axis. The weapon row must stay
// first, because Current reads row 0 even without face flags.
constexpr Flag FLAG_LIST[] = {
    {"flag_weapon_a", {weapon_a, weapon_b, sub_weapon}},  {"flag_brow_a", {brow_down_r, brow_down_l, brow_up_r}},
    {"flag_brow_b", {brow_up_l, brow_sad_r, brow_sad_l}}, {"flag_brow_c", {brow_anger_r, brow_anger_l, Max}},
    {"flag_eye_a", {eye_close, eye_smile, eye_anger}},    {"flag_eye_b", {eye_sad, eye_wink_r, eye_wink_l}},
    {"flag_eye_c", {eye_special_a, eye_special_b, Max}},  {"flag_mouth_a", {mouth_a, mouth_i, mouth_n}},
    {"flag_mouth_b", {mouth_o, mouth_smile, mouth_sad}},  {"flag_mouth_c", {mouth_special_a, mouth_special_b, Max}},
};

constexpr float kRestScale = 20;

}  // namespace

BlendShapeIndex FaceValues::MakeBlendShapeIndex(std::string_view flagName, int xyzIndex) {
  const Flag* flag = FindWhere(FLAG_LIST, [flagName](const Flag& row) { return row.name == flagName; });
  return flag && HasIndex(flag->axes, xyzIndex) ? flag->axes[xyzIndex] : Max;
}

void FaceValues::SetFlagList(Node& root, const std::string& flagSuffix) {
  flagList_.clear();
  const NamedNodes present(root);
  for (const Flag& flag : FLAG_LIST) {
    const std::string name = std::string(flag.name) + flagSuffix;
    Ref<Node> node = present.Named(name);
    if (!node) node = Node::Create(name, root);
    // Nodes already present are reset too. An axis left at rest reads as 20 - 1 = 19 in Current.
    node->SetLocalScale(Vec3(kRestScale));
    node->SetActive(false);
    flagList_.push_back(node);
  }
}

FaceValues::Values FaceValues::Current(bool faceFlags) const {
  Values values = params;
  for (int row = 0; row < Count(flagList_) && (row == 0 || faceFlags); ++row) {
    // A production's flags go with it.
    if (!flagList_[row]) continue;
    // The scale is the value plus 1: a scale of 1.7 means 0.7. Values that are not driven leave
    // params in place.
    const Vec3 driven = flagList_[row]->LocalScale() - 1.0F;
    for (int axis = 0; axis < 3; ++axis) {
      const BlendShapeIndex shape = FLAG_LIST[row].axes[axis];
      if (shape != Max && IsDriven(driven[axis])) values[ToInt(shape)] = driven[axis];
    }
  }
  return values;
}
