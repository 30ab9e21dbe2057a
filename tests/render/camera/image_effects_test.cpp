/*
 * Checks camera image effects, mostly by the pixels they leave: a test places flat squares, adds
 * an effect to the camera's node, draws a frame and reads the picture back. The bloom is also
 * compared with a plain calculation in floats, and the blur with a newly made one that has kept
 * nothing. The fixture's display size and camera size tie units to pixels, so the pixel positions
 * expected in these tests depend on both.
 */
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "render/camera/color_effects.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/image_capture.h"
#include "render/camera/line_effects.h"
#include "render/camera/multiple_gaussian_bloom.h"
#include "render/camera/parallel_clip.h"
#include "render/layers/game_layers.h"
#include "render/production/auth_png_capture.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// The camera sees 16 by 9 units, and a unit is 10 pixels.
class ImageEffects : public WorldTest {
 protected:
  ImageEffects() {
    gfx::Display::Get().SetTarget({160, 90});
    camera.orthographic = true;
    camera.orthographicSize = 4.5F;
    // Squares on other layers stay unseen unless an effect draws them or a test changes this mask.
    camera.SetCullingMask(MaskOfLayer(GameLayer::kFieldPlayer));
  }

  // Four units across.
  static gfx::MeshRenderer& AddSquare(Color color, Vec3 position, int layer = GameLayer::kFieldPlayer) {
    Node& node = Node::Create("Square");
    node.SetLocalPosition(position);
    node.SetLocalScale(Vec3(4));
    node.SetLayer(layer);
    auto& square = node.Add<gfx::MeshRenderer>();
    square.shape = gfx::Shape::kQuad;
    square.color = color;
    square.SetMaterial(MakeShared<gfx::Material>("unlit"));
    return square;
  }
  gfx::Picture Draw() {
    RunFrames();
    return gfx::Display::Get().ReadPicture();
  }
  // Takes x in units from the middle of the picture: 3 reads pixel 110. It draws a new frame at
  // each call, so a change made just before it counts.
  Color At(int x) { return Draw().At(80 + 10 * x, 45); }

  Node& eye = Node::Create("Camera");
  gfx::Camera& camera = eye.Add<gfx::Camera>();
};

TEST_F(ImageEffects, EachChangesThePicture) {
  AddSquare({0.8F, 0.4F, 0.3F}, {3, 0, 5});
  const gfx::Picture plain = Draw();
  // BrightnessContrastGamma leaves the picture alone at its defaults, as the end of this test
  // shows, so it needs a setting here to change anything.
  const std::map<std::string, std::string> settings = {{"BrightnessContrastGamma", R"({"gamma":2})"},
                                                       {"HueSaturationValue", R"({"hue":90})"},
                                                       {"RGBSplit", R"({"amount":20})"}};
  for (const auto& name : Split("BrightnessContrastGamma HueSaturationValue RGBSplit Technicolor Negative Vintage "
                                "ContrastVignette RadialBlur Wiggle DoubleVision AnalogTV Blur FocusLine SpeedLine",
                                " ")) {
    Component& effect = eye.Add(*ComponentType::Find(name));
    ReadJson(ValueOr(settings, name, "{}"), effect.FieldValues());
    RunFrames(3);
    EXPECT_TRUE(Draw().bytes != plain.bytes) << name;
    // Gone before the next effect is added, so that each is compared with the plain picture by
    // itself.
    effect.DestroyNow();
  }
  auto& brightness = eye.Add<BrightnessContrastGamma>();
  EXPECT_TRUE(Draw().bytes == plain.bytes);
  brightness.brightness = -100;
  EXPECT_EQ(At(3), Color::Black());
}

TEST_F(ImageEffects, FadingModelsShowUnlessSomethingNearerHidesThem) {
  AddSquare(kRed, {0, 0, 5});
  // This square spans 0 to 4 and the nearer red one -2 to 2, so at 3 it stands alone and at 1 it
  // is hidden.
  AddSquare(kGreen.WithAlpha(0.5F), {2, 0, 6}, GameLayer::kFieldPlayerAlpha);
  AddSquare(kGreen, {-5, 0, 6}, GameLayer::kFieldEnemyAlpha);
  EXPECT_EQ(At(3), Color::Black());
  eye.Add<FieldAlpha>();
  for (const int samples : {1, 4}) {
    gfx::Display::Get().SetSamples(samples);
    EXPECT_NEAR(At(3).g, 0.5, 0.02);
    EXPECT_EQ(At(1), kRed);
    EXPECT_EQ(At(-5), Color::Black()) << "the camera does not see enemies";
  }
}

TEST_F(ImageEffects, OnlyTaggedMaterialsInSightGlow) {
  auto& bloom = eye.Add<MultipleGaussianBloom>();
  auto& lamp = AddSquare(kGreen, {0, 0, 6});
  // Pixel 102 lies just right of the lamp, which covers 60 to 100, so green there comes from the
  // glow and not from the lamp itself.
  const auto halo = [this] { return Draw().At(102, 45).g; };
  EXPECT_EQ(halo(), 0);
  lamp.GetMaterial().SetKeyword("BloomType", true);
  EXPECT_GT(halo(), 0.1F);
  // Equal in size and place but nearer, it covers the whole lamp, and the glow has to go with it.
  AddSquare(kRed, {0, 0, 5});
  EXPECT_EQ(halo(), 0);

  // The camera's mask leaves this layer out, so the square stays dark until the bloom is told to
  // take it in.
  AddSquare(kGreen, {-5, 0, 6}, GameLayer::kCamouflage);
  EXPECT_EQ(At(-5).g, 0);
  bloom.camouflageEnable = true;
  EXPECT_GT(At(-5).g, 0.1F);
}

// The lamp's edge is at x = 100; each filter spreads its glow that many pixels beyond it, the narrowest too.
TEST_F(ImageEffects, EachBloomFilterSpreadsTheGlowAsFarAsItsTaps) {
  using Taps = MultipleGaussianBloom::FilterTaps;
  auto& bloom = eye.Add<MultipleGaussianBloom>();
  AddSquare(kGreen, {0, 0, 6}).GetMaterial().SetKeyword("BloomType", true);
  const std::pair<Taps, int> reaches[] = {
      {Taps::_3Taps, 17}, {Taps::_5Taps, 23}, {Taps::_7Taps, 27}, {Taps::_9Taps, 35}};
  for (const auto& [taps, reach] : reaches) {
    bloom.gaussianFilter = taps;
    const gfx::Picture picture = Draw();
    int last = 0;
    for (int x = 100; x < 160; ++x) {
      // Ends as the farthest lit column: 117 for the three taps, a reach of 17.
      if (picture.At(x, 45).g > 0) last = x;
    }
    EXPECT_EQ(last - 100, reach) << EnumName(taps);
  }
}

// With the finest level weighed at nothing, what glows comes from the coarser levels' sum alone.
TEST_F(ImageEffects, TheCoarserLevelsAddUpIntoTheGlow) {
  auto& bloom = eye.Add<MultipleGaussianBloom>();
  AddSquare(kGreen, {0, 0, 6}).GetMaterial().SetKeyword("BloomType", true);
  const auto halo = [this] { return Draw().At(102, 45).g; };
  const float even = halo();
  bloom.bloomDistribution = -0.5F;
  // If the finest level had any weight here, the glow found next would prove nothing about the
  // coarser ones.
  ASSERT_EQ(bloom.WeightOf(0, 4), 0);
  EXPECT_GT(halo(), 0.05F);
  bloom.bloomIntensity = 0;
  EXPECT_EQ(halo(), 0);
  EXPECT_GT(even, 0.1F);
}

// The glow worked out here in full precision, as its levels are defined, for a picture of the glowing materials.
class GlowReference {
 public:
  struct Plane {
    // A position outside the plane gives the nearest edge pixel, so blurring and stretching may
    // read past the border.
    Vec3 At(int x, int y) const {
      return colors[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1))];
    }
    Vec2Int size;
    std::vector<Vec3> colors;
  };

  static Plane Of(const gfx::Picture& picture) {
    Plane plane{picture.size, {}};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) plane.colors.push_back(Vec3(gfx::ToVector(picture.At(x, y))));
    }
    return plane;
  }

  // Shrinks the sources step by step, each level from the unblurred one before it, then climbs
  // back from the coarsest: blur, weigh, and add the sum so far, stretched to this level's size.
  // The result has the finest level's size. There must be at least one level, or the sum would be
  // empty at the end.
  static Plane Glow(const Plane& sources, const MultipleGaussianBloom& bloom) {
    const std::vector<Vec2Int> sizes = MultipleGaussianBloom::LevelSizes(sources.size);
    const int count = Count(sizes);
    const int reach = ToInt(bloom.gaussianFilter) + 1;
    std::vector<Plane> levels;
    for (const Vec2Int& size : sizes) levels.push_back(Stretched(levels.empty() ? sources : levels.back(), size));
    std::optional<Plane> sum;
    for (int i = count - 1; i >= 0; --i) {
      // One pass along x and one along y together blur over a square, with 2 * reach + 1 reads a
      // pixel in each pass.
      Plane level = Blurred(Blurred(levels[i], {1, 0}, reach), {0, 1}, reach);
      const std::optional<Plane> coarser = sum ? std::optional(Stretched(*sum, level.size)) : std::nullopt;
      for (std::size_t at = 0; at < level.colors.size(); ++at) {
        level.colors[at] = level.colors[at] * bloom.WeightOf(i, count) + (coarser ? coarser->colors[at] : Vec3(0));
      }
      sum = std::move(level);
    }
    return *sum;
  }

 private:
  // Read at the middle of each new pixel, between the four nearest old ones.
  static Plane Stretched(const Plane& from, Vec2Int size) {
    Plane to{size, {}};
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Shrinking 1920 to 480, new pixel 0 lands at 0.5 * 4 - 0.5 = 1.5, halfway between old
        // pixels 1 and 2. At equal sizes it lands on the old pixel itself, which is then copied.
        const Vec2 at = (Vec2(x, y) + 0.5F) / Vec2(size) * Vec2(from.size) - 0.5F;
        // Enlarging 240 to 480 puts pixel 0 at -0.25. Rounding down gives -1 and a share of 0.75,
        // where cutting off the fraction would give 0 and a negative share.
        const Vec2 low = glm::floor(at);
        const Vec2 share = at - low;
        const auto read = [&](int dx, int dy) {
          return from.At(static_cast<int>(low.x) + dx, static_cast<int>(low.y) + dy);
        };
        to.colors.push_back(
            glm::mix(glm::mix(read(0, 0), read(1, 0), share.x), glm::mix(read(0, 1), read(1, 1), share.x), share.y));
      }
    }
    return to;
  }

  static Plane Blurred(const Plane& from, Vec2Int step, int reach) {
    Plane to{from.size, {}};
    for (int y = 0; y < from.size.y; ++y) {
      for (int x = 0; x < from.size.x; ++x) {
        Vec3 color = from.At(x, y);
        float total = 1;
        for (int i = 1; i <= reach; ++i) {
          // With a reach of 1 each neighbour weighs exp(-1) = 0.368 against 1 for the middle,
          // which makes a total of 1.736.
          const float weight = std::exp(-2.0F * static_cast<float>(i * i) / static_cast<float>(reach * reach + 1));
          color += (from.At(x + step.x * i, y + step.y * i) + from.At(x - step.x * i, y - step.y * i)) * weight;
          total += 2 * weight;
        }
        // Dividing by the sum of the weights keeps an evenly coloured area at its own colour.
        to.colors.push_back(color / total);
      }
    }
    return to;
  }
};

// Sparse glowing dots and a glowing bottom row, for pictures whose levels halve evenly, unevenly, or not at all. The
// device keeps each pass in bytes, so the glow may differ from the full precision by a few steps of 255 (about four).
TEST_F(ImageEffects, TheGlowIsEachLevelBlurredAndWeighedOverTheCoarserOnes) {
  auto& bloom = eye.Add<MultipleGaussianBloom>();
  bloom.bloomDistribution = 0.25F;
  RunFrames();
  // The fixed seed gives the same sequence of numbers on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1000, 500), Vec2Int(640, 3)}) {
    gfx::Picture sources = gfx::Picture::Blank(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (y == 0 || random() % 40 == 0) {
          const auto byte = [&random] { return static_cast<int>(random() % 256); };
          sources.Set(x, y, Color::FromBytes(byte(), byte(), byte()));
        }
      }
    }
    gfx::Texture texture(sources);
    const gfx::Picture glow = bloom.Glow(texture)->ReadPixels();
    const GlowReference::Plane expected = GlowReference::Glow(GlowReference::Of(sources), bloom);
    // The loop below reads both at the same positions, so the test stops here if the sizes differ.
    ASSERT_EQ(glow.size, expected.size);
    float farthest = 0;
    for (int y = 0; y < glow.size.y; ++y) {
      for (int x = 0; x < glow.size.x; ++x) {
        const Vec3 difference = glm::abs(Vec3(gfx::ToVector(glow.At(x, y))) - expected.At(x, y));
        farthest = std::max({farthest, difference.x, difference.y, difference.z});
      }
    }
    EXPECT_LE(farthest * 255, 5) << size.x << "x" << size.y;
  }
}

TEST_F(ImageEffects, BloomLevelsShrinkAndAreWeighted) {
  using testing::ElementsAre;
  // The first level is a quarter of the picture and each later one half of the last, rounded down:
  // 135 gives 67, and 67 gives 33.
  EXPECT_THAT(MultipleGaussianBloom::LevelSizes({1920, 1080}),
              ElementsAre(Vec2Int(480, 270), Vec2Int(240, 135), Vec2Int(120, 67), Vec2Int(60, 33)));
  // A quarter of 3 would round down to 0; this picture gets a single level of its own size
  // instead.
  EXPECT_THAT(MultipleGaussianBloom::LevelSizes({640, 3}), ElementsAre(Vec2Int(640, 3)));
  auto& bloom = eye.Add<MultipleGaussianBloom>();
  bloom.bloomDistribution = 0.25F;
  EXPECT_EQ(bloom.WeightOf(0, 4), 1.5F);
  EXPECT_EQ(bloom.WeightOf(0, 1), 1);
}

TEST_F(ImageEffects, VerticalSpeedLinesRunFasterAndWrap) {
  auto& lines = eye.Add<SpeedLine>();
  lines.lineAngle = 90;
  lines.lineSpeed = -1;
  RunFrames(30);
  // The lines have moved by -1.7778, which is 16/9 of the speed of -1, and a wrap by 2 brings that
  // to 0.2222.
  EXPECT_NEAR(lines.pos(), 2 - 1.7778, 0.001);
}

TEST_F(ImageEffects, AClipBorrowsTheCamerasLayers) {
  AddSquare(kRed, {0, 0, 5}, GameLayer::kFieldEnemy);
  auto& clip = eye.Add<ParallelClip>();
  clip.alpha = 1;
  // Cuts away the left half of the picture, up to pixel 80: 1 reads pixel 90 and -1 reads pixel
  // 70, both on the square.
  clip.offL = 0.5F;
  camera.SetCullingMask(MaskOfLayer(GameLayer::kFieldEnemy));
  EXPECT_EQ(At(1), kRed);
  EXPECT_EQ(At(-1), Color::Black());
  // With the clip off, the camera has to show the enemy layer by itself again, on both sides.
  clip.SetEnabled(false);
  EXPECT_EQ(At(-1), kRed);
}

TEST_F(ImageEffects, ACaptureTakesItsLatestRectangleOnce) {
  AddSquare(kRed, {0, 0, 5});
  auto& capture = eye.Add<ImageCapture>();
  capture.capture({0, 0, 8, 8}, 320, 180);
  // Asked for before a frame has run, this replaces the request above. At 320 by 180 a unit is 20
  // pixels, so the red square spans x = 120 to 200 and holds the rectangle's corner at 160, 90.
  capture.capture({160, 90, 200, 10}, 320, 180);
  RunFrames();
  const gfx::Picture picture = gfx::Picture::Decode(capture.data.value()).value();
  EXPECT_EQ(picture.size, Vec2Int(200, 10));
  EXPECT_EQ(picture.At(5, 5), kRed);
  // The rectangle runs to x = 360, but the picture ends at 320. Column 190 stands for x = 350, so
  // it stays clear.
  EXPECT_EQ(picture.At(190, 5), Color::Clear());
  // The camera is not left drawing into a target of the capture's.
  EXPECT_FALSE(camera.target);
}

TEST_F(ImageEffects, TheRecorderSkipsItsFirstFrame) {
  const TemporaryFolder folder;
  auto& recorder = eye.Add<AuthPngCapture>();
  recorder.CapturePrepare(folder / "films");
  recorder.CaptureStart();
  RunFrames(3);
  recorder.CaptureStop();
  RunFrames(2);
  // A set sorts the names, as a folder may list its files in any order. Three recorded frames
  // leave two files, and the two frames after the stop add none.
  std::set<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(folder / "films/AuthPngCapture")) {
    files.insert(file.path().filename());
  }
  EXPECT_THAT(files, testing::ElementsAre("00001.png", "00002.png"));
}

}  // namespace

// A blur over a camera below it, as a window blurs the screen behind it.
class KeptBlur : public ImageEffects {
 protected:
  // The second camera clears nothing and looks at a layer on which this test puts nothing, so what
  // it shows is the picture below, blurred.
  KeptBlur() {
    over.depth = 1;
    over.clear = gfx::ClearMode::kNothing;
    over.SetCullingMask(MaskOfLayer(GameLayer::kFieldEnemy));
  }
  // The picture that a blur with the same settings gives when it has kept nothing.
  gfx::Picture Unkept() {
    // Read before the old blur is destroyed, as its fields are gone afterwards. The member is a
    // pointer so that it can be set to the new blur.
    const int iterations = blur->iterations;
    const float spread = blur->blurSpread;
    blur->DestroyNow();
    blur = &blurring.Add<Blur>();
    blur->iterations = iterations;
    blur->blurSpread = spread;
    return Draw();
  }

  Node& blurring = Node::Create("Blurring");
  gfx::Camera& over = blurring.Add<gfx::Camera>();
  Blur* blur = &blurring.Add<Blur>();
};

TEST_F(KeptBlur, FollowsWhatLiesBelowAndItsSettings) {
  gfx::MeshRenderer& square = AddSquare(kRed, {1, 0, 5});
  const gfx::Picture first = Draw();
  EXPECT_TRUE(first.bytes == Draw().bytes) << "drawn back as it was";
  EXPECT_TRUE(first.bytes == Unkept().bytes);
  // These reach the blur through the fixture when they are called, so they change the current one
  // even after Unkept has replaced it. The changes add up: each starts from what the earlier ones
  // left.
  const std::vector<std::function<void()>> changes = {
      [&] { square.GetNode().SetLocalPosition({1.1F, 0, 5}); },
      [&] { square.color = kGreen; },
      [&] { square.GetNode().SetLocalScale(Vec3(0.2F)); },
      [&] { blur->blurSpread = 1.5F; },
      [&] { blur->iterations = 1; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Drawing first gives the blur a picture to keep. If it wrongly went on showing that one after
    // the change, both checks below would fail.
    const gfx::Picture before = Draw();
    changes[i]();
    const gfx::Picture after = Draw();
    EXPECT_TRUE(after.bytes != before.bytes) << "change " << i;
    EXPECT_TRUE(after.bytes == Unkept().bytes) << "change " << i << " is blurred anew";
  }
}
