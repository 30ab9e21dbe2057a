/*
 * Keeps bones in a flat list, finds them by name and works out the matrices that carry modelled
 * points to a pose. Bones refer to their parents by index, and a parent must stand before its
 * children, because SkinMatrices places them all in one pass. The constructor ensures this by
 * looking up each parent with At, which fails for a name not yet added.
 */
#include "tools/pack/figures/skeleton.h"

#include "engine/base/collections.h"

namespace figures {

std::string OtherSide(std::string_view name) {
  std::string other(name);
  if (name.ends_with("_r") || name.ends_with("_l")) other.back() = name.back() == 'r' ? 'l' : 'r';
  return other;
}

Vec3 ReadVector(const Yaml& value, Vec3 usual) {
  const std::vector<float> numbers = value.Floats();
  if (numbers.empty()) return usual;
  if (numbers.size() != 1 && numbers.size() != 3) value.Fail("{} needs one or three numbers", value.key);
  return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

Skeleton::Skeleton(const Yaml& bones) {
  // Index 0, and the only bone made here without a parent.
  Add({.name = "root"});
  for (const Yaml& entry : bones.Entries()) {
    const std::vector<Yaml> words = entry.Words();
    if (words.size() != 4 && words.size() != 5) entry.Fail("a bone has a parent, a position and perhaps a roll");
    const Vec3 position(words[1].Float(), words[2].Float(), words[3].Float());
    const Quat axes = AngleAxis(words.size() == 5 ? words[4].Float() : 0, kForward);
    Add({entry.key, At(words[0].Text(), entry), position, axes});
    if (entry.key.ends_with("_r")) {
      // The twin hangs from its parent's twin, or from the same parent if that has no side:
      // "arm_r: chest 10 120 0" also puts arm_l at -10 120 0 under chest.
      Add({OtherSide(entry.key), At(OtherSide(words[0].Text()), entry), position * Vec3(-1, 1, 1), axes});
    }
  }
}

int Skeleton::Add(Bone bone) {
  bones_.push_back(std::move(bone));
  return Count(bones_) - 1;
}

int Skeleton::Find(std::string_view name) const {
  for (int index = 0; index < Count(bones_); ++index) {
    const std::string_view own = bones_[index].name;
    if (own == name || (own.starts_with("j_") && own.substr(2) == name)) return index;
  }
  return -1;
}

int Skeleton::At(std::string_view name, const Yaml& place) const {
  const int index = Find(name);
  if (index < 0) place.Fail("there is no bone \"{}\"", name);
  return index;
}

std::string Skeleton::Path(int bone) const {
  const Bone& own = bones_.at(bone);
  return own.parent < 0 ? own.name : Path(own.parent) + "/" + own.name;
}

Vec3 Skeleton::LocalPosition(int bone, const Pose& pose) const {
  const Bone& own = bones_.at(bone);
  if (own.parent < 0) return own.position;
  const Bone& parent = bones_[own.parent];
  // The offset is in the figure's space, as is the pelvis's move; the inverse brings both into the
  // parent's axes.
  return glm::inverse(parent.axes) * (own.position - parent.position + (own.name == kPelvis ? pose.move : Vec3()));
}

Quat Skeleton::LocalRotation(int bone, const Pose& pose) const {
  const Bone& own = bones_.at(bone);
  const auto turn = pose.turns.find(own.name);
  // Multiplying from the left turns the bone about the figure's axes. Only the parent's modelled
  // axes are taken off below, not its turn, so children follow their parent.
  const Quat turned = turn == pose.turns.end() ? own.axes : FromEuler(turn->second) * own.axes;
  return own.parent < 0 ? turned : glm::inverse(bones_[own.parent].axes) * turned;
}

Vec3 Skeleton::LocalScale(int bone, const Pose& pose) const {
  // A stretch is what is added to 1: 0.1 gives a scale of 1.1.
  return Vec3(1) + (bones_.at(bone).name == kPelvis ? pose.stretch : Vec3());
}

std::vector<Mat4> Skeleton::SkinMatrices(const Pose& pose) const {
  std::vector<Mat4> placed;
  std::vector<Mat4> matrices;
  for (int index = 0; const Bone& bone : bones_) {
    const Mat4 local = ComposeMatrix(LocalPosition(index, pose), LocalRotation(index, pose), LocalScale(index, pose));
    placed.push_back(bone.parent < 0 ? local : placed[bone.parent] * local);
    // Undoes the modelled place, then applies the posed one. For an empty pose the two cancel out.
    matrices.push_back(placed.back() * glm::inverse(ComposeMatrix(bone.position, bone.axes, Vec3(1))));
    ++index;
  }
  return matrices;
}

}  // namespace figures
