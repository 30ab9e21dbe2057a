/*
 * Plays small hand-built compositions through the engine and checks the quads that come out, then
 * checks the curve, matrix, colour and Bezier maths on its own. The fixture is itself the
 * renderer, so the engine fetches compositions and footage from it by index. A test fills comps,
 * calls At for a moment and reads the vertices, one entry for each quad.
 */
#include "ui/ae/play_engine.h"

#include <gtest/gtest.h>

#include "engine/base/collections.h"
#include "ui/ae/ae_colors.h"
#include "ui/ae/ae_util.h"
#include "ui/ae/bezier_line.h"

namespace AEAuth3 {
namespace {

// A curve holds its end values outside its keys, so a single key gives the same value at every
// time.
AnimCurve Always(float value) { return {{{.value = value}}}; }

class PlayEngineTest : public testing::Test, public IRenderer {
 protected:
  CompItem* GetComposition(int index) override { return HasIndex(comps, index) ? &comps[index] : nullptr; }
  FootageItem* GetFootage(int index) override { return index == 0 ? &footage : nullptr; }

  const std::vector<VertexData>& At(float time) {
    engine.PlayUpdate(*this, comps[0], Mat4(), Color::White(), time, BlendingMode::Normal);
    return engine.Vertices();
  }

  std::vector<CompItem> comps{2};
  FootageItem footage{.frameRate = 1, .width = 10, .height = 20, .files = {{.id = 0}, {.id = 1}, {.id = 2}}};
  PlayEngine engine;
};

TEST_F(PlayEngineTest, DrawsALayerOnlyInItsWindow) {
  // A negative duration reaches back from inPoint: 5 - 2 = 3, so the layer shows from 3 up to, but
  // not at, 5. At 4 the frame is 4 - 5 = -1, which wraps to file 2.
  comps[0].layers = {{.sourceIndex = 0, .inPoint = 5, .duration = -2}};
  for (const auto& [time, quads] : {std::pair{2.9F, 0}, {3, 1}, {4.9F, 1}, {5, 0}})
    EXPECT_EQ(Count(At(time)), quads) << time;
  EXPECT_EQ(At(4)[0].texture, 2) << "a sequence wraps before its start too";
}

TEST_F(PlayEngineTest, AParentPassesOnOnlyItsTransform) {
  comps[0].layers = {{.sourceIndex = 0, .parentIndex = 1, .duration = 1},
                     {.layerFlags = LayerFlag::VideoActive | LayerFlag::NullLayer,
                      .sourceIndex = 0,
                      .duration = 1,
                      .positionX = Always(100),
                      .rotateZ = Always(glm::half_pi<float>()),
                      .opacity = Always(0.5F)}};
  ASSERT_EQ(Count(At(0)), 1);
  EXPECT_EQ(At(0)[0].color, Color::White());
  // The corner (10, 20) turned by 90 degrees is (-20, 10), and the move by 100 makes it (80, 10).
  EXPECT_LT(glm::distance(At(0)[0].point[2], Vec3(80, 10, 0)), 1e-4);

  comps[0].layers[1].parentIndex = 0;
  EXPECT_EQ(Count(At(0)), 1) << "a circle of parents ends";
}

TEST_F(PlayEngineTest, ANestedCompositionInheritsTimeOpacityAndAdding) {
  comps[0].layers = {{.sourceIndex = 0, .duration = 9},
                     {.blendingMode = BlendingMode::Add,
                      .sourceType = ItemType::Comp,
                      .sourceIndex = 1,
                      .duration = 9,
                      .offsetTime = 1,
                      .opacity = Always(0.2F)}};
  comps[1].layers = {{.sourceIndex = 0, .duration = 9}};
  ASSERT_EQ(Count(At(0)), 2);
  // 0.2 * 255 = 51 for the colour channels, while adding keeps the alpha near zero.
  EXPECT_EQ(At(0)[0].color, Color::FromBytes(51, 51, 51, 2));
  EXPECT_EQ(At(0)[0].texture, 1);
  EXPECT_EQ(At(0)[1].color, Color::White()) << "the first layer is drawn last";

  comps[0].layers[1].opacity = Always(0.003F);
  EXPECT_EQ(Count(At(0)), 1);
  // The composition is now too faint to be entered, and the transform from the earlier plays must
  // not linger.
  EXPECT_EQ(engine.GetLayerTransform(comps[1].layers.data()), nullptr);
}

TEST(AEMathTest, CurvesAreCubicBetweenKeys) {
  // A key is time, value, slope in, slope out. With both slopes 0, time 0.25 gives 10 * (3 *
  // 0.0625 - 2 * 0.015625) = 1.5625; from 1 to 2 the slopes equal the rise of 4, so the curve is
  // straight.
  const AnimCurve curve{{{0, 0}, {1, 10, 0, 4}, {2, 14, 4, 0}}};
  for (const auto& [time, value] : {std::pair{-1.0, 0.0}, {0.25, 1.5625}, {0.5, 5}, {1, 10}, {1.25, 11}, {3, 14}}) {
    EXPECT_DOUBLE_EQ(Util::AnimCurveEval(curve, time, 7), value) << time;
  }
  EXPECT_EQ(Util::AnimCurveEval({}, 0, 7), 7);
}

TEST(AEMathTest, DecomposingKeepsAMirror) {
  const Mat4 matrix = ComposeMatrix({1, 2, 3}, Util::QuaternionFromEulerZYX({0.1F, 0.2F, 0.3F}), {2, -3, 4});
  Mat4 stepwise;
  Util::MatrixTranslate(stepwise, {1, 2, 3});
  Util::MatrixRotateX(stepwise, 0.1F);
  Util::MatrixRotateY(stepwise, 0.2F);
  Util::MatrixRotateZ(stepwise, 0.3F);
  Util::MatrixScale(stepwise, {2, -3, 4});
  const auto [scale, rotation, translation] = Util::MatrixDecompose(stepwise);
  // The products are compared, not the parts, since a mirror may move to another axis along with a
  // different rotation.
  const Mat4 again = ComposeMatrix(translation, rotation, scale);
  for (int column = 0; column < 4; ++column) EXPECT_LT(glm::distance(again[column], matrix[column]), 1e-4);
}

TEST(AEMathTest, PremultipliesAndBends) {
  const Color orange = Color::FromBytes(255, 128, 0, 128);
  EXPECT_EQ(AEVertexColorPremultiply::premult(orange, false), Color::FromBytes(128, 64, 0, 128));
  EXPECT_EQ(AEVertexColorPremultiply::premult(orange, true), Color::FromBytes(128, 64, 0, 1));
  EXPECT_EQ(BezierLine::BezierCurve(0.5F, {0, 0}, {0, 100}, {100, 100}), Vec2(62.5F, 87.5F));
  EXPECT_EQ(BezierLine::BezierCurve(-0.5F, {0, 0}, {0, 100}, {100, 100}), Vec2(0, 0));
  EXPECT_EQ(BezierLine::BezierCurve(1.5F, {0, 0}, {0, 100}, {100, 100}), Vec2(100, 100));
}

}  // namespace
}  // namespace AEAuth3
