// Skeleton: the tree of a figure's bones, where they are modelled, and where a pose takes them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/pack/yaml.h"

namespace figures {

struct Spring {
  // From the bone to the point that swings.
  Vec3 reach;
  float stiffness = 0;
};

struct Bone {
  std::string name;
  int parent = -1;
  // In the figure's space, as are the axes.
  Vec3 position;
  Quat axes;
  std::optional<Spring> spring;
};

struct Pose {
  // Angles about the figure's own axes, whatever the axes of the bone.
  std::map<std::string, Vec3> turns;
  // Of the pelvis.
  Vec3 move;
  Vec3 stretch;
  // The name of a face; empty to leave the face to whoever shows the figure.
  std::string face;
};

inline constexpr std::string_view kPelvis = "pelvis";

// "j_arm_r" and "j_arm_l" for each other; any other name for itself.
std::string OtherSide(std::string_view name);
// One number stands for three.
Vec3 ReadVector(const Yaml& value, Vec3 usual = {});

class Skeleton {
 public:
  // `name: parent x y z [roll]`, parents first. A name that ends in "_r" also makes its mirror image.
  explicit Skeleton(const Yaml& bones);

  const std::vector<Bone>& Bones() const { return bones_; }
  int Add(Bone bone);
  // The "j_" of a name may be left out. Find gives -1 where At fails.
  int Find(std::string_view name) const;
  int At(std::string_view name, const Yaml& place) const;
  // "root/pelvis/j_upperbody".
  std::string Path(int bone) const;

  Vec3 LocalPosition(int bone, const Pose& pose) const;
  Quat LocalRotation(int bone, const Pose& pose) const;
  Vec3 LocalScale(int bone, const Pose& pose) const;
  // For each bone, the way from where things are modelled to where the pose has them.
  std::vector<Mat4> SkinMatrices(const Pose& pose) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace figures
