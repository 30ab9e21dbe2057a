#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "tests/support/engine/render/picture_files.h"

namespace gfx {
namespace {

TEST(PictureTest, TheSizeIsReadFromTheHeaderAsTheDecoderReadsIt) {
  const std::string png = Picture::Filled({30, 20}, Color::White()).EncodePng();
  const std::string jpeg = JpegFile({30, 20});
  const std::pair<std::string, std::optional<Vec2Int>> cases[] = {
      {png, Vec2Int(30, 20)},
      {png.substr(0, 20), std::nullopt},
      {jpeg, Vec2Int(30, 20)},
      {jpeg.substr(0, 17), std::nullopt},
      {JpegMisreadAsOnePixel(jpeg), Vec2Int(30, 20)},
      {"GIF89a", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [file, size] : cases) EXPECT_EQ(Picture::SizeOf(file), size) << file.size();
}

TEST(PictureTest, APictureIsDecodedAtTheSizeThatItsHeaderGivesOrNotAtAll) {
  // Larger than its header claims to a reader of its own, and past the bound: not decoded.
  const std::string misread = JpegMisreadAsOnePixel(JpegFile({40, 30}));
  EXPECT_FALSE(Picture::Decode(misread, 40 * 30 - 1));
  const std::optional<Picture> decoded = Picture::Decode(misread, 40 * 30);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, Vec2Int(40, 30));
}

TEST(PictureTest, APictureOfMorePixelsThanAllowedIsNotDecoded) {
  const std::string png = Picture::Filled({30, 20}, Color::White()).EncodePng();
  EXPECT_FALSE(Picture::Decode(png, 599));
  const std::optional<Picture> decoded = Picture::Decode(png, 600);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, Vec2Int(30, 20));
  EXPECT_EQ(decoded->At(29, 19), Color::White());
}

TEST(PictureTest, AJpegIsDecodedInItsColoursWithinItsScans) {
  const auto near = [](Color a, Color b) {
    constexpr float kJpegError = 4.0F / 255;
    return std::abs(a.r - b.r) <= kJpegError && std::abs(a.g - b.g) <= kJpegError &&
           std::abs(a.b - b.b) <= kJpegError && a.a == b.a;
  };
  const Color grey = Color::FromBytes(128, 128, 128);
  const std::tuple<std::string, std::string, std::optional<Color>> cases[] = {
      {"colour", JpegFile({40, 30}), Color::FromBytes(255, 171, 46)},
      {"progressive grey", ProgressiveJpegOfEmptyScans({40, 30}, 0), grey},
      // Each scan past the most would have the decoder walk the whole picture again.
      {"a few empty scans more", ProgressiveJpegOfEmptyScans({40, 30}, 20), grey},
      {"many empty scans", ProgressiveJpegOfEmptyScans({40, 30}, 5000), std::nullopt},
  };
  for (const auto& [name, file, colour] : cases) {
    const std::optional<Picture> decoded = Picture::Decode(file);
    ASSERT_EQ(decoded.has_value(), colour.has_value()) << name;
    if (!decoded) continue;
    EXPECT_EQ(decoded->size, Vec2Int(40, 30)) << name;
    for (const Vec2Int& at : {Vec2Int(0, 0), Vec2Int(39, 29), Vec2Int(20, 10)}) {
      EXPECT_TRUE(near(decoded->At(at.x, at.y), *colour)) << name << " at " << at.x << ", " << at.y;
    }
  }
}

// Written and read back, a picture is the one it was, however it was compressed: its colours to within the rounding
// of their alpha, and a picture of one channel, which holds only coverage, as the white that it covers.
TEST(PictureTest, AWrittenPictureReadsBackAsItWas) {
  Picture colours = Picture::Blank({3, 2});
  colours.Set(0, 0, Color::FromBytes(255, 171, 46));
  colours.Set(1, 0, Color::FromBytes(30, 200, 90).WithAlpha(0.5F));
  colours.Set(2, 1, Color::FromBytes(0, 0, 255).WithAlpha(0.2F));
  Picture coverage = Picture::Blank({3, 1}, 1);
  coverage.bytes = {255, 0, 128};
  const Picture white = [] {
    Picture picture = Picture::Blank({3, 1});
    picture.Set(0, 0, Color::White());
    picture.Set(2, 0, Color::White().WithAlpha(128.0F / 255));
    return picture;
  }();
  for (const Picture::Compression compression : {Picture::Compression::kDefault, Picture::Compression::kQuick}) {
    for (const auto& [written, read] : {std::pair<const Picture*, const Picture*>(&colours, &colours),
                                        std::pair<const Picture*, const Picture*>(&coverage, &white)}) {
      const std::optional<Picture> decoded = Picture::Decode(written->EncodePng(compression));
      ASSERT_TRUE(decoded);
      ASSERT_EQ(decoded->size, read->size);
      ASSERT_EQ(decoded->bytes.size(), read->bytes.size());
      for (std::size_t at = 0; at < read->bytes.size(); ++at) {
        EXPECT_NEAR(decoded->bytes[at], read->bytes[at], 1) << written->channels << " channels, byte " << at;
      }
    }
  }
}

// A picture with a side past what a device draws is shrunk to it, its shape kept and each pixel the mean of those it
// covers; a texture made of one is, so that it never draws as nothing.
TEST(PictureTest, APicturePastASideIsShrunkWithinItInItsShape) {
  const std::tuple<Vec2Int, Vec2Int> cases[] = {
      {{65536, 64}, {16384, 16}}, {{64, 65536}, {16, 16384}}, {{16400, 255}, {16384, 255}},
      {{65500, 64}, {16384, 16}}, {{16384, 3}, {16384, 3}},   {{40, 20}, {40, 20}},
  };
  const Color orange = Color::FromBytes(255, 171, 46);
  for (const auto& [size, shrunk] : cases) {
    Picture picture = Picture::Filled(size, orange);
    const Picture within = std::move(picture).Within(16384);
    EXPECT_EQ(within.size, shrunk) << size.x << "x" << size.y;
    EXPECT_EQ(within.bytes.size(), static_cast<std::size_t>(shrunk.x) * shrunk.y * Picture::kRgba);
    EXPECT_EQ(within.At(shrunk.x - 1, shrunk.y - 1), orange) << size.x << "x" << size.y;
  }
  // Columns of red and blue, two by two, become one of each.
  Picture stripes = Picture::Blank({8, 2});
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 2; ++y)
      stripes.Set(x, y, x % 4 < 2 ? Color::FromBytes(255, 0, 0) : Color::FromBytes(0, 0, 255));
  }
  const Picture halved = std::move(stripes).Within(4);
  ASSERT_EQ(halved.size, Vec2Int(4, 1));
  EXPECT_EQ(halved.At(0, 0), Color::FromBytes(255, 0, 0));
  EXPECT_EQ(halved.At(1, 0), Color::FromBytes(0, 0, 255));

  const Texture texture(Picture::Filled({20000, 2}, orange));
  EXPECT_EQ(texture.Size(), Vec2Int(kLargestTextureSide, 2));
}

// Every pixel of a filled picture is the colour, premultiplied, whatever the size: the last run of the fill is cut
// short.
TEST(PictureTest, AFilledPictureIsTheColourInEveryPixel) {
  const Color colour = Color::FromBytes(255, 171, 46).WithAlpha(0.5F);
  Picture one = Picture::Blank({1, 1});
  one.Set(0, 0, colour);
  for (const Vec2Int& size :
       {Vec2Int(1, 1), Vec2Int(2, 1), Vec2Int(3, 5), Vec2Int(7, 3), Vec2Int(33, 1), Vec2Int(0, 4)}) {
    const Picture picture = Picture::Filled(size, colour);
    ASSERT_EQ(picture.bytes.size(), static_cast<std::size_t>(size.x) * size.y * Picture::kRgba);
    for (std::size_t at = 0; at < picture.bytes.size(); ++at) {
      ASSERT_EQ(picture.bytes[at], one.bytes[at % Picture::kRgba]) << size.x << "x" << size.y << " at byte " << at;
    }
  }
}

}  // namespace
}  // namespace gfx
