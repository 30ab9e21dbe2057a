/*
 * Checks which triangles survive when fronts or backs are culled. The tests place vertices with
 * At, have CornersOf project them through ViewOf's camera, then read the corners themselves or
 * pass them to AppendMayShow, which appends the index triples that may show. Caution rules
 * throughout: a triangle goes only if its facing is certain, and a corner whose place is in doubt
 * is not sure.
 */
#include "engine/render/facing.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// A camera at the origin that looks along z, 90 degrees high, onto 1320 by 660 pixels: ten units ahead, a unit is 33
// pixels.
FacingView ViewOf(std::optional<OutlineWidth> outline = std::nullopt) {
  return {.projection = glm::perspectiveLH_NO(glm::radians(90.0F), 2.0F, 0.1F, 100.0F),
          .viewport = {1320, 660},
          .outline = outline};
}

std::vector<Vertex> At(std::initializer_list<Vec3> positions) {
  std::vector<Vertex> vertices;
  for (const Vec3& position : positions) vertices.push_back({.position = position, .normal = {0, 0, -1}});
  return vertices;
}

TEST(FacingTest, OnlyTrianglesSurelyTurnedAwayFromTheCullingAreLeftOut) {
  // Seen from the camera, 0 1 2 run clockwise: that is a front.
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
    // The culling modes under which the triangle has to go; with an empty list it must stay under
    // all three.
    std::vector<Cull> leftOut;
  };
  // The sliver is 1e-4 units high, which at 33 pixels a unit is 0.0033 pixels, so rounding could
  // turn it either way. The one far to the side starts 100 * 33 = 3300 pixels from the centre,
  // well past the edge at 660.
  const std::vector<Case> cases = {
      {"a front", At({{0, 0, 10}, {0, 4, 10}, {4, 0, 10}}), {Cull::kFront}},
      {"a back", At({{0, 0, 10}, {4, 0, 10}, {0, 4, 10}}), {Cull::kBack}},
      {"a back seen almost edge on, far less than a pixel wide", At({{0, 0, 10}, {4, 0, 10}, {4, 1e-4F, 10}}), {}},
      {"a back whose corner lies behind the eye", At({{0, 0, 10}, {4, 0, 10}, {0, 4, -1}}), {}},
      {"a back that crosses the far plane", At({{0, 0, 10}, {4, 0, 10}, {0, 4, 200}}), {}},
      {"a back far out to the side", At({{100, 0, 10}, {104, 0, 10}, {100, 4, 10}}), {}},
      {"nothing at all", At({{0, 0, 10}, {0, 0, 10}, {0, 0, 10}}), {}},
  };
  const std::vector<std::uint32_t> triangle{0, 1, 2};
  for (const Case& each : cases) {
    const std::vector<Corner> corners = CornersOf(each.vertices, ViewOf());
    for (const Cull cull : {Cull::kBack, Cull::kFront, Cull::kNone}) {
      std::vector<std::uint32_t> shown;
      AppendMayShow(triangle, corners, cull, shown);
      const bool leftOut = std::ranges::find(each.leftOut, cull) != each.leftOut.end();
      EXPECT_EQ(shown.empty(), leftOut) << each.what << ", culling " << EnumName(cull);
    }
  }
}

TEST(FacingTest, TheTrianglesKeptFollowThoseShownAlreadyInTheirOrder) {
  // 0 1 2 is a front, seen from the camera.
  const std::vector<Corner> corners = CornersOf(At({{0, 0, 10}, {0, 4, 10}, {4, 0, 10}}), ViewOf());
  // In turn a front, a back, a front, a back and a front: rotating the three indices keeps the
  // facing, swapping two reverses it.
  const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 1, 1, 2, 0, 2, 1, 0, 2, 0, 1};
  const std::vector<std::pair<Cull, std::vector<std::uint32_t>>> cases = {
      {Cull::kBack, {7, 8, 9, 0, 1, 2, 1, 2, 0, 2, 0, 1}},
      {Cull::kFront, {7, 8, 9, 0, 2, 1, 2, 1, 0}},
      {Cull::kNone, {7, 8, 9, 0, 1, 2, 0, 2, 1, 1, 2, 0, 2, 1, 0, 2, 0, 1}},
  };
  for (const auto& [cull, expected] : cases) {
    // There are only three corners, so 7 8 9 must be left as they are and not looked up.
    std::vector<std::uint32_t> shown{7, 8, 9};
    AppendMayShow(triangles, corners, cull, shown);
    EXPECT_EQ(shown, expected) << "culling " << EnumName(cull);
  }
}

TEST(FacingTest, TheCornersOfAnOutlineMoveOutwardAsTheShaderMovesThem) {
  // Rounded corners move along their normal, sharp ones along their outward direction, each by the outline's width, but
  // by at least 1.5 pixels and at most 660 / 220.
  std::vector<Vertex> vertices = At({{0, 0, 10}, {0, 0, 10}, {0, 0, 10}});
  // Normal and outward agree for the first and third vertex, which makes them rounded; at right
  // angles, as for the second, they make it sharp, so it must go up and not right.
  vertices[0].normal = vertices[0].outward = {1, 0, 0};
  vertices[1].normal = {1, 0, 0};
  vertices[1].outward = {0, 1, 0};
  vertices[2].normal = vertices[2].outward = {0, -1, 0};
  struct Case {
    float metres;
    float pixels;
  };
  // At 33 pixels a unit, 0.001 gives 0.033 and is raised to 1.5, 0.06 gives 1.98 and stays, 10
  // gives 330 and is cut to 3. The vertices start at the centre, so a corner's place is its shift.
  for (const Case& each : {Case{0.001F, 1.5F}, Case{0.06F, 1.98F}, Case{10, 3}}) {
    const std::vector<Corner> corners = CornersOf(vertices, ViewOf(OutlineWidth{each.metres, 1.5F}));
    EXPECT_NEAR(corners[0].at.x, each.pixels, 1e-3) << each.metres;
    EXPECT_NEAR(corners[1].at.y, each.pixels, 1e-3) << each.metres;
    EXPECT_NEAR(corners[2].at.y, -each.pixels, 1e-3) << each.metres;
    EXPECT_TRUE(corners[0].sure && corners[1].sure && corners[2].sure);
  }
  // A unit vector whose dot product with the normal is 0.95, close to where rounded and sharp
  // part.
  vertices[1].outward = glm::normalize(Vec3(0.95F, std::sqrt(1 - 0.95F * 0.95F), 0));
  EXPECT_FALSE(CornersOf(vertices, ViewOf(OutlineWidth{0.4F, 1.5F}))[1].sure)
      << "the shader may take it for rounded or for sharp";
}

}  // namespace
}  // namespace gfx
