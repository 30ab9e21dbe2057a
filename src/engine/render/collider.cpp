#include "engine/render/collider.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

struct RunningColliders {
  std::vector<Collider*> colliders;
};

// The ray as a node sees it, but unscaled, so that distances hold and a flattened node needs no inverse.
Ray RelativeTo(const Node& node, Vec3 center, const Ray& ray) {
  const Quat back = glm::conjugate(node.Rotation());
  return {back * (ray.origin - node.TransformPoint(center)), back * ray.direction};
}

// How far it is to where `origin + t * direction` first comes within `radius` of zero; infinite when it never does.
float Approach(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  if (speedSquared == 0) return kAnyDistance;
  const float nearest = -glm::dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * nearest;
  const float slack = radius * radius - glm::dot(miss, miss);
  return slack < 0 ? kAnyDistance : nearest - std::sqrt(slack / speedSquared);
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::OnEnable() { World::System<RunningColliders>().colliders.push_back(this); }

void Collider::OnDisable() { std::erase(World::System<RunningColliders>().colliders, this); }

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray) {
  const Ray local = RelativeTo(GetNode(), center, ray);
  const Vec3 half = glm::abs(size * GetNode().WorldScale()) / 2.0F;
  float enters = -kAnyDistance;
  float leaves = kAnyDistance;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    if (local.direction[axis] == 0) {
      if (std::abs(local.origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = glm::sign(local.direction[axis]);
    leaves = std::min(leaves, (side * half[axis] - local.origin[axis]) / local.direction[axis]);
    if (const float at = (-side * half[axis] - local.origin[axis]) / local.direction[axis]; at > enters) {
      enters = at;
      normal = {};
      normal[axis] = -side;
    }
  }
  if (enters < 0 || enters > leaves) return std::nullopt;
  return RayHit{this, enters, ray.At(enters), GetNode().Rotation() * normal};
}

std::optional<RayHit> CapsuleCollider::Intersect(const Ray& ray) {
  const Ray local = RelativeTo(GetNode(), center, ray);
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float reach = radius * std::max(scale.x, scale.z);
  const float halfShaft = std::max(0.0F, height * scale.y / 2 - reach);

  const Vec3 level(1, 0, 1);
  float enters = Approach(local.origin * level, local.direction * level, reach);
  if (enters != kAnyDistance && std::abs(local.At(enters).y) > halfShaft) enters = kAnyDistance;
  for (const float end : {-halfShaft, halfShaft}) {
    enters = std::min(enters, Approach(local.origin - kUp * end, local.direction, reach));
  }
  if (enters < 0 || enters == kAnyDistance) return std::nullopt;
  const Vec3 point = local.At(enters);
  const Vec3 normal = Normalized(point - kUp * Clamp(point.y, -halfShaft, halfShaft));
  return RayHit{this, enters, ray.At(enters), GetNode().Rotation() * normal};
}

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  std::vector<RayHit> hits;
  for (Collider* collider : World::System<RunningColliders>().colliders) {
    if ((layers & MaskOfLayer(collider->GetNode().Layer())) == 0) continue;
    const std::optional<RayHit> hit = collider->Intersect(ray);
    if (hit && hit->distance <= maxDistance) hits.push_back(*hit);
  }
  SortBy(hits, [](const RayHit& hit) { return hit.distance; });
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  const std::vector<RayHit> hits = RaycastAll(ray, layers, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace gfx
