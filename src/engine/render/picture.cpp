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

std::optional<Picture> Picture::Decode(std::string_view file) {
  // Pictures also come from the network, so the library's many other decoders stay out of reach.
  const bool isPng = file.starts_with("\x89PNG");
  if (!isPng && !file.starts_with("\xFF\xD8")) return std::nullopt;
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
