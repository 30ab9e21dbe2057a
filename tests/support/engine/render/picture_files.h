// Picture files as other programs write them, and one written to mislead a reader of their headers.
#pragma once

#include <string>

#include <SDL_image.h>

#include "engine/base/geometry.h"
#include "tests/support/engine/render/progressive_jpeg.h"

namespace gfx {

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

}  // namespace gfx
