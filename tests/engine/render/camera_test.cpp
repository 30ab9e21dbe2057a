/*
 * Checks how a camera maps between world, screen and a node's local plane, and how rays cast from
 * it or given by hand meet box and capsule colliders. The fixture places a camera ten units behind
 * the origin, and each test adds its own nodes through Place or Node::Create. Expected values are
 * worked out by hand for a screen of 1280 by 720.
 */
#include "engine/render/camera.h"

#include "engine/render/collider.h"
#include "tests/support/engine/scene/world_test.h"

namespace gfx {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance(a, b), 2e-2F)

class CameraTest : public WorldTest {
 protected:
  template <class T>
  T& Place(Vec3 position) {
    Node& node = Node::Create("Thing");
    node.SetLocalPosition(position);
    return node.Add<T>();
  }

  Camera& camera = Place<Camera>({0, 0, -10});
};

TEST_F(CameraTest, ProjectsWithXRightAndYUp) {
  camera.fieldOfView = 90;
  // At depth 10 a field of 90 degrees shows 10 units above the middle, so 360 / 10 = 36 pixels a
  // unit: 640 + 5 * 36 = 820 and 360 + 10 * 36 = 720.
  EXPECT_CLOSE(camera.WorldToScreen({5, 10, 0}), Vec3(820, 720, 10));
  camera.orthographic = true;
  // Reaches past the right, top and bottom, so ScreenRect cuts it to the right half, whose middle
  // is x = 960.
  camera.viewport = {0.5F, -1, 1, 2};
  EXPECT_EQ(camera.ScreenRect(), (Rect{640, 0, 640, 720}));
  EXPECT_CLOSE(camera.WorldToScreen({1, -5, 0}), Vec3(960 + 72, 0, 10));
}

TEST_F(CameraTest, ConversionsUndoOneAnotherUnderEveryProjection) {
  camera.GetNode().SetLocalEuler({15, -20, 5});
  camera.viewport = {0.1F, 0.2F, 0.7F, 0.5F};
  Node& panel = Node::Create("Panel");
  panel.SetLocalEuler({0, 30, 10});
  panel.SetLocalScale(Vec3(2));
  const Vec3 point = panel.TransformPoint({1, -0.5F, 0});
  for (const int kind : {0, 1, 2}) {
    camera.orthographic = kind == 1;
    // Skews the perspective sideways. It comes last because nothing here takes a set projection
    // back.
    if (kind == 2) {
      Mat4 shifted = camera.Projection();
      shifted[2][0] = 0.3F;
      camera.SetProjection(shifted);
    }
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_CLOSE(camera.ScreenToWorld(onScreen), point) << kind;
    EXPECT_CLOSE(camera.ScreenToLocal(onScreen, panel).value(), Vec2(1, -0.5F)) << kind;
  }
}

TEST_F(CameraTest, RaysPickTheNearestRunningColliderOnTheirLayers) {
  auto& box = Place<BoxCollider>({0, 0, 5});
  box.GetNode().SetLocalScale({4, 1, 0});
  auto& capsule = Place<CapsuleCollider>({0, 0, 0});
  capsule.GetNode().SetLayer(3);
  const Ray ray = camera.ScreenRay({640, 360});
  const std::vector<RayHit> hits = RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_CLOSE(hits[0].point, Vec3(0, 0, -0.5F));
  EXPECT_CLOSE(hits[1].point, Vec3(0, 0, 5));
  EXPECT_CLOSE(hits[1].normal, -kForward);
  EXPECT_EQ(Raycast(ray, MaskOfLayer(0)).value().collider.Get(), &box);
  // The box that is left lies 15 units from the camera, beyond the length of 12.
  capsule.SetEnabled(false);
  EXPECT_FALSE(Raycast(ray, kEveryLayer, 12));
}

TEST_F(CameraTest, ACapsuleHasAShaftAndRoundEnds) {
  auto& capsule = Place<CapsuleCollider>({});
  capsule.height = 3;
  capsule.GetNode().SetLocalScale(Vec3(2));
  // Scaled by two, the capsule has radius 1 and reaches y = 3, its round ends centred at y = 2 and
  // -2. At y = 2.6 the surface lies at z = -0.8, hence 4.2. A ray that starts inside misses.
  const std::pair<Ray, std::optional<float>> cases[] = {{{{0, 1.9F, -5}}, 4},     {{{0, 2.6F, -5}}, 4.2F},
                                                        {{{0.9F, 2.9F, -5}}, {}}, {{{0, 9, 0}, -kUp}, 6},
                                                        {{{0, 0, 0}, kUp}, {}},   {{{0, 0, 5}}, {}}};
  for (const auto& [ray, distance] : cases) {
    EXPECT_NEAR(Raycast(ray).value_or(RayHit{.distance = -1}).distance, distance.value_or(-1), 1e-3) << ray.origin.y;
  }
}

}  // namespace
}  // namespace gfx
