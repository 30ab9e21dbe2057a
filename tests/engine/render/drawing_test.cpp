#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/facing.h"
#include "engine/render/handed_over.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effect.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"

namespace gfx {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, color, color.ToHex()) {
  *result_listener << arg.ToHex();
  return glm::distance(ToVector(arg), ToVector(color)) < 0.03F;
}

const Shader kRotateChannels({.name = "test-rotate",
                              .fragment = "uniform sampler2D _MainTex; in vec2 vUv;"
                                          "void main() { fragColor = texture(_MainTex, vUv).brga; }",
                              .state = kOverwrite});
const Shader kBroken({.name = "test-broken", .fragment = "nonsense"});
// Reads the picture two pixels to the right and one down, and three to the left.
const Shader kWholeSteps({.name = "test-whole-steps",
                          .fragment = "uniform sampler2D _MainTex; uniform vec2 uTexelSize; in vec2 vUv;"
                                      "void main() { fragColor = 0.5 * (texture(_MainTex, vUv + uTexelSize * "
                                      "vec2(2, -1)) + texture(_MainTex, vUv - uTexelSize * vec2(3, 0))); }",
                          .state = kOverwrite});
// Shows the complement of the tint.
const Shader kInverse({.name = "test-inverse",
                       .vertex = kMeshVertexSource,
                       .fragment = "in vec4 vColor; void main() { fragColor = vec4(vColor.a - vColor.rgb, vColor.a); }",
                       .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}}});

class Rework final : public PostEffect {
 public:
  void Apply(RenderTexture& source, RenderTexture& destination) override {
    ++applied;
    work(source, destination);
  }
  bool LeavesUnchanged() override { return unchanged; }
  int applied = 0;
  bool unchanged = false;
  std::function<void(RenderTexture&, RenderTexture&)> work = [](RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination, Material("test-rotate"));
  };
};

// Rotates the channels, or as the last effect of a smoothed picture, gives a glow of half green instead.
class Glow final : public PostEffect {
 public:
  void Apply(RenderTexture& source, RenderTexture& destination) override {
    ++applied;
    Blit(source, destination, Material("test-rotate"));
  }
  Shared<Texture> ApplyOrGlow(RenderTexture& /*source*/, RenderTexture& /*destination*/) override {
    ++glowed;
    glow->BeginDrawing(glow->Whole());
    RenderTexture::Clear(Color{0, 0.5F, 0}, false);
    return glow;
  }
  int applied = 0;
  int glowed = 0;
  Shared<RenderTexture> glow = MakeShared<RenderTexture>(TargetFormat{.size = {8, 8}, .depth = false});
};

// A shape that counts the times it is drawn.
class CountedShape final : public MeshRenderer {
 public:
  void Draw(const View& view, int part) override {
    ++draws;
    MeshRenderer::Draw(view, part);
  }
  int draws = 0;
};

// A camera sees 16 by 9 units, and a unit is 10 pixels.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() { Display::Get().SetTarget({160, 90}); }

  static Camera& AddCamera(float depth, ClearMode clear, int layer) {
    Node& node = Node::Create("Camera");
    node.SetLocalPosition({0, 0, -10});
    auto& added = node.Add<Camera>();
    added.orthographic = true;
    added.orthographicSize = 4.5F;
    added.depth = depth;
    added.clear = clear;
    added.SetCullingMask(MaskOfLayer(layer));
    return added;
  }
  // Four units across.
  template <typename Shown = MeshRenderer>
  static Shown& AddShape(Color color, Vec3 position = {}, int layer = 0) {
    Node& node = Node::Create("Shape");
    node.SetLocalPosition(position);
    node.SetLocalScale(Vec3(4));
    node.SetLayer(layer);
    auto& renderer = node.Add<Shown>();
    renderer.shape = Shape::kQuad;
    renderer.color = color;
    renderer.SetMaterial(MakeShared<Material>("unlit"));
    return renderer;
  }
  // As the game draws in software: one sample, smoothed, in perspective from a little above the middle.
  void LookInPerspective(float fieldOfView) {
    Display& display = Display::Get();
    display.SetSamples(1);
    display.SetEdgeSmoothing(true);
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    camera.GetNode().SetLocalPosition({0, 1, -6});
    camera.GetNode().LookAt({0, 0, 0});
  }
  Color Shown(int x = 0, int y = 0) {
    RunFrames();
    return Display::Get().ReadPicture().At(80 + x, 45 + y);
  }

  Camera& camera = AddCamera(0, ClearMode::kColor, 0);
};

TEST_F(DrawingTest, CamerasDrawByDepthWithTheirLayersClearModesAndViewports) {
  for (const int samples : {1, 4}) {
    Display::Get().SetSamples(samples);
    Camera& front = AddCamera(1, ClearMode::kDepth, 1);
    camera.background = kBlue;
    AddShape(kRed);
    AddShape(kGreen, {2, 0, 5}, 1);
    EXPECT_THAT(Shown(10), Looks(kGreen));
    EXPECT_THAT(Shown(-10), Looks(kRed));
    EXPECT_THAT(Shown(-60), Looks(kBlue));
    front.depth = -1;
    EXPECT_THAT(Shown(30), Looks(kBlue));

    front.depth = 1;
    front.clear = ClearMode::kColor;
    front.viewport = {0.5F, 0, 2, 1};
    EXPECT_THAT(Shown(-10), Looks(kRed));
    EXPECT_THAT(Shown(10), Looks(Color::Black()));
    EXPECT_THAT(Shown(50), Looks(kGreen));
    front.SetEnabled(false);
  }
}

TEST_F(DrawingTest, ACameraBelowOneThatCoversTheScreenIsLeftOutUnlessItsDepthReachesWhatFollows) {
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(false);
  auto& below = AddShape<CountedShape>(kRed);
  Camera& over = AddCamera(1, ClearMode::kColor, 1);
  over.background = kBlue;
  auto& effect = over.GetNode().Add<Rework>();
  effect.work = [](RenderTexture& source, RenderTexture& destination) { Blit(source, destination); };
  // Drawn last, larger than the red square and behind it: the red square's depth hides its middle.
  Camera& after = AddCamera(2, ClearMode::kNothing, 2);
  AddShape(kGreen, {0, 0, 5}, 2).GetNode().SetLocalScale(Vec3(8));

  struct Case {
    const char* name;
    ClearMode overClears;
    Rect overViewport;
    bool throughAPicture;
    ClearMode afterClears;
    bool belowDrawn;
    Color middle;
  };
  const Rect whole{0, 0, 1, 1};
  const Case cases[] = {
      {"covered, straight", ClearMode::kColor, whole, false, ClearMode::kNothing, false, kGreen},
      {"covered through a picture, the depth cleared after", ClearMode::kColor, whole, true, ClearMode::kDepth, false,
       kGreen},
      {"covered through a picture, the depth kept after", ClearMode::kColor, whole, true, ClearMode::kNothing, true,
       kBlue},
      {"not covered", ClearMode::kDepth, whole, false, ClearMode::kDepth, true, kGreen},
      {"covered in part", ClearMode::kColor, {0, 0, 0.5F, 1}, false, ClearMode::kDepth, true, kGreen},
  };
  for (float nudge = 0; const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A tenth of a pixel, so that it is not kept as a still thing.
    nudge += 0.01F;
    below.GetNode().SetLocalPosition({nudge, 0, 0});
    over.clear = each.overClears;
    over.viewport = each.overViewport;
    effect.SetEnabled(each.throughAPicture);
    after.clear = each.afterClears;
    const int before = below.draws;
    EXPECT_THAT(Shown(), Looks(each.middle));
    EXPECT_EQ(below.draws > before, each.belowDrawn);
    EXPECT_THAT(Shown(30), Looks(kGreen));
    EXPECT_THAT(Shown(-60), Looks(each.overClears == ClearMode::kColor ? kBlue : Color::Black()))
        << "the lower camera's background, or the one over it";
  }
}

// How many pixels of the picture are none of these colours, as the edges that smoothing blends are.
int CountBlended(const Picture& picture, std::initializer_list<Color> colors) {
  int blended = 0;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Color shown = picture.At(x, y);
      blended += std::ranges::none_of(
          colors, [&](Color color) { return glm::distance(ToVector(shown), ToVector(color)) < 0.03F; });
    }
  }
  return blended;
}

TEST_F(DrawingTest, EdgesAtOneSampleAreSmoothedOverThePictureButNotTheDetailOfSeeThroughThings) {
  MeshRenderer& square = AddShape(Color::White());
  square.GetNode().SetLocalEuler({0, 0, 30});
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(false);
  RunFrames();
  EXPECT_EQ(CountBlended(display.ReadPicture(), {Color::Black(), Color::White()}), 0);
  display.SetEdgeSmoothing(true);
  EXPECT_THAT(Shown(), Looks(Color::White()));
  EXPECT_THAT(Shown(-60), Looks(Color::Black()));
  EXPECT_GT(CountBlended(display.ReadPicture(), {Color::Black(), Color::White()}), 40);
  display.SetSamples(4);
  EXPECT_FALSE(display.SmoothsEdges()) << "samples smooth the edges themselves";

  // Slanting stripes on a see-through square, drawn after the smoothing.
  display.SetSamples(1);
  square.SetEnabled(false);
  Picture stripes = Picture::Filled({4, 1}, kRed);
  for (const int x : {1, 3}) stripes.Set(x, 0, kGreen);
  const auto texture = MakeShared<Texture>(std::move(stripes));
  texture->filter = Filter::kNearest;
  MeshRenderer& glass = AddShape(Color::White());
  glass.GetNode().SetLocalEuler({0, 0, 30});
  glass.GetMaterial().blend = Blend::kAlpha;
  glass.GetMaterial().SetTexture("_MainTex", texture);
  RunFrames();
  EXPECT_EQ(CountBlended(display.ReadPicture(), {Color::Black(), kRed, kGreen}), 0);
}

TEST_F(DrawingTest, ACameraThatKeepsTheDepthFindsTheScreensClearedInEveryFrame) {
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(true);
  // The first camera smooths a slanting square through a picture of its own, and draws nothing on the screen's depth.
  camera.background = kBlue;
  AddShape(Color::White(), {-6, 0, 0}).GetNode().SetLocalEuler({0, 0, 30});
  AddCamera(1, ClearMode::kNothing, 1);
  MeshRenderer& shape = AddShape(kRed, {3, 0, -5}, 1);
  EXPECT_THAT(Shown(30), Looks(kRed));
  EXPECT_THAT(Shown(-60), Looks(Color::White()));
  shape.GetNode().SetLocalPosition({3, 0, 5});
  shape.color = kGreen;
  EXPECT_THAT(Shown(30), Looks(kGreen)) << "farther than what it drew in the frame before";
}

TEST_F(DrawingTest, TheSkyFillsWhatTheOpaqueThingsLeaveButNotUnderTheDepthOfOneThatBlends) {
  Display& display = Display::Get();
  display.SetSamples(1);
  camera.clear = ClearMode::kSky;
  camera.background = kBlue;
  // A slanting square has edges to smooth, which brings the camera a picture of its own.
  AddShape(kRed, {-6, 0, 0}).GetNode().SetLocalEuler({0, 0, 30});
  for (const bool smoothed : {false, true}) {
    SCOPED_TRACE(smoothed);
    display.SetEdgeSmoothing(smoothed);
    EXPECT_THAT(Shown(-60), Looks(kRed));
    const Color sky = Shown(60);
    EXPECT_THAT(sky, testing::Not(Looks(kBlue)));
    // Half see-through, but among the opaque things and writing its depth, so that the sky does not cover it.
    MeshRenderer& glass = AddShape(Color{1, 1, 1, 0.5F}, {6, 0, 0});
    Material& material = glass.GetMaterial();
    material.blend = Blend::kAlpha;
    material.depthWrite = true;
    material.queue = kOpaqueQueue;
    EXPECT_THAT(Shown(60), Looks(Color{0.5F, 0.5F, 1})) << "over the background";
    glass.GetNode().Destroy();
    EXPECT_THAT(Shown(60), Looks(sky));
  }
}

TEST_F(DrawingTest, AShellAboutTheEyeHidesTheSkyOnlyWhileTheEyeIsWellWithinIt) {
  // A ball of radius 20 drawn from both sides, about a red box, seen in perspective and smoothed as in the game.
  LookInPerspective(60);
  Display& display = Display::Get();
  camera.clear = ClearMode::kSky;
  MeshRenderer& box = AddShape(kRed);
  box.shape = Shape::kBox;
  box.GetNode().SetLocalEuler({20, 30, 0});
  MeshRenderer& shell = AddShape(kGreen);
  shell.shape = Shape::kSphere;
  shell.GetNode().SetLocalScale(Vec3(40));
  shell.GetMaterial().cull = Cull::kNone;
  // What a camera leaves as it was shows the blue of the last picture.
  const auto drawn = [&](bool surrounds) {
    shell.surrounds = surrounds;
    shell.SetEnabled(false);
    camera.clear = ClearMode::kColor;
    camera.background = kBlue;
    RunFrames();
    shell.SetEnabled(true);
    camera.clear = ClearMode::kSky;
    const std::int64_t before = DrawsHandedOver();
    RunFrames();
    return std::pair(display.ReadPicture(), DrawsHandedOver() - before);
  };

  // Where the eye stands, its far plane, and whether the sky is then left out.
  struct Case {
    Vec3 eye;
    float farClip;
    bool hidden;
  };
  for (const Case& each : {Case{{0, 1, -6}, 100, true}, Case{{0, 2, 9}, 100, true}, Case{{0, 1, -12}, 100, false},
                           Case{{0, 1, -30}, 100, false}, Case{{0, 1, -6}, 20, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}, far {}", each.eye.x, each.eye.y, each.eye.z, each.farClip));
    camera.GetNode().SetLocalPosition(each.eye);
    camera.GetNode().LookAt({0, 0, 0});
    camera.farClip = each.farClip;
    const auto [plain, plainDraws] = drawn(false);
    const auto [shelled, shelledDraws] = drawn(true);
    EXPECT_EQ(plain.bytes, shelled.bytes);
    EXPECT_EQ(shelledDraws, plainDraws - (each.hidden ? 1 : 0));
  }
}

TEST_F(DrawingTest, ACameraOverAnotherSmoothsWhatItDrawsAndLeavesTheRestAsItLies) {
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(true);
  camera.background = kRed;
  AddCamera(1, ClearMode::kDepth, 1);
  // Its corners lie 28 pixels from its centre, straight across and up.
  AddShape(Color::White(), {3, 0, 0}, 1).GetNode().SetLocalEuler({0, 0, 45});
  EXPECT_THAT(Shown(30 + 26), Looks(Color::White()));
  EXPECT_THAT(Shown(30, 26), Looks(Color::White()));
  EXPECT_THAT(Shown(30, -26), Looks(Color::White()));
  const Picture picture = display.ReadPicture();
  EXPECT_GT(CountBlended(picture, {kRed, Color::White()}), 40);
  int changedOutside = 0;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (glm::distance(Vec2(x, y), Vec2(80 + 30, 45)) > 30) changedOutside += picture.At(x, y) != kRed;
    }
  }
  EXPECT_EQ(changedOutside, 0);
}

// A shape of four units across that follows its bone, as a posed figure does, so that it is never still.
SkinnedMeshRenderer& AddFigure(Node& bone, Color color, Shape shape = Shape::kQuad, int layer = 0) {
  MeshData data = BuildShape(shape);
  data.influences.assign(data.vertices.size(), {.bones = glm::u16vec4(0), .weights = {1, 0, 0, 0}});
  data.bindPoses = {Mat4()};
  bone.SetLocalScale(Vec3(4));
  Node& node = Node::Create("Figure");
  node.SetLayer(layer);
  auto& figure = node.Add<SkinnedMeshRenderer>();
  figure.mesh = MakeShared<Mesh>(data);
  figure.bones = {bone};
  figure.color = color;
  figure.SetMaterial(MakeShared<Material>("unlit"));
  return figure;
}

TEST_F(DrawingTest, ACameraOfALowerRateLaysOverItsLastPictureWhileOnlyAPoseChanges) {
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(true);
  camera.background = kRed;
  // Smoothed over the red picture, so drawn ahead.
  Camera& over = AddCamera(1, ClearMode::kDepth, 1);
  Node& bone = Node::Create("Bone");
  SkinnedMeshRenderer& figure = AddFigure(bone, Color::White(), Shape::kQuad, 1);

  float x = 0;
  for (const int rate : {1, 2, 3}) {
    SCOPED_TRACE(rate);
    over.framesPerPicture = rate;
    figure.color = figure.color == kGreen ? kBlue : kGreen;
    EXPECT_THAT(Shown(x * 10), Looks(figure.color)) << "a change of colour is drawn at once";
    // Five units across: the new place and the old do not meet.
    x = x == 0 ? 5 : 0;
    bone.SetLocalPosition({x, 0, 0});
    for (int frame = 1; frame < rate; ++frame) {
      EXPECT_THAT(Shown(x * 10), Looks(kRed)) << "the last picture stands in frame " << frame;
    }
    EXPECT_THAT(Shown(x * 10), Looks(figure.color));
  }
  over.GetNode().SetLocalPosition({x + 5, 0, -10});
  EXPECT_THAT(Shown(-50), Looks(figure.color)) << "a camera that moves draws at once";
}

TEST_F(DrawingTest, WhatACameraKeepsOfItsStillThingsLeavesEveryPixelAsDrawingThemAllWould) {
  camera.background = kBlue;
  auto& effect = camera.GetNode().Add<Rework>();
  effect.work = [](RenderTexture& source, RenderTexture& destination) { Blit(source, destination); };
  // A slanting square behind the figure's road, and one in front of it; the figure goes between them.
  auto& back = AddShape<CountedShape>(kRed, {0, 0, 2});
  back.GetNode().SetLocalEuler({0, 0, 30});
  back.GetNode().SetLocalScale(Vec3(9));
  auto& front = AddShape<CountedShape>(kGreen, {4, 0, -2});
  Node& bone = Node::Create("Bone");
  // Outlined, it draws a little beyond its bounds.
  SkinnedMeshRenderer& figure = AddFigure(bone, Color::White(), Shape::kSphere);
  figure.SetMaterials({});
  figure.GetMaterial().SetColor("_OutlineColor", Color{1, 1, 0});
  // Above it a fading one, whose depth goes first, and which with smoothing is drawn over the smoothed picture.
  Node& fadingBone = Node::Create("Bone");
  AddFigure(fadingBone, Color::White().WithAlpha(0.5F));
  // Behind it a square one, which fills its bounds. Where the others stand second, it ends partway along the level top
  // edge of the near square, so that smoothing the rest of that edge reads what it draws.
  Node& squareBone = Node::Create("Bone");
  AddFigure(squareBone, Color{0.5F, 0.5F, 0.5F});

  enum class Way { kSmoothed, kStraight, kThroughAnEffect };
  for (const Way way : {Way::kSmoothed, Way::kStraight, Way::kThroughAnEffect}) {
    SCOPED_TRACE(static_cast<int>(way));
    Display& display = Display::Get();
    display.SetSamples(1);
    display.SetEdgeSmoothing(way == Way::kSmoothed);
    effect.SetEnabled(way == Way::kThroughAnEffect);
    // From another place along its axis, which shows the same, each way begins from nothing kept.
    camera.GetNode().SetLocalPosition({0, 0, -10.0F - static_cast<float>(way)});

    std::vector<Picture> pictures;
    std::vector<int> draws;
    for (const float x : {-6.0F, -2.0F, 4.0F, 6.0F, -2.0F, -2.0F}) {
      bone.SetLocalPosition({x, 0, 0});
      fadingBone.SetLocalPosition({x, 3, 0});
      squareBone.SetLocalPosition({x + 3.6F, 1, 0.5F});
      // The screen is drawn over everywhere: what it held before, where a frame left a part out, would show.
      display.Target()->BeginDrawing(display.Target()->Whole());
      RenderTexture::Clear(Color{1, 0, 1}, false);
      const int before = back.draws + front.draws;
      RunFrames();
      draws.push_back(back.draws + front.draws - before);
      pictures.push_back(display.ReadPicture());
    }
    // Drawn whole in the first two frames, the second time kept; from the third on the still squares are not drawn.
    EXPECT_THAT(draws, testing::ElementsAre(2, 2, 0, 0, 0, 0));
    const auto shownAt = [&](int frame, float x) { return pictures.at(frame).At(80 + static_cast<int>(x * 10), 45); };
    EXPECT_THAT(shownAt(2, 4), Looks(kGreen)) << "behind the nearer square";
    EXPECT_THAT(shownAt(2, -2), Looks(kRed)) << "where it was, it left nothing";
    EXPECT_GT(glm::min(shownAt(3, 6).r, shownAt(3, 6).g), 0.5F);
    EXPECT_TRUE(pictures[4].bytes == pictures[1].bytes) << "kept, as drawn whole";
    EXPECT_TRUE(pictures[5].bytes == pictures[1].bytes) << "kept, as drawn whole";
  }
}

TEST_F(DrawingTest, StillThingsAreKeptOnlyWhileWhatMovesCoversLessThanHalfOfThePicture) {
  auto& square = AddShape<CountedShape>(kRed, {0, 0, 2});
  Node& bone = Node::Create("Bone");
  AddFigure(bone, Color::White());
  const auto drawsInFrames = [&](float scale) {
    std::vector<int> draws;
    for (int frame = 0; frame < 4; ++frame) {
      // Sixteen by nine units are seen; it moves in every frame.
      bone.SetLocalScale({scale, scale, 1});
      bone.SetLocalPosition({0.1F * static_cast<float>(frame % 2), 0, 0});
      const int before = square.draws;
      RunFrames();
      draws.push_back(square.draws - before);
    }
    return draws;
  };
  EXPECT_THAT(drawsInFrames(12), testing::ElementsAre(1, 1, 1, 1)) << "the square is drawn in every frame";
  EXPECT_THAT(drawsInFrames(4), testing::ElementsAre(1, 1, 0, 0)) << "the square is kept";

  // The driver draws a frame after many that it did not draw: what was kept for the last one goes before that frame
  // draws, rather than beside what it draws.
  Display::Get().ClearTarget();
  RunFrames(200);
  Display::Get().SetTarget({160, 90});
  EXPECT_THAT(drawsInFrames(4), testing::ElementsAre(1, 1, 0, 0)) << "drawn anew, and kept again";
}

TEST_F(DrawingTest, AChangeToWhatAStillThingShowsOrHowItIsSeenShowsAtOnce) {
  camera.background = kBlue;
  MeshRenderer& square = AddShape(Color::White());
  square.SetMaterials({});
  auto& light = Node::Create("Light").Add<Light>();
  light.GetNode().LookAt(kForward);
  const auto texture = MakeShared<Texture>(Picture::Filled({1, 1}, Color::White()));
  square.GetMaterial().SetTexture("_MainTex", texture);
  const Color lit = Shown();
  // Each change, with what the square's middle shows then; each is put back after.
  const std::vector<std::tuple<std::string, std::function<void()>, std::function<bool(Color)>, std::function<void()>>>
      changes{
          {"its colour", [&] { square.color = kGreen; }, [](Color c) { return c.r < 0.1F && c.g > 0.5F; },
           [&] { square.color = Color::White(); }},
          {"its material", [&] { square.GetMaterial().SetColor("_Color", kGreen); },
           [](Color c) { return c.r < 0.1F && c.g > 0.5F; },
           [&] { square.GetMaterial().SetColor("_Color", Color::White()); }},
          {"its texture", [&] { texture->Edit().Set(0, 0, kGreen); }, [](Color c) { return c.r < 0.1F && c.g > 0.5F; },
           [&] { texture->Edit().Set(0, 0, Color::White()); }},
          {"its place", [&] { square.GetNode().SetLocalPosition({7, 0, 0}); },
           [](Color c) { return c.b > 0.9F && c.r < 0.1F; }, [&] { square.GetNode().SetLocalPosition({}); }},
          {"the camera", [&] { camera.GetNode().SetLocalPosition({7, 0, -10}); },
           [](Color c) { return c.b > 0.9F && c.r < 0.1F; }, [&] { camera.GetNode().SetLocalPosition({0, 0, -10}); }},
          {"the light", [&] { light.intensity = 0.2F; }, [&](Color c) { return c.r < lit.r - 0.1F; },
           [&] { light.intensity = 1; }},
          {"the fog", [&] { Atmosphere::Current() = {.fog = true, .fogColor = kGreen, .fogEndDistance = 5}; },
           [](Color c) { return c.r < 0.1F && c.g > 0.5F; }, [&] { Atmosphere::Current() = {}; }},
          {"hidden", [&] { square.SetEnabled(false); }, [](Color c) { return c.b > 0.9F && c.r < 0.1F; },
           [&] { square.SetEnabled(true); }},
      };
  for (const auto& [what, change, expected, back] : changes) {
    SCOPED_TRACE(what);
    RunFrames(3);
    ASSERT_EQ(Shown(), lit);
    change();
    const Color changed = Shown();
    EXPECT_TRUE(expected(changed)) << changed.ToHex();
    back();
    EXPECT_EQ(Shown(), lit);
  }
}

TEST(PixelRectTest, WhatLiesOutsideAreasCoversEachPixelThatNoneCoversOnceInFewBands) {
  const PixelRect whole{{2, 1}, {12, 10}};
  const struct {
    const char* what;
    std::vector<PixelRect> areas;
    std::size_t bands;
  } cases[] = {
      {"no area", {}, 1},
      {"an empty one", {{{5, 5}, {0, 3}}}, 1},
      {"all of it and more", {{{0, 0}, {20, 20}}}, 0},
      {"one in the middle", {{{5, 4}, {3, 3}}}, 4},
      {"one off a corner", {{{-3, -3}, {8, 8}}}, 2},
      {"two that overlap", {{{4, 2}, {5, 5}}, {{6, 4}, {5, 5}}}, 6},
      {"two side by side", {{{4, 4}, {3, 3}}, {{7, 4}, {3, 3}}}, 4},
      {"one above another, apart", {{{4, 2}, {3, 2}}, {{4, 6}, {3, 2}}}, 7},
  };
  for (const auto& [what, areas, bands] : cases) {
    SCOPED_TRACE(what);
    const std::vector<PixelRect> outside = Outside(areas, whole);
    EXPECT_EQ(outside.size(), bands);
    const auto holding = [](const std::vector<PixelRect>& rects, Vec2Int pixel) {
      return std::ranges::count_if(rects, [&](const PixelRect& rect) {
        return glm::all(glm::greaterThanEqual(pixel, rect.min)) && glm::all(glm::lessThan(pixel, rect.min + rect.size));
      });
    };
    for (int y = -1; y <= 12; ++y) {
      for (int x = 0; x <= 15; ++x) {
        const bool inWhole = holding({whole}, {x, y}) == 1;
        const bool covered = holding(areas, {x, y}) > 0;
        ASSERT_EQ(holding(outside, {x, y}), inWhole && !covered ? 1 : 0) << x << "," << y;
      }
    }
  }
}

TEST_F(DrawingTest, ALargeAreaIsSmoothedInTwoPassesToThePixelsThatOnePassGivesIt) {
  // Slanting bands of three colours on the left, a soft ramp and a clear hole on the right: edges, plain pixels, and
  // edges that fade out. Its tiles are smoothed one pass each, the whole in two.
  constexpr int kSide = 512;
  constexpr int kTile = kSide / 4;
  static_assert(kSide * kSide >= kLeastPixelsSmoothedInTwoPasses &&
                kTile * kTile < kLeastOverwrittenPixelsSmoothedInTwoPasses);
  Picture pattern = Picture::Filled({kSide, kSide}, Color::White());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      constexpr Color kBands[] = {kRed, kGreen, kBlue};
      const float ramp = static_cast<float>(y) / kSide;
      const bool hole = glm::distance(Vec2(x, y), Vec2(kSide * 3 / 4, kSide / 2)) < kSide / 6.0F;
      pattern.Set(x, y,
                  hole            ? Color::Clear()
                  : x < kSide / 2 ? kBands[(x + 2 * y) / 37 % 3]
                                  : Color{ramp, ramp, 1 - ramp});
    }
  }
  const auto texture = MakeShared<Texture>(std::move(pattern));
  texture->filter = Filter::kNearest;
  RenderTexture source({.size = {kSide, kSide}});
  Blit(*texture, source);
  // Smoothed first, a plain picture leaves every pixel of the buffer that marks the plain ones marked.
  RenderTexture plain({.size = {kSide, kSide}});
  Blit(*MakeShared<Texture>(Picture::Filled({kSide, kSide}, kRed)), plain);
  for (const Blend blend : {Blend::kOpaque, Blend::kAlpha}) {
    SCOPED_TRACE(EnumName(blend));
    const auto smoothed = [&](bool inTiles) {
      RenderTexture target({.size = {kSide, kSide}});
      SmoothEdges(plain, target, target.Whole(), blend);
      target.BeginDrawing(target.Whole());
      RenderTexture::Clear(Color{0.5F, 0.25F, 0}, true);
      if (!inTiles) SmoothEdges(source, target, target.Whole(), blend);
      for (int y = 0; inTiles && y < kSide; y += kTile) {
        for (int x = 0; x < kSide; x += kTile)
          SmoothEdges(source, target, target.Whole(), blend, PixelRect{{x, y}, {kTile, kTile}});
      }
      return target.ReadPixels();
    };
    const Picture whole = smoothed(false);
    EXPECT_EQ(whole.bytes, smoothed(true).bytes);
    EXPECT_GT(CountBlended(whole, {kRed, kGreen, kBlue, Color{0.5F, 0.25F, 0}}), 4 * kSide) << "the edges are smoothed";
  }
}

TEST_F(DrawingTest, APassThatReadsOnlyTheMiddlesOfPixelsGivesTheBytesOfAFilteredOne) {
  // Noise of an odd size, whose neighbours differ in every channel.
  const Vec2Int size(173, 97);
  Picture noise = Picture::Filled(size, Color::White());
  SeededRandom random(7);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) noise.Set(x, y, Color{random.Value(), random.Value(), random.Value()});
  }
  const auto texture = MakeShared<Texture>(std::move(noise));
  texture->filter = Filter::kNearest;
  RenderTexture source({.size = size});
  Blit(*texture, source);
  const Material steps("test-whole-steps");
  const auto drawn = [&](Vec2Int at, bool unfiltered) {
    RenderTexture destination({.size = at});
    unfiltered ? BlitPixelForPixel(source, destination, steps) : Blit(source, destination, steps);
    return destination.ReadPixels().bytes;
  };
  EXPECT_EQ(drawn(size, true), drawn(size, false));
  EXPECT_EQ(source.filter, Filter::kLinear) << "the source is read filtered again afterwards";
  // Onto a smaller picture it reads between the middles, and stays filtered.
  const Vec2Int half = size / 2;
  const std::vector<std::uint8_t> filtered = drawn(half, false);
  EXPECT_EQ(drawn(half, true), filtered);
  source.filter = Filter::kNearest;
  EXPECT_NE(drawn(half, false), filtered) << "filtering shows at this size";
}

// A scene that borrowed a target and is gone leaves nothing that asks for one again.
TEST_F(DrawingTest, ATemporaryTargetThatNobodyAsksForAgainIsDroppedAfterAWhileOfDrawnFrames) {
  std::weak_ptr<RenderTexture> borrowed = RenderTexture::Temporary({.size = {64, 64}}).Pointer();
  RunFrames(30);
  EXPECT_FALSE(borrowed.expired()) << "kept for a while, for the next who asks";
  RunFrames(200);
  EXPECT_TRUE(borrowed.expired());
}

// The driver draws a frame after many that it did not draw: what the frame before borrowed, and nobody asked for since,
// is given back to the device before the frame draws, rather than held beside what it borrows.
TEST_F(DrawingTest, ATemporaryTargetThatWentIdleWhileNothingWasDrawnIsGoneBeforeTheNextFrameDraws) {
  GLint name = 0;
  {
    const Shared<RenderTexture> borrowed = RenderTexture::Temporary({.size = {64, 64}});
    borrowed->Bind(0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  }
  ASSERT_TRUE(glIsTexture(name));
  Display::Get().ClearTarget();
  RunFrames(200);
  Display::Get().SetTarget({160, 90});
  auto& effect = camera.GetNode().Add<Rework>();
  std::optional<bool> keptWhileDrawing;
  effect.work = [&](RenderTexture& source, RenderTexture& destination) {
    keptWhileDrawing = glIsTexture(name);
    Blit(source, destination, Material("test-rotate"));
  };
  RunFrames();
  EXPECT_EQ(keptWhileDrawing, false);
}

// A scene that is left gives back what it borrowed and let go at once, without waiting for frames to be drawn; what
// is still held stays.
TEST_F(DrawingTest, LeavingASceneDropsTheTemporaryTargetsThatNobodyHoldsAndKeepsTheHeldOnes) {
  // A size that the frames drawn meanwhile do not borrow themselves.
  const TargetFormat kBorrowed{.size = {37, 23}};
  const Shared<RenderTexture> held = RenderTexture::Temporary(kBorrowed);
  std::weak_ptr<RenderTexture> letGo = RenderTexture::Temporary(kBorrowed).Pointer();
  RunFrames(30);
  ASSERT_FALSE(letGo.expired());
  RenderTexture::DropFreeTemporaries();
  EXPECT_TRUE(letGo.expired());
  EXPECT_NE(RenderTexture::Temporary(kBorrowed), held) << "the held one is not lent again";
  EXPECT_EQ(held.Pointer().use_count(), 2) << "the pool keeps the held one for when it is let go";
}

TEST_F(DrawingTest, AnAreaOffTheCornerOfItsTargetIsOverwrittenInTwoPassesToThePixelsThatOnePassGivesIt) {
  // Dots on a soft ramp, at every place within the blocks of pixels that a software device shades at once, so that the
  // edges that only a neighbour across the border of a block makes are there too. The picture is too small to be
  // smoothed in two passes where it is blended, and lies off the corner of a larger target. Smoothed whole, and in
  // tiles of one pass each.
  constexpr int kSide = 300;
  constexpr int kTile = kSide / 3;
  constexpr int kApart = 7;
  static_assert(kSide * kSide >= kLeastOverwrittenPixelsSmoothedInTwoPasses &&
                kSide * kSide < kLeastPixelsSmoothedInTwoPasses &&
                kTile * kTile < kLeastOverwrittenPixelsSmoothedInTwoPasses);
  Picture pattern = Picture::Filled({kSide, kSide}, Color::White());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float ramp = static_cast<float>(x + y) / (2 * kSide);
      const bool dot = x % kApart == 3 && y % kApart == 5;
      pattern.Set(x, y,
                  dot ? (x / kApart % 2 ? Color::White() : kBlue) : Color{0.25F + ramp / 2, 0.5F, 0.75F - ramp / 2});
    }
  }
  const auto texture = MakeShared<Texture>(std::move(pattern));
  texture->filter = Filter::kNearest;
  RenderTexture source({.size = {kSide, kSide}});
  Blit(*texture, source);
  const PixelRect area{{5, 3}, {kSide, kSide}};
  const auto smoothed = [&](bool inTiles) {
    RenderTexture target({.size = area.min + area.size + 2});
    target.BeginDrawing(target.Whole());
    RenderTexture::Clear(kRed, true);
    if (!inTiles) SmoothEdges(source, target, area, Blend::kOpaque);
    for (int y = 0; inTiles && y < kSide; y += kTile) {
      for (int x = 0; x < kSide; x += kTile)
        SmoothEdges(source, target, area, Blend::kOpaque, PixelRect{{x, y}, {kTile, kTile}});
    }
    return target.ReadPixels();
  };
  const Picture whole = smoothed(false);
  EXPECT_EQ(whole.bytes, smoothed(true).bytes);
  EXPECT_THAT(whole.At(2, 1), Looks(kRed)) << "the target is kept outside the area";
  EXPECT_THAT(whole.At(kSide + 6, kSide + 4), Looks(kRed)) << "the target is kept outside the area";
  EXPECT_GT(CountBlended(whole, {kRed, kBlue, Color::White()}), kSide * kSide / 2) << "the ramp is copied";
}

TEST_F(DrawingTest, TheScreenIsBlackWhereTheFirstCameraDoesNotCoverIt) {
  Display::Get().SetSamples(1);
  Display::Get().SetEdgeSmoothing(true);
  camera.background = kBlue;
  for (const bool jagged : {false, true}) {
    SCOPED_TRACE(jagged);
    // A slanting square has edges to smooth, which brings the camera a picture of its own.
    MeshRenderer& square = AddShape(kRed, {-6, 0, 0});
    square.GetNode().SetLocalEuler({0, 0, 30});
    square.SetEnabled(jagged);
    camera.viewport = {0, 0, 1, 1};
    EXPECT_THAT(Shown(60), Looks(kBlue));
    camera.viewport = {0, 0, 0.5F, 1};
    EXPECT_THAT(Shown(-20), Looks(kBlue));
    EXPECT_THAT(Shown(60), Looks(Color::Black()));
    camera.viewport = {0, 0, 1, 1};
    camera.clear = ClearMode::kDepth;
    EXPECT_THAT(Shown(60), Looks(Color::Black()));
    camera.clear = ClearMode::kColor;
    square.GetNode().Destroy();
  }
}

// Something that the pass cannot place, so that the camera smooths all of its picture.
class Unplaced final : public Drawable {
 public:
  Unplaced() { Display::Get().Add(*this); }
  ~Unplaced() { Display::Get().Remove(*this); }
  Unplaced(const Unplaced&) = delete;
  Unplaced& operator=(const Unplaced&) = delete;
  void Collect(const View& view, std::vector<DrawItem>& items) override {
    if (view.camera) items.push_back({.drawable = this});
  }
  void Draw(const View& /*view*/, int /*part*/) override {}
};

TEST_F(DrawingTest, ACameraThatClearsSmoothsOnlyAroundWhatItSeesAndShowsItsBackgroundElsewhere) {
  Display& display = Display::Get();
  display.SetSamples(1);
  display.SetEdgeSmoothing(true);
  camera.background = kBlue;
  // Into a picture of its own, which keeps what it was given last.
  camera.target = MakeShared<RenderTexture>(TargetFormat{.size = {160, 90}});
  MeshRenderer& square = AddShape(Color::White(), {-4, 0, 0});
  square.GetNode().SetLocalEuler({0, 0, 30});
  MeshRenderer& glass = AddShape(kRed.WithAlpha(0.5F), {-3, 1, -1});
  glass.GetMaterial().blend = Blend::kAlpha;
  for (const ClearMode clear : {ClearMode::kColor, ClearMode::kDepth}) {
    SCOPED_TRACE(static_cast<int>(clear));
    // Drawn straight it is covered, then smoothed; over others, smoothed onto them.
    camera.clear = clear;
    if (clear == ClearMode::kDepth) AddCamera(-1, ClearMode::kColor, 1).target = camera.target;
    const auto drawn = [&] {
      RunFrames();
      return camera.target->ReadPixels();
    };
    for (const float x : {-4.0F, 4.0F}) {
      square.GetNode().SetLocalPosition({x, 0, 0});
      glass.GetNode().SetLocalPosition({x + 1, 1, -1});
      const Picture bounded = drawn();
      const Picture whole = [&] {
        const Unplaced unplaced;
        return drawn();
      }();
      EXPECT_EQ(bounded.bytes, whole.bytes) << "at " << x;
      EXPECT_GT(CountBlended(bounded, {kBlue, Color::White(), kRed, Color{0.5F, 0, 0.5F}, Color{1, 0.5F, 0.5F}}), 20);
    }
  }
}

TEST_F(DrawingTest, SeeThroughThingsGoBySortingOrderAndThenFarToNear) {
  MeshRenderer& near = AddShape(kRed.WithAlpha(0.5F), {0, 0, -1});
  MeshRenderer& far = AddShape(kGreen);
  for (MeshRenderer* renderer : {&near, &far}) renderer->GetMaterial().blend = Blend::kAlpha;
  EXPECT_THAT(Shown(), Looks(Color{0.5F, 0.5F, 0}));
  near.GetMaterial().blend = Blend::kAdditive;
  EXPECT_THAT(Shown(), Looks(Color{0.5F, 1, 0}));
  far.sortingOrder = 1;
  EXPECT_THAT(Shown(), Looks(kGreen));
}

TEST_F(DrawingTest, AMaterialThatIsChangedBelongsToOneRenderer) {
  MeshRenderer& left = AddShape(Color::White(), {-3, 0, 0});
  AddShape(Color::White(), {3, 0, 0}).SetMaterials(left.SharedMaterials());
  left.GetMaterial().SetColor("_Color", kRed);
  left.GetMaterial().SetFloat("_Alpha", 0.5F);
  EXPECT_THAT(Shown(-30), Looks(Color{0.5F, 0, 0}));
  EXPECT_THAT(Shown(30), Looks(Color::White()));
}

TEST_F(DrawingTest, TexturesStandUprightSurviveAFileAndCanBeEdited) {
  Picture picture = Picture::Filled({1, 2}, kRed);
  picture.Set(0, 1, kGreen.WithAlpha(0.5F));
  const std::string file = picture.EncodePng();
  EXPECT_FALSE(Texture::FromFile("no picture"));
  EXPECT_FALSE(Picture::Decode(file.substr(0, 40)));
  const Shared<Texture> texture = Texture::FromFile(file);
  texture->filter = Filter::kNearest;
  Material& material = AddShape(Color::White()).GetMaterial();
  material.blend = Blend::kAlpha;
  material.SetTexture("_MainTex", texture);
  EXPECT_THAT(Shown(0, -10), Looks(kRed));
  EXPECT_THAT(Shown(0, 10), Looks(Color{0, 0.5F, 0}));
  texture->EditRows(1, 1).Set(0, 1, kBlue);
  EXPECT_THAT(Shown(0, 10), Looks(kBlue));
}

// A screen kept for its next visit holds its pictures once: the device's copy of a picture that was not drawn since
// the last forgetting goes, and comes back as it was when the picture is drawn again, from its file or from its edits.
TEST_F(DrawingTest, APictureThatIsNotDrawnLeavesTheDeviceAndComesBackAsItWasWhenDrawnAgain) {
  constexpr std::size_t kBytes = 2 * 2 * 4;
  const Shared<Texture> fromFile = Texture::FromFile(Picture::Filled({2, 2}, kRed).EncodePng());
  const Shared<Texture> edited = MakeShared<Texture>(Picture::Filled({2, 2}, kRed));
  edited->Edit() = Picture::Filled({2, 2}, kBlue);
  Material& material = AddShape(Color::White()).GetMaterial();
  // A change of texture draws the shape again, where the camera would keep its still picture.
  const auto shows = [&](const Shared<Texture>& texture) {
    material.SetTexture("_MainTex", texture);
    RunFrames(2);
    return Shown();
  };
  EXPECT_THAT(shows(fromFile), Looks(kRed));
  EXPECT_EQ(Texture::ForgetUndrawn(), 0U) << "it was drawn since the start";
  EXPECT_EQ(Texture::ForgetUndrawn(), kBytes) << "it was not drawn since";
  EXPECT_EQ(Texture::ForgetUndrawn(), 0U) << "it is forgotten once";
  EXPECT_THAT(shows(edited), Looks(kBlue));
  EXPECT_THAT(shows(fromFile), Looks(kRed)) << "sent again from its file";
  EXPECT_EQ(Texture::ForgetUndrawn(), 0U) << "both were drawn since";
  EXPECT_EQ(Texture::ForgetUndrawn(), 2 * kBytes);
  EXPECT_THAT(shows(edited), Looks(kBlue)) << "sent again with its edits";
}

// A texture that is only ever painted on, as an atlas, is held by the device alone: what is painted waits for the next
// drawing, lands where it was painted over what was there, and stays when pictures that were not drawn are forgotten.
TEST_F(DrawingTest, ATextureOnTheDeviceTakesItsPaintAtTheNextDrawingAndKeepsItThere) {
  const Shared<Texture> page = Texture::OnTheDevice({2, 2});
  page->filter = Filter::kNearest;
  Material& material = AddShape(Color::White()).GetMaterial();
  material.blend = Blend::kAlpha;
  material.SetTexture("_MainTex", page);
  camera.background = kBlue;
  EXPECT_THAT(Shown(-10, -10), Looks(kBlue)) << "it starts transparent";

  Picture& bottom = page->Paint({{0, 0}, {2, 1}});
  bottom.Set(0, 0, kRed);
  bottom.Set(1, 0, kGreen);
  EXPECT_EQ(page->HeldBytes(), 2U * 4) << "until it is drawn";
  EXPECT_THAT(Shown(-10, -10), Looks(kRed));
  EXPECT_EQ(page->HeldBytes(), 0U);
  page->Paint({{1, 1}, {1, 1}}).Set(0, 0, kRed);
  RunFrames(2);
  Texture::ForgetUndrawn();
  EXPECT_EQ(Texture::ForgetUndrawn(), 0U) << "nothing of it is forgotten";
  const Picture read = page->ReadPixels();
  EXPECT_THAT(read.At(0, 0), Looks(kRed));
  EXPECT_THAT(read.At(1, 0), Looks(kGreen));
  EXPECT_EQ(read.At(0, 1).a, 0);
  EXPECT_THAT(read.At(1, 1), Looks(kRed));
  EXPECT_THAT(Shown(10, -10), Looks(kGreen));
  EXPECT_THAT(Shown(10, 10), Looks(kRed));

  page->Wipe({1, 1});
  EXPECT_THAT(Shown(10, -10), Looks(kBlue)) << "wiped";
  EXPECT_EQ(page->ReadPixels().size, Vec2Int(1, 1));
  EXPECT_THROW(page->Edit(), Error);
  EXPECT_THROW(page->Paint({{1, 0}, {1, 1}}), Error) << "outside it";
}

// What a scene that was left no longer draws with gives back its compiled programs, and one that draws with them again
// finds them compiled anew, drawing as they did.
TEST_F(DrawingTest, AShaderVariantThatIsNotUsedLeavesTheDeviceAndIsCompiledAgainWhenUsedAgain) {
  AddShape(kRed, {-4, 0, 0});
  MeshRenderer& inverse = AddShape(kRed, {4, 0, 0});
  inverse.SetMaterial(MakeShared<Material>("test-inverse"));
  // Whatever earlier drawing compiled.
  Shader::ForgetUnused();
  Shader::ForgetUnused();
  const auto shown = [&] { return std::pair(Shown(-40), Shown(40)); };
  constexpr Color kCyan{0, 1, 1};

  EXPECT_THAT(shown(), testing::Pair(Looks(kRed), Looks(kCyan)));
  EXPECT_EQ(Shader::ForgetUnused(), 0) << "all were used since the start";
  inverse.GetNode().SetActive(false);
  EXPECT_THAT(Shown(-40), Looks(kRed));
  EXPECT_EQ(Shader::ForgetUnused(), 1) << "only the inverse went unused";
  EXPECT_GT(Shader::ForgetUnused(), 0) << "nothing was drawn since";
  EXPECT_EQ(Shader::ForgetUnused(), 0) << "each is forgotten once";

  inverse.GetNode().SetActive(true);
  EXPECT_THAT(shown(), testing::Pair(Looks(kRed), Looks(kCyan))) << "compiled again";
  EXPECT_EQ(Shader::ForgetUnused(), 0);

  // Nor does a compiled program keep its stages, whose sources and compiled forms the device would hold beside it.
  Shader::ForgetUnused();
  Shader::ForgetUnused();
  kInverse.Use("FOG");
  GLint program = 0;
  GLint stages = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &stages);
  EXPECT_EQ(stages, 0);
}

// Green at half depth wherever what lies there is farther, which leaves the depth as it is.
const Shader kGreenAtHalfDepth({.name = "test-green-at-half-depth",
                                .vertex = "void main() { gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0); }",
                                .fragment = "void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }",
                                .state = {.cull = Cull::kNone, .depthWrite = false}});

TEST_F(DrawingTest, ACopiedAreaTakesItsColourAndDepthToWhereItIsPut) {
  const PixelRect from{{2, 3}, {4, 5}};
  const Vec2Int to{9, 6};
  RenderTexture source({.size = {16, 12}});
  RenderTexture target({.size = {16, 12}});
  // Red and near on the source, blue and far on the target.
  source.BeginDrawing(source.Whole());
  glClearDepthf(0.25F);
  RenderTexture::Clear(kRed, true);
  glClearDepthf(1);
  target.BeginDrawing(target.Whole());
  RenderTexture::Clear(kBlue, true);
  source.CopyDrawnTo(from, target, to);
  target.BeginDrawing(target.Whole());
  Material("test-green-at-half-depth").Use();
  DrawCover();
  const Picture picture = target.ReadPixels();
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const Vec2Int pixel{x, y};
      const bool copied = glm::all(glm::greaterThanEqual(pixel, to)) && glm::all(glm::lessThan(pixel, to + from.size));
      ASSERT_THAT(picture.At(x, y), Looks(copied ? kRed : kGreen)) << x << "," << y;
    }
  }
}

TEST_F(DrawingTest, ATargetTextureKeepsItsAlphaAndIsDrawnFirstOrOnDemand) {
  Camera& studio = AddCamera(5, ClearMode::kColor, 1);
  studio.background = Color::Clear();
  studio.target = MakeShared<RenderTexture>(TargetFormat{.size = {32, 32}, .samples = 2});
  MeshRenderer& model = AddShape(kRed, {}, 1);
  camera.background = kBlue;
  Material& screen = AddShape(Color::White()).GetMaterial();
  screen.blend = Blend::kAlpha;
  screen.SetTexture("_MainTex", studio.target);
  EXPECT_THAT(Shown(), Looks(kRed));
  EXPECT_THAT(Shown(16), Looks(kBlue));

  studio.SetEnabled(false);
  model.color = kGreen;
  EXPECT_THAT(Shown(), Looks(kRed));
  studio.Render();
  EXPECT_THAT(studio.target->ReadPixels().At(16, 16), Looks(kGreen));
}

TEST_F(DrawingTest, ACameraAskedToDrawSoonDrawsIntoItsTargetOnceWhenTheScreenIsNotDrawn) {
  Camera& studio = AddCamera(5, ClearMode::kColor, 1);
  studio.target = MakeShared<RenderTexture>(TargetFormat{.size = {32, 32}, .samples = 2});
  MeshRenderer& model = AddShape(kRed, {}, 1);
  Display& display = Display::Get();
  display.ClearTarget();
  RunFrames();
  EXPECT_THAT(studio.target->ReadPixels().At(16, 16), Looks(Color::Clear())) << "not drawn without a screen";

  display.DrawSoon(studio);
  RunFrames();
  EXPECT_THAT(studio.target->ReadPixels().At(16, 16), Looks(kRed));
  model.color = kGreen;
  RunFrames();
  EXPECT_THAT(studio.target->ReadPixels().At(16, 16), Looks(kRed)) << "once";

  // A camera gone before the frame is passed over.
  display.DrawSoon(studio);
  studio.GetNode().Destroy();
  RunFrames();
}

TEST_F(DrawingTest, PostEffectsChainAndABrokenOneIsSkipped) {
  camera.background = kRed;
  Node& node = AddCamera(1, ClearMode::kDepth, 1).GetNode();
  node.Add<Rework>();
  auto& second = node.Add<Rework>();
  EXPECT_THAT(Shown(), Looks(kBlue));
  const ExpectedProblems problems;
  second.work = [](RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination, Material("test-broken"));
  };
  EXPECT_THAT(Shown(), Looks(kGreen));
  EXPECT_THAT(problems.texts, testing::ElementsAre(testing::HasSubstr("test-broken")));
}

TEST_F(DrawingTest, TheGlowOfTheLastEffectOfASmoothedPictureBrightensItOnTheWayToTheScreen) {
  camera.background = kBlue;
  AddShape(Color{0, 0, 0.5F});
  // The effect before it turns blue to red.
  camera.GetNode().Add<Rework>();
  auto& glow = camera.GetNode().Add<Glow>();
  Display& display = Display::Get();
  display.SetSamples(1);
  // The larger picture is smoothed in two passes.
  for (const Vec2Int& size : {Vec2Int(160, 90), Vec2Int(800, 450)}) {
    SCOPED_TRACE(size.x);
    display.SetTarget(size);
    Picture picture;
    const auto shown = [&] {
      RunFrames();
      picture = display.ReadPicture();
      return std::pair(picture.At(size.x / 2, size.y / 2), picture.At(size.x * 15 / 16, size.y / 2));
    };
    glow.applied = glow.glowed = 0;
    display.SetEdgeSmoothing(true);
    // Each colour c becomes c + glow × (1 − c).
    const auto [inside, around] = shown();
    EXPECT_THAT(inside, Looks(Color{0.5F, 0.5F, 0}));
    EXPECT_THAT(around, Looks(Color{1, 0.5F, 0}));
    int unlit = 0;
    for (int x = 0; x < size.x; ++x) unlit += std::abs(picture.At(x, size.y / 2).g - 0.5F) > 0.03F;
    EXPECT_EQ(unlit, 0) << "along the smoothed edges too";
    EXPECT_EQ(glow.applied, 0);
    display.SetEdgeSmoothing(false);
    const auto [applied, appliedAround] = shown();
    EXPECT_THAT(applied, Looks(Color{0, 0.5F, 0})) << "applied, it turns red to green";
    EXPECT_THAT(appliedAround, Looks(kGreen));
    EXPECT_EQ(glow.glowed, 1);
  }
}

TEST_F(DrawingTest, ACameraThatWouldHandOnWhatLiesBelowItUnchangedIsNotDrawn) {
  camera.background = kRed;
  Camera& over = AddCamera(1, ClearMode::kDepth, 1);
  auto& effect = over.GetNode().Add<Rework>();
  effect.unchanged = true;
  EXPECT_THAT(Shown(), Looks(kRed));
  EXPECT_EQ(effect.applied, 0);
  // Something of its own to draw, or an effect that changes the picture, and it draws.
  MeshRenderer& shape = AddShape(kBlue, {}, 1);
  EXPECT_THAT(Shown(), Looks(kRed)) << "blue, channels rotated";
  EXPECT_THAT(Shown(-60), Looks(kGreen));
  EXPECT_EQ(effect.applied, 2);
  shape.SetEnabled(false);
  effect.unchanged = false;
  EXPECT_THAT(Shown(), Looks(kGreen));
  EXPECT_EQ(effect.applied, 3);
}

TEST_F(DrawingTest, AnEffectCanRedrawChosenMaterialsAgainstTheDepthOfItsSource) {
  AddShape(kRed).GetMaterial().SetKeyword("GLOW", true);
  AddShape(kGreen, {2, 0, -1});
  Camera& helper = AddCamera(0, ClearMode::kNothing, 0);
  helper.SetEnabled(false);
  camera.GetNode().Add<Rework>().work = [&](RenderTexture& source, RenderTexture& destination) {
    helper.target = MakeShared<RenderTexture>(TargetFormat{source.Size(), false, source.Format().samples});
    helper.Render({.depthOwner = &source, .replacement = &Shader::Named("unlit"), .replacementKeyword = "GLOW"});
    Blit(*helper.target, destination);
  };
  EXPECT_THAT(Shown(-10), Looks(kRed));
  EXPECT_THAT(Shown(10), Looks(Color::Black()));
}

TEST_F(DrawingTest, ToonShadingFollowsTheLightOfTheLayerWithOutlineAndFog) {
  camera.background = kBlue;
  MeshRenderer& ball = AddShape(Color::White());
  ball.shape = Shape::kSphere;
  ball.SetMaterials({});
  ball.GetMaterial().SetColor("_OutlineColor", kRed);
  auto& light = Node::Create("Light").Add<Light>();
  light.GetNode().LookAt(kUp);
  EXPECT_GT(Shown(0, -12).r, Shown(0, 12).r + 0.15F);
  EXPECT_GT(Shown(20).r, Shown(20).g + 0.5F);
  light.SetCullingMask(MaskOfLayer(1));
  EXPECT_LT(Shown(0, -15).r, Shown(0, 12).r);

  ball.GetNode().SetLocalScale({-4, 4, 4});
  EXPECT_GT(Shown().g, 0.7F) << "mirrored, it still shows its outside";
  Atmosphere::Current() = {.fog = true, .fogColor = kGreen, .fogEndDistance = 5};
  EXPECT_THAT(Shown(), Looks(kGreen));
}

TEST_F(DrawingTest, AFullShadeAndNoEmissionShadeAsTheNearestValuesDo) {
  // Lit, outlined balls and boxes in perspective, smoothed as in the game.
  LookInPerspective(50);
  Display& display = Display::Get();
  Node::Create("Light").Add<Light>().GetNode().SetLocalEuler({40, 30, 0});
  std::vector<Ref<MeshRenderer>> shapes;
  for (float x = -2; const Shape shape : {Shape::kSphere, Shape::kBox, Shape::kCylinder}) {
    MeshRenderer& renderer = AddShape(Color(0.5F, 0.4F, 0.3F), {x++ * 2, 0, 0});
    renderer.shape = shape;
    renderer.SetMaterials({});
    renderer.GetNode().SetLocalScale(Vec3(1.5F));
    renderer.GetNode().SetLocalEuler({20, 30, 0});
    shapes.emplace_back(renderer);
  }
  const auto picture = [&](float shade, Color emission) {
    for (const Ref<MeshRenderer>& shape : shapes) {
      shape->GetMaterial().SetFloat("_Shade", shade);
      shape->GetMaterial().SetColor("_Emission", emission);
    }
    RunFrames();
    return display.ReadPicture();
  };
  constexpr float kJustBelowOne = 1 - 0x1p-24F;
  constexpr Color kFaintest{0x1p-30F, 0, 0, 0};
  const Picture full = picture(1, Color::Clear());
  EXPECT_EQ(full.bytes, picture(kJustBelowOne, Color::Clear()).bytes);
  EXPECT_EQ(full.bytes, picture(1, kFaintest).bytes);
  EXPECT_EQ(picture(0.5F, Color::Clear()).bytes, picture(0.5F, kFaintest).bytes);

  const Picture glowing = picture(1, {0.25F, 0, 0, 0});
  const Vec2Int middle(Vec2(camera.WorldToViewport(shapes.front()->GetNode().Position())) * Vec2(full.size));
  EXPECT_NEAR(glowing.At(middle.x, middle.y).r, full.At(middle.x, middle.y).r + 0.25F, 0.02F);
  EXPECT_EQ(glowing.At(middle.x, middle.y).g, full.At(middle.x, middle.y).g);
  for (const float shade : {0.0F, 0.5F, kJustBelowOne - 0x1p-8F})
    EXPECT_NE(picture(shade, Color::Clear()).bytes, full.bytes);
}

TEST_F(DrawingTest, FogFallsOnWhatReachesWhereItStartsAndLeavesWhatIsNearerAsWithoutFog) {
  // Outlined and plain shapes in perspective, smoothed as in the game, 6 to 14 units away; a long box reaches from
  // the nearest row to the farthest, so that only its far end lies beyond where the fog starts.
  LookInPerspective(60);
  Display& display = Display::Get();
  Atmosphere::Current() = {.fog = false, .fogColor = kGreen, .fogEndDistance = 40};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      MeshRenderer& shape = AddShape(Color::White(), {column * 2.5F - 4, 2 - row * 1.5F, row * 4.0F});
      shape.shape = column == 1 ? Shape::kBox : Shape::kSphere;
      if (column != 2) shape.SetMaterials({});
      shape.GetNode().SetLocalScale(Vec3(1.2F));
    }
  }
  MeshRenderer& along = AddShape(kRed, {3.5F, 0, 6});
  along.shape = Shape::kBox;
  along.SetMaterials({});
  along.GetNode().SetLocalScale({0.6F, 0.6F, 12});
  const auto picture = [&] {
    RunFrames();
    return display.ReadPicture();
  };
  const Picture clear = picture();

  // Where the fog starts, and whether it changes pixels of the shapes on the left, all nearer than 15 units, and of the
  // far end of the long box on the right, which reaches 18 units away.
  struct Case {
    float start;
    bool changesLeft;
    bool changesFarEnd;
  };
  constexpr int kFarEnd = 97;
  const int middle = clear.size.x / 2;
  for (const Case& each : {Case{30, false, false}, Case{16, false, true}, Case{3, true, true}}) {
    Atmosphere::Current() = {.fog = true, .fogColor = kGreen, .fogEndDistance = 40, .fogStartDistance = each.start};
    const Picture fogged = picture();
    const auto changedWhere = [&](auto within) {
      int changed = 0;
      for (int y = 0; y < clear.size.y; ++y) {
        for (int x = 0; x < clear.size.x; ++x) changed += within(x) && fogged.At(x, y) != clear.At(x, y);
      }
      return changed > 0;
    };
    EXPECT_EQ(each.changesLeft || each.changesFarEnd, fogged.bytes != clear.bytes) << each.start;
    EXPECT_EQ(each.changesLeft, changedWhere([middle](int x) { return x < middle; })) << each.start;
    EXPECT_EQ(each.changesFarEnd, changedWhere([](int x) { return x >= kFarEnd; })) << each.start;
  }
}

TEST_F(DrawingTest, LeavingOutAheadTheTrianglesThatTheDeviceCullsLeavesEveryPixelAsItWas) {
  // Outlined shapes seen in perspective at one sample, smoothed as in the game: turned, mirrored, bent by a bone, one
  // that reaches behind the eye and one off the side of the picture.
  LookInPerspective(50);
  Display& display = Display::Get();
  for (const Shape shape : {Shape::kSphere, Shape::kCylinder, Shape::kBox, Shape::kCone}) {
    MeshRenderer& renderer = AddShape(Color::White(), {ToInt(shape) * 1.5F - 6, 0, 0});
    renderer.shape = shape;
    renderer.SetMaterials({});
    renderer.GetNode().SetLocalScale(shape == Shape::kCylinder ? Vec3(-1.2F, 1.2F, 1.2F) : Vec3(1.2F));
    renderer.GetNode().SetLocalEuler({20, ToInt(shape) * 35.0F, 0});
  }
  AddShape(kGreen, {2.2F, 1, -5}).shape = Shape::kSphere;
  AddShape(kBlue, {7, 0, 2}).shape = Shape::kBox;
  MeshData data = BuildShape(Shape::kSphere);
  data.influences.assign(data.vertices.size(), {.bones = glm::u16vec4(0, 1, 0, 0), .weights = {0.5F, 0.5F, 0, 0}});
  data.bindPoses = {Mat4(), Mat4()};
  Node& still = Node::Create("Still");
  still.SetLocalPosition({2, -1, 1});
  Node& bent = Node::Create("Bent");
  bent.SetLocalPosition({2, -1, 1});
  bent.SetLocalEuler({0, 0, 60});
  bent.SetLocalScale({1.5F, 0.7F, 1});
  auto& skinned = Node::Create("Figure").Add<SkinnedMeshRenderer>();
  skinned.mesh = MakeShared<Mesh>(data);
  skinned.bones = {still, bent};
  skinned.color = kRed;

  const auto drawn = [&](bool ahead) {
    SetCullingAhead(ahead);
    RunFrames();
    const std::int64_t before = TrianglesHandedOver();
    RunFrames();
    return std::pair(display.ReadPicture(), TrianglesHandedOver() - before);
  };
  const auto [all, allTriangles] = drawn(false);
  const auto [some, someTriangles] = drawn(true);
  EXPECT_EQ(all.bytes, some.bytes);
  EXPECT_LT(someTriangles * 10, allTriangles * 7) << "most of those turned away are left out";
}

TEST_F(DrawingTest, TrianglesChosenAnewAsAFigureBendsLeaveEveryPixelAsItWas) {
  // An outlined sphere whose halves two bones pull apart, bent further and back, so that the triangles chosen grow
  // and shrink from one frame to the next. While it bends the device culls its hull; once it holds still for a frame
  // the hull is chosen too.
  Display& display = Display::Get();
  display.SetSamples(1);
  camera.orthographic = false;
  camera.fieldOfView = 50;
  camera.GetNode().SetLocalPosition({0, 1, -6});
  camera.GetNode().LookAt({0, 0, 0});
  MeshData data = BuildShape(Shape::kSphere);
  for (std::size_t index = 0; index < data.vertices.size(); ++index) {
    const std::uint16_t bone = data.vertices[index].position.x < 0 ? 0 : 1;
    data.influences.push_back({.bones = glm::u16vec4(bone, 0, 0, 0), .weights = {1, 0, 0, 0}});
  }
  data.bindPoses = {Mat4(), Mat4()};
  Node& still = Node::Create("Still");
  Node& bent = Node::Create("Bent");
  auto& figure = Node::Create("Figure").Add<SkinnedMeshRenderer>();
  figure.mesh = MakeShared<Mesh>(data);
  figure.bones = {still, bent};
  figure.color = kRed;
  figure.GetNode().SetLocalScale(Vec3(3));

  std::vector<std::int64_t> handed;
  for (const float degrees : {0.0F, 70.0F, 10.0F, 150.0F, 40.0F}) {
    bent.SetLocalEuler({0, degrees, degrees / 2});
    bent.SetLocalScale({1 + degrees / 100, 1, 1});
    SetCullingAhead(false);
    RunFrames();
    const Picture all = display.ReadPicture();
    SetCullingAhead(true);
    RunFrames();
    EXPECT_EQ(all.bytes, display.ReadPicture().bytes) << degrees << " degrees, bending";
    const std::int64_t before = TrianglesHandedOver();
    RunFrames();
    EXPECT_EQ(all.bytes, display.ReadPicture().bytes) << degrees << " degrees, held still";
    handed.push_back(TrianglesHandedOver() - before);
  }
  const auto triangles = static_cast<std::int64_t>(figure.mesh->Data().indices.size() / 3);
  EXPECT_THAT(handed, testing::Each(testing::Lt(triangles * 5 / 4))) << "of " << triangles << ", the hull chosen too";
}

TEST_F(DrawingTest, EveryShapeShowsItsOutside) {
  camera.GetNode().SetLocalPosition({0, 7, -7});
  camera.GetNode().LookAt({});
  MeshRenderer& renderer = AddShape(kRed);
  for (const Shape shape : EnumValues<Shape>()) {
    renderer.shape = shape;
    EXPECT_THAT(Shown(), Looks(shape == Shape::kNone ? Color::Black() : kRed)) << EnumName(shape);
    const MeshData mesh = BuildShape(shape);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]]; };
      const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      ASSERT_GT(glm::dot(front, corner(0).normal), -1e-6) << EnumName(shape);
    }
  }
}

TEST_F(DrawingTest, ALineMeshDrawsEachPairOfIndicesAsALineAndNothingBetween) {
  const auto vertex = [](float x, float y) { return Vertex{.position = {x, y, 0}, .color = PackColor(kGreen)}; };
  // A vertical line at x = -2 and a horizontal one at y = 2, in units; nothing joins their ends.
  MeshData data{.vertices = {vertex(-2.05F, -4), vertex(-2.05F, 4), vertex(-8, 2.05F), vertex(8, 2.05F)},
                .indices = {0, 1, 2, 3},
                .primitive = Primitive::kLines};
  MeshRenderer& renderer = AddShape(kRed);
  renderer.GetNode().SetLocalScale(Vec3(1));
  renderer.color = Color::White();
  renderer.mesh = MakeShared<Mesh>(data);
  EXPECT_THAT(Shown(-21, -30), Looks(kGreen));
  EXPECT_THAT(Shown(30, 20), Looks(kGreen));
  EXPECT_THAT(Shown(10, 10), Looks(Color::Black())) << "lines, not the triangles they would span";

  data.indices.push_back(0);
  EXPECT_ANY_THROW(Mesh{data}) << "an index without its partner";
}

TEST_F(DrawingTest, AMeshInCellsDrawsOnlyTheCellsWhoseBoundsTheCameraMaySee) {
  // Two squares of two units in one part, a cell each: green at x = -4 units, blue at x = 4.
  const MeshData square = BuildShape(Shape::kQuad);
  MeshData data;
  Bounds bounds[2];
  for (const auto& [side, color] : {std::pair(0, kGreen), std::pair(1, kBlue)}) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (Vertex vertex : square.vertices) {
      vertex.position = vertex.position * 2.0F + Vec3(side == 0 ? -4 : 4, 0, 0);
      vertex.color = PackColor(color);
      bounds[side].Include(vertex.position);
      data.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : square.indices) data.indices.push_back(first + index);
  }
  const int perSquare = Count(square.indices);
  MeshRenderer& renderer = AddShape(Color::White());
  renderer.GetNode().SetLocalScale(Vec3(1));
  const auto show = [&](Bounds second) {
    data.cells = {{0, perSquare, bounds[0]}, {perSquare, perSquare, second}};
    renderer.mesh = MakeShared<Mesh>(data);
  };
  show(bounds[1]);
  EXPECT_THAT(Shown(-40), Looks(kGreen));
  EXPECT_THAT(Shown(40), Looks(kBlue));

  // Bounds that lie out of sight, just above it, leave their cell undrawn, though its triangles would show.
  Bounds above;
  above.Include({3, 5, 0});
  above.Include({5, 6, 0});
  show(above);
  EXPECT_THAT(Shown(-40), Looks(kGreen));
  EXPECT_THAT(Shown(40), Looks(Color::Black()));
  // They go with the node: two units lower, they come into sight, and the square with them.
  renderer.GetNode().SetLocalPosition({0, -2, 0});
  EXPECT_THAT(Shown(40, -20), Looks(kBlue));

  data.cells = {{perSquare / 2, perSquare, bounds[0]}};
  data.parts = {{0, perSquare}, {perSquare, perSquare}};
  EXPECT_ANY_THROW(Mesh{data}) << "a cell across two parts";
}

TEST_F(DrawingTest, CellsOutOfSightBetweenSeenOnesLeaveThePictureAsItWas) {
  // Squares of two units in one part, in this order: green at x = -6 units, one behind the eye, blue at -2, red at 2
  // in no cell, green at 6. Each but the red is a cell of its own.
  SetCullingAhead(false);
  const MeshData square = BuildShape(Shape::kQuad);
  const int perSquare = Count(square.indices);
  struct Square {
    Vec3 at;
    Color color;
    bool inCell;
  };
  const std::array<Square, 5> squares{{{{-6, 0, 0}, kGreen, true},
                                       {{0, 0, -30}, kBlue, true},
                                       {{-2, 0, 0}, kBlue, true},
                                       {{2, 0, 0}, kRed, false},
                                       {{6, 0, 0}, kGreen, true}}};
  const auto build = [&](auto&& chosen, bool withCells) {
    MeshData data;
    for (const Square& each : squares) {
      if (!chosen(each)) continue;
      const auto first = static_cast<std::uint32_t>(data.vertices.size());
      Bounds bounds;
      for (Vertex vertex : square.vertices) {
        vertex.position = vertex.position * 2.0F + each.at;
        vertex.color = PackColor(each.color);
        bounds.Include(vertex.position);
        data.vertices.push_back(vertex);
      }
      if (withCells && each.inCell) data.cells.push_back({Count(data.indices), perSquare, bounds});
      for (const std::uint32_t index : square.indices) data.indices.push_back(first + index);
    }
    return MakeShared<Mesh>(data);
  };
  MeshRenderer& renderer = AddShape(Color::White());
  renderer.GetNode().SetLocalScale(Vec3(1));
  renderer.mesh = build([](const Square&) { return true; }, true);
  EXPECT_THAT(Shown(20), Looks(Color::Black())) << "the square in no cell is not drawn";
  const Picture inCells = Display::Get().ReadPicture();
  // Only the squares that show, without cells.
  renderer.mesh = build([](const Square& each) { return each.inCell && each.at.z == 0; }, false);
  EXPECT_THAT(Shown(-60), Looks(kGreen));
  EXPECT_EQ(inCells.bytes, Display::Get().ReadPicture().bytes);
}

TEST_F(DrawingTest, ParticlesAreScaledByTheirNodeOverTheSky) {
  camera.clear = ClearMode::kSky;
  camera.sky = MakeShared<Material>("sky");
  for (const char* part : {"_Top", "_Horizon", "_Bottom"}) camera.sky->SetColor(part, kBlue);
  auto& system = Node::Create("Effect").Add<ParticleSystem>();
  system.bursts = {{0, 1}};
  system.speed = {};
  system.size = {1, 1};
  system.look = ParticleLook::kDisc;
  system.colors = {kRed};
  EXPECT_THAT(Shown(), Looks(kRed));
  EXPECT_THAT(Shown(15), Looks(kBlue));
  system.GetNode().SetLocalScale(Vec3(5));
  EXPECT_THAT(Shown(15), Looks(kRed));
}

}  // namespace
}  // namespace gfx
