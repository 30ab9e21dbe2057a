#include "tools/pack/figures/binding.h"

#include <limits>

#include "engine/base/collections.h"

namespace figures {
namespace {

constexpr float kJointSoftness = 4;
constexpr float kSkirtDrop = 16;
// The back follows less, or it would swing under her when she sits.
constexpr float kFrontFollows = 0.85F;
constexpr float kBackFollows = 0.45F;

Skin SkirtSkin(Vec3 point, const std::vector<int>& bones, const Skeleton& skeleton) {
  const Vec3 right = skeleton.Bones()[bones.at(1)].position;
  const float follow = Lerp(kBackFollows, kFrontFollows, InverseLerp(-kSkirtDrop, 0, point.z)) *
                       glm::smoothstep(-kJointSoftness, kSkirtDrop, right.y - point.y);
  const float side = glm::smoothstep(-2 * right.x, 2 * right.x, point.x);
  return {{bones[0], bones[1], bones.at(2)}, {1 - follow, follow * side, follow * (1 - side)}};
}

Skin ChainSkin(Vec3 point, const std::vector<int>& bones, const Skeleton& skeleton) {
  const auto bone = [&](int link) -> const Bone& { return skeleton.Bones()[bones[link]]; };
  const int last = Count(bones) - 1;
  const auto reach = [&](int link) {
    if (link < last) return bone(link + 1).position - bone(link).position;
    return bone(link).spring ? bone(link).spring->reach : bone(link).position - bone(link - 1).position;
  };

  // The first bone holds whatever lies before the second, so only the later ones compete for the point.
  int nearest = 1;
  float least = std::numeric_limits<float>::max();
  for (int link = 1; link <= last; ++link) {
    const Vec3 offset = point - bone(link).position;
    const float share = Clamp01(glm::dot(offset, reach(link)) / glm::dot(reach(link), reach(link)));
    const float distance = glm::length(offset - reach(link) * share);
    if (distance < least) std::tie(least, nearest) = std::pair(distance, link);
  }

  // A spring bends only what lies past its joint, so that hair stays on the scalp.
  const auto past = [&](int link) {
    const float distance = glm::dot(point - bone(link).position, Normalized(reach(link)));
    return glm::smoothstep(-kJointSoftness, kJointSoftness, distance - (bone(link).spring ? kJointSoftness : 0));
  };
  const int next = std::min(nearest + 1, last);
  const float own = past(nearest);
  const float onward = next == nearest ? 0 : own * past(next);
  return {{bones[nearest - 1], bones[nearest], bones[next]}, {1 - own, own - onward, onward}};
}

}  // namespace

Skin Binding::SkinAt(Vec3 point, const Skeleton& skeleton) const {
  if (kind == Kind::kSkirt) return SkirtSkin(point, bones, skeleton);
  return bones.size() == 1 ? Skin{{bones[0]}} : ChainSkin(point, bones, skeleton);
}

}  // namespace figures
