#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include "engine/base/error.h"
#include "engine/base/numbers.h"

namespace gfx {
namespace {

constexpr int kFull = 255;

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

// The header as the PNG library reads it, which is how the decoder will.
std::optional<Vec2Int> PngSize(std::string_view file) {
  struct Reading {
    std::string_view file;
    std::size_t at = 0;
  } reading{file};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::optional<Vec2Int> size;
  // Nothing here has a destructor to run, so that the library's jump out of a damaged header leaves nothing half done.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &reading, [](png_structp from, png_bytep into, png_size_t count) {
      auto& read = *static_cast<Reading*>(png_get_io_ptr(from));
      if (count > read.file.size() - read.at) png_error(from, "the file ends");
      std::memcpy(into, read.file.data() + read.at, count);
      read.at += count;
    });
    png_read_info(png, info);
    size = Vec2Int(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return size && size->x > 0 && size->y > 0 ? size : std::nullopt;
}

// A progressive JPEG of more scans than this is not decoded. Real ones have about ten; each scan more makes the decoder
// walk the whole picture again, so that a file of 2 MB of empty scans would hold it for a minute.
constexpr int kMostJpegScans = 100;

// The JPEG library's errors, which end what it was doing with a jump back to where it began.
struct JpegFailing : jpeg_error_mgr {
  JpegFailing() {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr of) { std::longjmp(static_cast<JpegFailing*>(of->err)->back, 1); };
    // Its warnings about a damaged file are not the game's to print.
    output_message = [](j_common_ptr) {};
  }
  std::jmp_buf back{};
};

// The header as the JPEG library reads it, which is how the decoder will: its markers, and the frame's size.
std::optional<Vec2Int> JpegSize(std::string_view file) {
  JpegFailing failing;
  jpeg_decompress_struct jpeg{};
  jpeg.err = &failing;
  std::optional<Vec2Int> size;
  if (setjmp(failing.back) == 0) {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK) {
      size = Vec2Int(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
    }
  }
  jpeg_destroy_decompress(&jpeg);
  return size && size->x > 0 && size->y > 0 ? size : std::nullopt;
}

// RGBA from the inverted CMYK that four-channel JPEGs hold, in place.
void FromInvertedCmyk(std::uint8_t* pixels, int width) {
  for (int x = 0; x < width; ++x, pixels += Picture::kRgba) {
    const int black = pixels[3];
    for (int c = 0; c < 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * black + kFull / 2) / kFull);
    pixels[3] = kFull;
  }
}

// A JPEG of `size`, as its header gave it, within the scans that the decoder walks.
std::optional<Picture> DecodeJpeg(std::string_view file, Vec2Int size) {
  JpegFailing failing;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = [](j_common_ptr of) {
    if (reinterpret_cast<j_decompress_ptr>(of)->input_scan_number > kMostJpegScans) {
      std::longjmp(static_cast<JpegFailing*>(of->err)->back, 1);
    }
  };
  jpeg_decompress_struct jpeg{};
  jpeg.err = &failing;
  // Made before the jump's mark, so that a jump back destroys nothing that it skipped.
  Picture picture = Picture::Blank(size);
  volatile bool isDecoded = false;
  if (setjmp(failing.back) == 0) {
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK &&
        Vec2Int(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)) == size) {
      const bool isCmyk = jpeg.num_components == 4;
      jpeg.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
      jpeg_start_decompress(&jpeg);
      // What the decoder makes is the picture that its header gave, or it is not taken.
      if (Vec2Int(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height)) == size &&
          jpeg.output_components == Picture::kRgba) {
        while (jpeg.output_scanline < jpeg.output_height) {
          const int y = size.y - 1 - static_cast<int>(jpeg.output_scanline);
          JSAMPROW row = &picture.bytes[static_cast<std::size_t>(y) * size.x * Picture::kRgba];
          if (jpeg_read_scanlines(&jpeg, &row, 1) != 1) std::longjmp(failing.back, 1);
          if (isCmyk) FromInvertedCmyk(row, size.x);
        }
        jpeg_finish_decompress(&jpeg);
        isDecoded = true;
      }
    }
  }
  jpeg_destroy_decompress(&jpeg);
  if (!isDecoded) return std::nullopt;
  return picture;
}

}  // namespace

Picture Picture::Blank(Vec2Int size, int channels) {
  size = glm::max(size, 0);
  return {size, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * channels)};
}

Picture Picture::Filled(Vec2Int size, Color color) {
  Picture picture = Blank(size);
  picture.Fill(color);
  return picture;
}

void Picture::Fill(Color color) {
  if (bytes.empty()) return;
  // The first pixel, copied in runs that double: a picture of movie frames is filled for every frame.
  Set(0, 0, color);
  std::uint8_t* const start = bytes.data();
  const auto pixel = static_cast<std::size_t>(channels);
  for (std::size_t done = pixel; done < bytes.size(); done *= 2) {
    std::memcpy(start + done, start, std::min(done, bytes.size() - done));
  }
}

Picture Picture::Within(int side) && {
  const int longest = std::max(size.x, size.y);
  // A picture of a size alone, whose pixels are still to come, is its size.
  if (longest <= side || side <= 0 || bytes.empty()) return std::move(*this);
  const double scale = static_cast<double>(side) / longest;
  const Vec2Int shrunk(std::clamp(static_cast<int>(std::lround(size.x * scale)), 1, side),
                       std::clamp(static_cast<int>(std::lround(size.y * scale)), 1, side));
  Picture picture = Blank(shrunk, channels);
  // Each row and column of the new picture covers a run of whole ones of this, which it averages.
  const auto first = [](int at, int from, int to) {
    return static_cast<int>(static_cast<std::int64_t>(at) * from / to);
  };
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(shrunk.x) * channels);
  for (int y = 0; y < shrunk.y; ++y) {
    std::ranges::fill(sums, 0);
    const int top = first(y, size.y, shrunk.y);
    const int bottom = std::max(first(y + 1, size.y, shrunk.y), top + 1);
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t* from = &bytes[static_cast<std::size_t>(row) * size.x * channels];
      for (int x = 0; x < shrunk.x; ++x) {
        const int left = first(x, size.x, shrunk.x);
        const int right = std::max(first(x + 1, size.x, shrunk.x), left + 1);
        for (int column = left; column < right; ++column) {
          for (int c = 0; c < channels; ++c)
            sums[static_cast<std::size_t>(x) * channels + c] += from[column * channels + c];
        }
      }
    }
    std::uint8_t* to = &picture.bytes[static_cast<std::size_t>(y) * shrunk.x * channels];
    for (int x = 0; x < shrunk.x; ++x) {
      const auto covered = static_cast<std::uint32_t>(
          (bottom - top) *
          (std::max(first(x + 1, size.x, shrunk.x), first(x, size.x, shrunk.x) + 1) - first(x, size.x, shrunk.x)));
      for (int c = 0; c < channels; ++c) {
        const std::size_t at = static_cast<std::size_t>(x) * channels + c;
        to[at] = static_cast<std::uint8_t>((sums[at] + covered / 2) / covered);
      }
    }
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
  if (!isPng) return DecodeJpeg(file, *size);
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface loaded = Own(IMG_LoadPNG_RW(stream));
  SDL_RWclose(stream);
  // What the decoder made is the picture that its header gave, or it is not taken.
  if (!loaded || Vec2Int(loaded->w, loaded->h) != *size) return std::nullopt;
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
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

std::string Picture::EncodePng(Compression compression) const {
  if (size.x <= 0 || size.y <= 0) Fail("cannot encode a picture of {}x{} pixels", size.x, size.y);
  // Straight RGBA, the top row first.
  const std::size_t rowBytes = static_cast<std::size_t>(size.x) * kRgba;
  std::vector<std::uint8_t> straight(rowBytes * size.y);
  std::vector<png_bytep> rows(size.y);
  const std::uint8_t* from = bytes.data();
  for (int y = 0; y < size.y; ++y) {
    std::uint8_t* to = rows[size.y - 1 - y] = &straight[(size.y - 1 - y) * rowBytes];
    for (int x = 0; x < size.x; ++x, from += channels, to += kRgba) {
      const int alpha = to[3] = from[channels - 1];
      if (alpha == kFull && channels == kRgba) {
        std::memcpy(to, from, kRgba - 1);
        continue;
      }
      for (int c = 0; c < 3; ++c) to[c] = alpha == 0 ? 0 : std::min(kFull, from[c % channels] * kFull / alpha);
    }
  }

  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool isWritten = false;
  // Everything with a destructor was made above, so that the library's jump out of a failure skips none.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(
        png, &file,
        [](png_structp to, png_bytep data, png_size_t count) {
          static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.x), static_cast<png_uint_32>(size.y), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A screen's picture compresses nearly as well unfiltered, in half the time.
    if (compression == Compression::kQuick) {
      png_set_compression_level(png, 1);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    isWritten = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!isWritten) Fail("cannot encode a picture of {}x{} pixels", size.x, size.y);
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
