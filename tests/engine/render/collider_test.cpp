/*
 * Casts rays at mesh colliders, alone and among other colliders, and checks distance, point,
 * normal and order of the hits. The tests build their walls from Square, whose winding decides
 * which side a ray can meet. Several cast straight after changing a node or collider, with no
 * frame run between, so the colliders must answer from the present state.
 */
#include "engine/render/collider.h"

#include "engine/render/mesh_renderer.h"
#include "tests/support/engine/scene/world_test.h"

namespace gfx {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance(a, b), 1e-3F)

// A square of side 2 in the x-y plane, its front toward -z; with `ridge`, a second square one unit behind it, facing
// the other way, so that a ray meets a front and a back.
Shared<Mesh> Square(bool ridge = false) {
  MeshData data;
  // Both squares' corners are stored in either case; without the ridge no index refers to the last
  // four.
  for (const float z : {0.0F, 1.0F}) {
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      data.vertices.push_back({.position = Vec3(corner, z)});
    }
  }
  // The cross product of the edges 0-1 and 0-2 points toward -z, which makes that side the front.
  // The ridge's triangles run the other way round.
  data.indices = {0, 1, 2, 0, 2, 3};
  if (ridge) data.indices.insert(data.indices.end(), {4, 6, 5, 4, 7, 6});
  return MakeShared<Mesh>(std::move(data));
}

class MeshColliderTest : public WorldTest {
 protected:
  MeshCollider& Place(Vec3 position, Shared<Mesh> mesh) {
    Node& node = Node::Create("Wall");
    node.SetLocalPosition(position);
    auto& collider = node.Add<MeshCollider>();
    collider.sharedMesh = std::move(mesh);
    return collider;
  }
};

TEST_F(MeshColliderTest, ARayMeetsOnlyFrontFacesWithTheFaceNormal) {
  MeshCollider& wall = Place({0, 0, 3}, Square());
  struct Case {
    Ray ray;
    std::optional<float> distance;
  };
  // The wall spans x and y from -1 to 1 at z = 3, so 1.01 passes beside it. Rays from behind, from
  // beyond and along the plane miss too. The slanting ray moves 0.2 sideways for each unit forward
  // and arrives at x = 0.6, hence the root of 9 + 0.36.
  const Case cases[] = {
      {{{0, 0, 0}, kForward}, 3},
      {{{0.99F, -0.99F, 0}, kForward}, 3},
      {{{1.01F, 0, 0}, kForward}, {}},
      {{{0, 0, 6}, -kForward}, {}},
      {{{0, 0, 4}, kForward}, {}},
      {{{0, 0, 0}, kUp}, {}},
      {{{0, 0, 0}, Normalized(Vec3(0.2F, 0, 1))}, std::sqrt(9 + 0.36F)},
  };
  for (const Case& item : cases) {
    const std::optional<RayHit> hit = wall.Intersect(item.ray);
    ASSERT_EQ(hit.has_value(), item.distance.has_value()) << item.ray.origin.x << " " << item.ray.direction.z;
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *item.distance, 1e-4);
    EXPECT_CLOSE(hit->point, item.ray.At(*item.distance));
    EXPECT_CLOSE(hit->normal, -kForward);
  }
}

TEST_F(MeshColliderTest, AllHitsWithinTheLengthComeNearestFirstAmongOtherColliders) {
  // Placed out of order, so that the hits must be sorted. Going forward, the ray meets the near
  // square at 2, the box's face at 3.5 - 0.5 = 3 and the far square at 5; the ridge at 6 turns its
  // back.
  Place({0, 0, 5}, Square(true));
  MeshCollider& near = Place({0, 0, 2}, Square());
  auto& box = Node::Create("Box").Add<BoxCollider>();
  box.GetNode().SetLocalPosition({0, 0, 3.5F});
  const Ray ray{{0, 0, 0}, kForward};
  std::vector<float> distances;
  for (const RayHit& hit : RaycastAll(ray)) distances.push_back(hit.distance);
  EXPECT_EQ(distances.size(), 3);
  EXPECT_NEAR(distances.at(0), 2, 1e-4);
  EXPECT_NEAR(distances.at(1), 3, 1e-4);
  EXPECT_NEAR(distances.at(2), 5, 1e-4);
  EXPECT_EQ(RaycastAll(ray, kEveryLayer, 4).size(), 2);
  // The back of the far square, seen from behind, is a front.
  const std::vector<RayHit> back = RaycastAll({{0, 0, 9}, -kForward});
  ASSERT_EQ(back.size(), 2);
  // From z = 9 the ridge at 6 is 3 away; the box follows at 5, and both squares that face -z are
  // passed through.
  EXPECT_NEAR(back[0].distance, 3, 1e-4);
  EXPECT_CLOSE(back[0].normal, kForward);
  EXPECT_EQ(back[1].collider.Get(), &box);
  near.SetEnabled(false);
  EXPECT_EQ(RaycastAll(ray).size(), 2);
}

TEST_F(MeshColliderTest, ItSeesTheTransformSetJustBeforeTheCast) {
  MeshCollider& wall = Place({0, 0, 3}, Square());
  const Ray down{{0.5F, 10, 0.5F}, -kUp};
  // The wall still stands upright at z = 3, and this ray falls parallel to it.
  EXPECT_FALSE(wall.Intersect(down));
  Node& node = wall.GetNode();
  node.SetLocalPosition({0, 1, 0});
  // Turns the front from -z to up. The wall now lies at y = 1 and reaches 3 units each way, so the
  // ray from y = 10 travels 9, and 2.9 hits where 3.1 misses.
  node.SetLocalEuler({90, 0, 0});
  node.SetLocalScale({3, 3, 1});
  const std::optional<RayHit> hit = wall.Intersect(down);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9, 1e-4);
  EXPECT_CLOSE(hit->normal, kUp);
  EXPECT_TRUE(wall.Intersect({{2.9F, 2, 2.9F}, -kUp}));
  EXPECT_FALSE(wall.Intersect({{3.1F, 2, 0}, -kUp}));
  // Mirrored, the same square turns its front the other way.
  node.SetLocalScale({-3, 3, 1});
  EXPECT_FALSE(wall.Intersect(down));
  EXPECT_TRUE(wall.Intersect({{0.5F, -10, 0.5F}, kUp}));
}

TEST_F(MeshColliderTest, WithoutAMeshOfItsOwnItTakesTheRenderersAndWithNeitherItMissesQuietly) {
  Node& node = Node::Create("Board");
  auto& collider = node.Add<MeshCollider>();
  EXPECT_FALSE(collider.Intersect({{0, 0, -5}, kForward}));
  // Added after the collider and after a cast that missed, yet the next cast must find its mesh.
  node.Add<MeshRenderer>().mesh = Square();
  EXPECT_TRUE(collider.Intersect({{0, 0, -5}, kForward}));
}

}  // namespace
}  // namespace gfx
