// CharaWeapons: shows the weapons that the face values choose, and puts them into the hands.
#pragma once

#include <vector>

#include "render/chara/chara_rig.h"
#include "render/chara/face_values.h"
#include "render/chara/pose_edits.h"

class CharaWeapons {
 public:
  explicit CharaWeapons(const CharaRig& rig) : rig_(rig) {}

  void Bind();
  void Choose(const FaceValues::Values& values, bool weaponActive);
  // The shared motions grip a handle; this moves an orb into the palm instead.
  void ShiftOrbs(PoseEdits& edits) const;
  void PlaceSubWeapon() const;

 private:
  const CharaRig& rig_;
  // By letter, from "md_weapon_a" to "md_weapon_h".
  std::vector<Ref<Node>> weaponList_;
  // A weapon joint, and its child at the place that it moves to.
  std::vector<std::pair<Ref<Node>, Ref<Node>>> weaponCmnOff_;
  // 0 for its own holder, 1 and 2 for the hands, anything else for nowhere.
  int weaponDispSub_ = 0;
};
