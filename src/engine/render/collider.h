// Colliders: the shapes that a ray can pick.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace gfx {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point;
  Vec3 normal;
};

class Collider : public Component {
 public:
  // Where the ray enters it. A ray that starts inside does not hit.
  virtual std::optional<RayHit> Intersect(const Ray& ray) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  std::optional<RayHit> Intersect(const Ray& ray) override;

  Vec3 center;
  Vec3 size{1};
  FIELDS(center, size);
};

// Upright in its node. The height includes both ends; at twice the radius or less it is a ball.
class CapsuleCollider final : public Collider {
 public:
  std::optional<RayHit> Intersect(const Ray& ray) override;

  Vec3 center;
  float radius = 0.5F;
  float height = 1;
  FIELDS(center, radius, height);
};

// The triangles of a mesh, seen from their front only (clockwise, as the mesh draws them): a ray leaving through a
// face does not hit it. Without a mesh of its own it takes that of the node's MeshRenderer. The hit's normal is the
// face's own, so that a flat wall reads flat whatever its vertex normals say.
class MeshCollider final : public Collider {
 public:
  std::optional<RayHit> Intersect(const Ray& ray) override;

  Shared<Mesh> sharedMesh;
  FIELDS(sharedMesh);

 private:
  const Mesh* ShapeMesh() const;
};

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

// The running colliders on those layers that the ray hits, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = kEveryLayer, float maxDistance = kAnyDistance);
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kEveryLayer, float maxDistance = kAnyDistance);

}  // namespace gfx
