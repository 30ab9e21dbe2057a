/*
 * Answers which shapes a ray enters, how far along it and with what surface normal. Colliders put
 * themselves in a list shared through the World while enabled, and RaycastAll walks that list,
 * filters by layer, asks each shape's Intersect and sorts the hits. Boxes and capsules turn the
 * ray into their node's unscaled frame and scale their own sizes instead, while meshes take it
 * into mesh space and test triangles. Distances are the ray's parameter throughout, so they are
 * lengths just when its direction has length 1.
 */
#include "engine/render/collider.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

struct RunningColliders {
  // Raw pointers that own nothing: OnDisable has to take a collider out before it dies. RaycastAll
  // iterates this list, so an Intersect must not enable or disable colliders.
  std::vector<Collider*> colliders;
};

// The ray as a node sees it, but unscaled, so that distances hold and a flattened node needs no inverse.
Ray RelativeTo(const Node& node, Vec3 center, const Ray& ray) {
  // The conjugate undoes a rotation because its quaternion has length 1. The shape's centre ends
  // up at zero.
  const Quat back = glm::conjugate(node.Rotation());
  return {back * (ray.origin - node.TransformPoint(center)), back * ray.direction};
}

// How far it is to where `origin + t * direction` first comes within `radius` of zero; infinite when it never does.
float Approach(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  // A ray along the capsule's axis gets here once its height is dropped; the division below would
  // fail.
  if (speedSquared == 0) return kAnyDistance;
  const float nearest = -glm::dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * nearest;
  const float slack = radius * radius - glm::dot(miss, miss);
  // Steps back from the nearest point by half the chord: from 5 away, straight at a radius of 1,
  // it gives 5 - 1 = 4. Negative when the start is inside or past.
  return slack < 0 ? kAnyDistance : nearest - std::sqrt(slack / speedSquared);
}

// Where a ray crosses a triangle's front; the parameter is along `direction`, which need not be of length 1.
// `facing` is -1 in a mirrored space, where the winding reads the other way round.
std::optional<float> CrossFront(Vec3 origin, Vec3 direction, float facing, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  // Also drops triangles seen edge on and those without area, whose cross product is zero.
  if (facing * glm::dot(glm::cross(ab, ac), direction) >= 0) return std::nullopt;
  const Vec3 across = glm::cross(direction, ac);
  const float determinant = glm::dot(ab, across);
  if (determinant == 0) return std::nullopt;
  const Vec3 fromA = origin - a;
  // The weights of b and c at the crossing; outside the triangle one is negative or their sum
  // exceeds 1.
  const float u = glm::dot(fromA, across) / determinant;
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 turned = glm::cross(fromA, ab);
  const float v = glm::dot(direction, turned) / determinant;
  if (v < 0 || u + v > 1) return std::nullopt;
  const float at = glm::dot(ac, turned) / determinant;
  return at < 0 ? std::nullopt : std::optional(at);
}

// Whether a ray can meet the box at all, before any triangle is tried.
bool MayMeet(const Bounds& bounds, Vec3 origin, Vec3 direction) {
  // Starting at 0 rather than at minus infinity rejects a box behind the origin, yet lets a ray
  // that starts inside through.
  float enters = 0;
  float leaves = kAnyDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these two sides: dividing could give 0 / 0, so the origin alone decides.
    if (direction[axis] == 0) {
      if (origin[axis] < bounds.min[axis] || origin[axis] > bounds.max[axis]) return false;
      continue;
    }
    float near = (bounds.min[axis] - origin[axis]) / direction[axis];
    float far = (bounds.max[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enters = std::max(enters, near);
    leaves = std::min(leaves, far);
  }
  return enters <= leaves;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::OnEnable() { World::System<RunningColliders>().colliders.push_back(this); }

void Collider::OnDisable() { std::erase(World::System<RunningColliders>().colliders, this); }

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray) {
  const Ray local = RelativeTo(GetNode(), center, ray);
  // The scale may be negative in a mirrored node, but half a size may not.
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
    // The ray is inside once it has passed the near side on every axis, so the last such crossing
    // is the entry and gives the normal. From z = -5 along +z at half 0.5, it enters at 4.5 with
    // normal -z.
    if (const float at = (-side * half[axis] - local.origin[axis]) / local.direction[axis]; at > enters) {
      enters = at;
      normal = {};
      normal[axis] = -side;
    }
  }
  // Negative means that the ray starts inside or past the box, or has no direction.
  if (enters < 0 || enters > leaves) return std::nullopt;
  return RayHit{this, enters, ray.At(enters), GetNode().Rotation() * normal};
}

std::optional<RayHit> CapsuleCollider::Intersect(const Ray& ray) {
  const Ray local = RelativeTo(GetNode(), center, ray);
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float reach = radius * std::max(scale.x, scale.z);
  // Half the straight part, without the round ends: height 2 and radius 0.5 leave 0.5, height 1
  // leaves 0, a ball.
  const float halfShaft = std::max(0.0F, height * scale.y / 2 - reach);

  const Vec3 level(1, 0, 1);
  // Without height the shaft is a circle. The parameter is still that of the full ray, so At gives
  // the true height, and a crossing beyond the shaft is left to the ends.
  float enters = Approach(local.origin * level, local.direction * level, reach);
  if (enters != kAnyDistance && std::abs(local.At(enters).y) > halfShaft) enters = kAnyDistance;
  for (const float end : {-halfShaft, halfShaft}) {
    // The capsule is convex, so the earliest entry into any of its parts is the entry into the
    // whole. A negative one must therefore win here and be refused below, or a start inside would
    // report a hit.
    enters = std::min(enters, Approach(local.origin - kUp * end, local.direction, reach));
  }
  if (enters < 0 || enters == kAnyDistance) return std::nullopt;
  const Vec3 point = local.At(enters);
  // Points away from the nearest point of the shaft's axis: level along the shaft, radial on the
  // ends.
  const Vec3 normal = Normalized(point - kUp * Clamp(point.y, -halfShaft, halfShaft));
  return RayHit{this, enters, ray.At(enters), GetNode().Rotation() * normal};
}

const Mesh* MeshCollider::ShapeMesh() const {
  // Its own mesh wins over the renderer's. With neither, the null result makes Intersect miss.
  if (sharedMesh) return &*sharedMesh;
  const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>();
  return renderer ? &*renderer->ShownMesh() : nullptr;
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray) {
  const Mesh* mesh = ShapeMesh();
  if (mesh == nullptr || mesh->LocalBounds().IsEmpty()) return std::nullopt;
  // In the mesh's own space the ray keeps its parameter, so the distance found there is the world distance.
  const Mat4& toWorld = GetNode().WorldMatrix();
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 origin = toLocal * Vec4(ray.origin, 1);
  // Must not be normalised: at scale 2 a unit direction becomes 0.5 long, so a face 2 away in mesh
  // space is still at 4.
  const Vec3 direction = toLocal * Vec4(ray.direction, 0);
  if (!MayMeet(mesh->LocalBounds(), origin, direction)) return std::nullopt;
  const std::vector<Vertex>& vertices = mesh->Data().vertices;
  const std::vector<std::uint32_t>& indices = mesh->Data().indices;
  const glm::mat3 linear(toWorld);
  const float facing = glm::determinant(linear) < 0 ? -1.0F : 1.0F;
  std::optional<float> nearest;
  Vec3 face;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    const Vec3 b = vertices[indices[i + 1]].position;
    const Vec3 c = vertices[indices[i + 2]].position;
    const std::optional<float> at = CrossFront(origin, direction, facing, a, b, c);
    if (at && (!nearest || *at < *nearest)) {
      nearest = at;
      face = glm::cross(b - a, c - a);
    }
  }
  if (!nearest) return std::nullopt;
  // The inverse transpose keeps the normal upright under uneven scale; `facing` turns it back
  // towards the ray in a mirrored node.
  const Vec3 normal = Normalized(facing * (glm::transpose(glm::inverse(linear)) * face));
  return RayHit{this, *nearest, ray.At(*nearest), normal};
}

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  std::vector<RayHit> hits;
  for (Collider* collider : World::System<RunningColliders>().colliders) {
    if ((layers & MaskOfLayer(collider->GetNode().Layer())) == 0) continue;
    const std::optional<RayHit> hit = collider->Intersect(ray);
    // The limit itself still counts as a hit.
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
