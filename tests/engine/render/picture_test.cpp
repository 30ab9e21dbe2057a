#include "engine/render/picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace gfx {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string file;
  for (const int byte : bytes) file += static_cast<char>(byte);
  return file;
}

// A JPEG of one colour, as a camera or a drawing program writes one.
std::string JpegFile(Vec2Int size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 171, 46, 255));
  std::string file(static_cast<std::size_t>(size.x) * size.y * 4 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  IMG_SaveJPG_RW(surface, stream, 0, 90);
  file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return file;
}

// The JPEG with a marker that stands alone (TEM) after its start, which a reader that takes every marker for the start
// of a segment with a length misreads, into a comment that holds the start of a frame one pixel wide and high.
std::string JpegMisreadAsOnePixel(const std::string& jpeg) {
  constexpr int kCommentLength = 0xFFC0;
  std::string misread = Bytes({0xFF, 0xD8, 0xFF, 0x01, 0x00, 0x04, 0xFF, 0xFE, 0xFF, 0xC0});
  std::string comment = Bytes({0x00, 0x11, 0x08, 0x00, 0x01, 0x00, 0x01, 0x03});
  comment.resize(kCommentLength - 2, ' ');
  return misread + comment + jpeg.substr(2);
}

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

}  // namespace
}  // namespace gfx
