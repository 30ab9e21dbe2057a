#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "render/stage/stage_model.h"
#include "tests/support/render/field_test.h"

namespace {

// The sample's telescope as the room stands it, its mesh's points in the model's own space.
class SampleTelescope : public FieldTest {
 protected:
  struct Point {
    Vec3 at;
    Color color;
  };

  void SetUp() override {
    Finish(AssetManager::Load(kPath, kOwner));
    model = StageModel::Instantiate(kPath, nullptr);
    ASSERT_TRUE(model);
  }

  // The points of the renderers under the node, which may be the model itself.
  std::vector<Point> PointsOf(Node& part) const {
    std::vector<Point> points;
    for (const Ref<gfx::MeshRenderer>& renderer : part.GetAllInChildren<gfx::MeshRenderer>(Search::kAll)) {
      if (!renderer->mesh) continue;
      for (const gfx::Vertex& vertex : renderer->mesh->Data().vertices) {
        const Vec3 world = renderer->GetNode().TransformPoint(vertex.position);
        const auto byte = [&](int shift) { return static_cast<float>((vertex.color >> shift) & 0xFF) / 255; };
        points.push_back({model->InverseTransformPoint(world), Color(byte(0), byte(8), byte(16), 1)});
      }
    }
    return points;
  }

  static bool Blue(const Point& point) { return point.color.b > point.color.r + 0.2F; }
  static bool Gold(const Point& point) { return point.color.r > 0.6F && point.color.b < 0.35F; }
  static const Point& Highest(const std::vector<Point>& points) {
    return *std::ranges::max_element(points, {}, [](const Point& point) { return point.at.y; });
  }

  static constexpr const char* kPath = "Stage/Captain_furniture/th_telescope_600007_mdl";
  Ref<Node> model;
};

// From behind the one who looks, a tube that rose over her with its ring above it and two upright sticks below it read
// as someone standing on her head, halo and legs.
TEST_F(SampleTelescope, ItsTubeRisesAwayFromTheOneWhoLooksToItsLensRim) {
  const Vec3 seat = model->At("pos_cha_direction_a"_path).LocalPosition();
  std::vector<Point> tube;
  std::vector<Point> gold;
  for (const Point& point : PointsOf(*model)) {
    if (Blue(point)) tube.push_back(point);
    if (Gold(point)) gold.push_back(point);
  }
  ASSERT_FALSE(tube.empty());
  ASSERT_FALSE(gold.empty());
  const Vec3 top = Highest(tube).at;
  const Vec3 bottom = std::ranges::min_element(tube, {}, [](const Point& point) { return point.at.y; })->at;
  const auto fromSeat = [&](Vec3 at) { return glm::distance(Vec2(at.x, at.z), Vec2(seat.x, seat.z)); };
  EXPECT_GT(fromSeat(top), fromSeat(bottom) + 0.5F);
  EXPECT_LT(glm::distance(Highest(gold).at, top), 0.1F);

  // The knobs by the eyepiece lie across the tube.
  for (const char* name : {"stick_left", "stick_right"}) {
    const std::vector<Point> knob = PointsOf(model->At(EnginePath(name)));
    ASSERT_FALSE(knob.empty()) << name;
    const auto [lowest, highest] = std::ranges::minmax(knob, {}, [](const Point& point) { return point.at.y; });
    const auto [left, right] = std::ranges::minmax(knob, {}, [](const Point& point) { return point.at.x; });
    EXPECT_LT(highest.at.y - lowest.at.y, right.at.x - left.at.x) << name;
  }
}

}  // namespace
