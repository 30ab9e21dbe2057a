// A progressive JPEG made to keep a decoder busy, written by the JPEG library as a camera writes one.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include <jpeglib.h>

#include "engine/base/geometry.h"

namespace gfx {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string file;
  for (const int byte : bytes) file += static_cast<char>(byte);
  return file;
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
