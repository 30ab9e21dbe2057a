// The battle's stages leave its cameras room: from every place where the camera director stands (the command pose, the
// opening flight, the orbits all round, the tutorial's look at a waiting member, the clear, the loss), nothing of the
// stage lies within the camera's near plane, and nothing stands between the camera and either line of the field. A
// camera inside a tree's crown or a roof draws the field as one flat colour, its cast hidden.
#include <gmock/gmock.h>

#include "battle/view/field/camera_rules.h"
#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/render/field_test.h"

namespace battle {
namespace {

using C = CameraConst;

// Where the camera stands, what the steps call the pose there, and whether the pose frames the whole field, so that
// it must see both lines: the command selection over every stage, the tutorial's look at a waiting member over the
// tutorial's own.
struct Stand {
  std::string pose;
  Vec3 at;
  bool framesTheField = false;
};

// The stage of the tutorial's battles.
constexpr std::string_view kTutorialStage = "SD_grassland_noon_a";

// The box around what it holds, grown by a margin on every side; what lies outside it is farther than the margin from
// all it holds.
struct Box {
  Vec3 low, high;

  Box(Vec3 at, float margin) : low(at - Vec3(margin)), high(at + Vec3(margin)) {}
  void Hold(Vec3 at) {
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  bool Meets(const Box& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
           low.z <= other.high.z && other.low.z <= high.z;
  }
};

// Over a thousand stands and tens of thousands of triangles, a triangle is measured only where its box meets the
// camera's near plane or a line of sight, grown by this margin: the others can neither lie within the one nor stand
// before the other, so the checks find what they found without it.
constexpr float kMargin = 0.01F;

struct Triangle {
  Vec3 a, b, c;
  // Where it lies, as a failure names it.
  std::string Place() const {
    const Vec3 middle = (a + b + c) / 3.0F;
    return fmt::format("a triangle at ({:.1f}, {:.1f}, {:.1f})", middle.x, middle.y, middle.z);
  }
  Box Bounds() const {
    Box box(a, kMargin);
    box.Hold(b);
    box.Hold(c);
    return box;
  }
};

// The stages of the sample world's battles (its quests, the dojo's, PvP's); the picnic's and the rooms' have cameras of
// their own.
constexpr std::string_view kStages[] = {"SD_grassland_noon_a", "SD_watersideport_boss_noon_a",
                                        "SD_city_plaza_boss_noon_a", "SD_dojo_noon_a", "SD_pvpstadium_noon_a"};

// The fighters stand in two lines of up to five; the camera must see the middle and both ends of each, at a belly's
// height.
constexpr float kPlaces[] = {-4, 0, 4};
constexpr float kLines[] = {playerBasePos, enemyBasePos};

std::vector<Stand> Stands() {
  std::vector<Stand> stands = {
      {"Command", C::commandBaseCameraPos, true},
      {"Command beside a huge enemy", C::commandBaseCameraPos - Vec3(0, 0, 5), true},
      {"Tutorial4", C::tutorial4CameraPos, true},
      {"GameStart of a tactics duel", C::pvpTrainingCameraPos},
      {"Boss without a focus", {0, 0.75F, enemyBasePos - 7}},
      {"GameClear", C::winBaseCameraPos},
      {"EnemyPoison", {-C::winBaseCameraPos.x, C::winBaseCameraPos.y, -C::winBaseCameraPos.z}},
      {"GameLose", C::loseBaseCameraPos},
      {"Dead of several", C::deadBaseCameraPos1},
  };
  constexpr int kSteps = 20;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    stands.push_back({fmt::format("GameStart at {:.2f}", t),
                      C::gameStartCameraPos0 + ((C::gameStartCameraPos1 - C::gameStartCameraPos0) * t)});
  }
  // The orbits of the battle types turn all the way round (modes 1 and 2), over the fighters as they act: a palm or a
  // gate between the orbit and a line hid the members behind it.
  for (int angle = 0; angle < 360; ++angle) {
    const auto degrees = static_cast<float>(angle);
    stands.push_back(
        {fmt::format("Battle at {} degrees", angle),
         OrbitPosition(C::battleBaseCameraLok, degrees, C::battleBaseCameraPos.z, C::battleBaseCameraPos.y), true});
    stands.push_back(
        {fmt::format("Battle2 at {} degrees", angle),
         OrbitPosition(C::battleBaseCameraLokNear, degrees, C::battleBaseCameraPosZ, C::battleBaseCameraPos.y), true});
  }
  return stands;
}

std::vector<Triangle> TrianglesOf(const Node& stage) {
  std::vector<Triangle> triangles;
  for (const Ref<gfx::MeshRenderer>& renderer : stage.GetAllInChildren<gfx::MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->Data().primitive != gfx::Primitive::kTriangles) continue;
    const gfx::MeshData& data = renderer->mesh->Data();
    const Node& node = renderer->GetNode();
    const auto at = [&](std::size_t i) { return node.TransformPoint(data.vertices.at(data.indices.at(i)).position); };
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) triangles.push_back({at(i), at(i + 1), at(i + 2)});
  }
  return triangles;
}

// The closest point of the triangle to p.
Vec3 ClosestPoint(const Triangle& t, Vec3 p) {
  const Vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return t.a;
  const Vec3 bp = p - t.b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return t.b;
  const float vc = (d1 * d4) - (d3 * d2);
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + (ab * (d1 / (d1 - d3)));
  const Vec3 cp = p - t.c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return t.c;
  const float vb = (d5 * d2) - (d1 * d6);
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + (ac * (d2 / (d2 - d6)));
  const float va = (d3 * d6) - (d5 * d4);
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + ((t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
  const float denom = 1 / (va + vb + vc);
  return t.a + (ab * (vb * denom)) + (ac * (vc * denom));
}

// Whether the segment from p to q passes through the triangle, either side.
bool Crosses(const Triangle& t, Vec3 p, Vec3 q) {
  const Vec3 dir = q - p, e1 = t.b - t.a, e2 = t.c - t.a;
  const Vec3 h = glm::cross(dir, e2);
  const float det = glm::dot(e1, h);
  if (std::abs(det) < 1e-9F) return false;
  const Vec3 s = p - t.a;
  const float u = glm::dot(s, h) / det;
  if (u < 0 || u > 1) return false;
  const Vec3 r = glm::cross(s, e1);
  const float v = glm::dot(dir, r) / det;
  if (v < 0 || u + v > 1) return false;
  const float along = glm::dot(e2, r) / det;
  return along > 0 && along < 1;
}

// Each stage is a case of its own, so that they are measured beside each other where the tests run in parts.
class StageClearance : public FieldTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(StageClearance, LeavesTheBattleCamerasRoomAndASightOfBothLines) {
  const std::vector<Stand> stands = Stands();
  const float nearPlane = gfx::Camera().nearClip;
  const std::string_view name = GetParam();
  StagePresetCtrl& stage = LoadStage(std::string(name));
  const std::vector<Triangle> triangles = TrianglesOf(stage.GetNode());
  ASSERT_GT(triangles.size(), 100U) << name;
  std::vector<Box> bounds;
  for (const Triangle& triangle : triangles) bounds.push_back(triangle.Bounds());
  std::vector<std::string> blocked;
  for (const Stand& stand : stands) {
    if (stand.pose == "Tutorial4" && name != kTutorialStage) continue;
    const Box near(stand.at, nearPlane + kMargin);
    Box sight(stand.at, kMargin);
    for (const float line : kLines) {
      for (const float x : kPlaces) sight.Hold({x, 0.8F, line});
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      const Triangle& triangle = triangles[i];
      if (bounds[i].Meets(near) && glm::distance(ClosestPoint(triangle, stand.at), stand.at) < nearPlane) {
        blocked.push_back(fmt::format("{} within the near plane of {}", triangle.Place(), stand.pose));
        break;
      }
      if (stand.framesTheField && bounds[i].Meets(sight) && std::ranges::any_of(kLines, [&](float line) {
            return std::ranges::any_of(kPlaces, [&](float x) { return Crosses(triangle, stand.at, {x, 0.8F, line}); });
          })) {
        blocked.push_back(fmt::format("{} before {}", triangle.Place(), stand.pose));
        break;
      }
    }
  }
  EXPECT_THAT(blocked, testing::IsEmpty()) << name;
  stage.GetNode().Destroy();
  RunFrames();
}

INSTANTIATE_TEST_SUITE_P(Stages, StageClearance, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace battle
