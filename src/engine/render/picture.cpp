#include "engine/render/picture.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/base/error.h"
#include "engine/base/numbers.h"

namespace gfx {
namespace {

constexpr int kFull = 255;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::size_t OffsetOf(const Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y) Fail("({}, {}) is outside the picture", x, y);
  return (static_cast<std::size_t>(y) * picture.size.x + x) * picture.channels;
}

std::uint8_t ToByte(float fraction) { return RoundToInt<std::uint8_t>(fraction * kFull); }

constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kJpegStart = "\xFF\xD8";

int BigEndianAt(std::string_view bytes, std::size_t at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A PNG begins with its signature and then its header chunk, whose first eight bytes are the width and height.
std::optional<Vec2Int> PngSize(std::string_view file) {
  constexpr std::size_t kHeaderAt = 8;
  constexpr std::size_t kWidthAt = kHeaderAt + 8;
  if (file.size() < kWidthAt + 8 || file.substr(kHeaderAt + 4, 4) != "IHDR") return std::nullopt;
  const Vec2Int size(BigEndianAt(file, kWidthAt, 4), BigEndianAt(file, kWidthAt + 4, 4));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// A JPEG is a run of marked segments; the first start of a frame gives the height and width.
std::optional<Vec2Int> JpegSize(std::string_view file) {
  constexpr unsigned kMark = 0xFF;
  constexpr unsigned kFirstFrame = 0xC0;
  constexpr unsigned kLastFrame = 0xCF;
  // Among the frame markers, those that are tables of another kind.
  constexpr unsigned kHuffmanTables = 0xC4;
  constexpr unsigned kExtension = 0xC8;
  constexpr unsigned kArithmeticTables = 0xCC;
  std::size_t at = kJpegStart.size();
  while (at + 4 <= file.size()) {
    if (static_cast<unsigned char>(file[at]) != kMark) return std::nullopt;
    const unsigned marker = static_cast<unsigned char>(file[at + 1]);
    if (marker == kMark) {
      ++at;
      continue;
    }
    const int length = BigEndianAt(file, at + 2, 2);
    const bool isFrame = marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables &&
                         marker != kExtension && marker != kArithmeticTables;
    if (isFrame) {
      // Length, precision, height, width.
      if (at + 9 > file.size()) return std::nullopt;
      const Vec2Int size(BigEndianAt(file, at + 7, 2), BigEndianAt(file, at + 5, 2));
      return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
    }
    if (length < 2) return std::nullopt;
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace

Picture Picture::Blank(Vec2Int size, int channels) {
  size = glm::max(size, 0);
  return {size, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * channels)};
}

Picture Picture::Filled(Vec2Int size, Color color) {
  Picture picture = Blank(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) picture.Set(x, y, color);
  }
  return picture;
}

std::optional<Vec2Int> Picture::SizeOf(std::string_view file) {
  if (file.starts_with(kPngStart)) return PngSize(file);
  if (file.starts_with(kJpegStart)) return JpegSize(file);
  return std::nullopt;
}

std::optional<Picture> Picture::Decode(std::string_view file, std::int64_t mostPixels) {
  // Pictures also come from the network, so the library's many other decoders stay out of reach.
  const bool isPng = file.starts_with(kPngStart);
  if (!isPng && !file.starts_with(kJpegStart)) return std::nullopt;
  // A small file can hold a vast picture, so its size is known before the decoder spends memory on it.
  const std::optional<Vec2Int> size = SizeOf(file);
  if (!size || std::int64_t{size->x} * size->y > mostPixels) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface loaded = Own(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  const Surface rgba = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return std::nullopt;

  Picture picture = Blank({rgba->w, rgba->h});
  std::uint8_t* to = picture.bytes.data();
  for (int y = 0; y < rgba->h; ++y) {
    const std::uint8_t* from = RowFromBottom(*rgba, y);
    for (int x = 0; x < rgba->w; ++x, from += kRgba, to += kRgba) {
      for (int c = 0; c < 3; ++c) to[c] = (from[c] * from[3] + kFull / 2) / kFull;
      to[3] = from[3];
    }
  }
  return picture;
}

std::string Picture::EncodePng() const {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!surface) Fail("cannot encode a picture: {}", SDL_GetError());
  const std::uint8_t* from = bytes.data();
  for (int y = 0; y < size.y; ++y) {
    std::uint8_t* to = RowFromBottom(*surface, y);
    for (int x = 0; x < size.x; ++x, from += channels, to += kRgba) {
      const int alpha = to[3] = from[channels - 1];
      for (int c = 0; c < 3; ++c) to[c] = alpha == 0 ? 0 : std::min(kFull, from[c % channels] * kFull / alpha);
    }
  }

  std::string file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.write = [](SDL_RWops* self, const void* data, std::size_t each, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), each * count);
    return count;
  };
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) Fail("cannot encode a picture: {}", SDL_GetError());
  return file;
}

Color Picture::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
  return Color::FromBytes(pixel[0], pixel[1 % channels], pixel[2 % channels], pixel[channels - 1]);
}

void Picture::Set(int x, int y, Color color) {
  const std::uint8_t pixel[] = {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                                ToByte(color.a)};
  std::memcpy(&bytes[OffsetOf(*this, x, y)], pixel + kRgba - channels, channels);
}

}  // namespace gfx
