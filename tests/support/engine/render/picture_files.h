// Picture files as other programs write them, and one written to mislead a reader of their headers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL_image.h>
#include <jpeglib.h>

#include "engine/base/geometry.h"

namespace gfx {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string file;
  for (const int byte : bytes) file += static_cast<char>(byte);
  return file;
}

// A JPEG of one colour, as a camera or a drawing program writes one.
inline std::string JpegFile(Vec2Int size) {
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
inline std::string JpegMisreadAsOnePixel(const std::string& jpeg) {
  constexpr int kCommentLength = 0xFFC0;
  std::string misread = Bytes({0xFF, 0xD8, 0xFF, 0x01, 0x00, 0x04, 0xFF, 0xFE, 0xFF, 0xC0});
  std::string comment = Bytes({0x00, 0x11, 0x08, 0x00, 0x01, 0x00, 0x01, 0x03});
  comment.resize(kCommentLength - 2, ' ');
  return misread + comment + jpeg.substr(2);
}

// A progressive JPEG of one grey, as a camera writes one, followed by `emptyScans` scans of no data, each of which has
// a decoder walk the whole picture again: 2 MB of them are 200,000 walks.
inline std::string ProgressiveJpegOfEmptyScans(Vec2Int size, int emptyScans) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&jpeg, &bytes, &length);
  jpeg.image_width = static_cast<JDIMENSION>(size.x);
  jpeg.image_height = static_cast<JDIMENSION>(size.y);
  jpeg.input_components = 1;
  jpeg.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&jpeg);
  jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  std::string row(static_cast<std::size_t>(size.x), '\x80');
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW line = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&jpeg, &line, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(bytes), length - 2);
  std::free(bytes);
  jpeg_destroy_compress(&jpeg);
  // The start of a scan of the first coefficient past the mean, with nothing after it.
  const std::string emptyScan = Bytes({0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x01, 0x00});
  for (int i = 0; i < emptyScans; ++i) file += emptyScan;
  return file + Bytes({0xFF, 0xD9});
}

}  // namespace gfx
