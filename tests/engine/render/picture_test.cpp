#include "engine/render/picture.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string file;
  for (const int byte : bytes) file += static_cast<char>(byte);
  return file;
}

// The start of a JPEG whose frame is 30 wide and 20 high, after a segment of another kind and a filling byte.
const std::string kJpegStart = Bytes(
    {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x14, 0x00, 0x1E, 0x03});

TEST(PictureTest, TheSizeIsReadFromTheHeaderAlone) {
  const std::string png = Picture::Filled({30, 20}, Color::White()).EncodePng();
  const std::pair<std::string, std::optional<Vec2Int>> cases[] = {
      {png, Vec2Int(30, 20)},
      // Only the header: the size shows before the rest has come.
      {png.substr(0, 24), Vec2Int(30, 20)},
      {png.substr(0, 20), std::nullopt},
      {kJpegStart, Vec2Int(30, 20)},
      {kJpegStart.substr(0, 17), std::nullopt},
      // Tables before the frame are skipped; a segment that claims no length ends the search.
      {Bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x02, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x03}),
       Vec2Int(3, 2)},
      {Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x03}), std::nullopt},
      {"GIF89a", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [file, size] : cases) EXPECT_EQ(Picture::SizeOf(file), size) << file.size();
}

TEST(PictureTest, APictureOfMorePixelsThanAllowedIsNotDecoded) {
  const std::string png = Picture::Filled({30, 20}, Color::White()).EncodePng();
  EXPECT_FALSE(Picture::Decode(png, 599));
  const std::optional<Picture> decoded = Picture::Decode(png, 600);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, Vec2Int(30, 20));
  EXPECT_EQ(decoded->At(29, 19), Color::White());
}

}  // namespace
}  // namespace gfx
