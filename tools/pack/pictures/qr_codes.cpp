// "<name>.qr.yaml": QR pictures, one for each entry of `codes`, named by its key and encoding its text, each module a
// square of the picture's `size` (in design pixels) with a quiet zone of four modules.
#include <memory>

#include <fmt/format.h>
#include <qrencode.h>

#include "tools/pack/pictures/svg.h"

namespace {

constexpr int kQuietModules = 4;

std::string QrSvg(const std::string& text, float size, const Yaml& where) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
  if (!code) where.Fail("\"{}\" cannot be encoded", text);
  const int modules = code->width + 2 * kQuietModules;
  std::string rects;
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // The lowest bit of each byte is the module's colour.
      if ((code->data[y * code->width + x] & 1) == 0) continue;
      rects += fmt::format(R"(<rect x="{}" y="{}" width="1" height="1"/>)", x + kQuietModules, y + kQuietModules);
    }
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {1} {1}" )"
                     R"(shape-rendering="crispEdges"><rect width="{1}" height="{1}" fill="#fff"/>)"
                     R"(<g fill="#000">{2}</g></svg>)",
                     size, modules, rects);
}

void ConvertQrCodes(Job& job) {
  const Yaml file = job.ReadYaml();
  file.RequireOnly({"size", "codes"});
  const float size = file["size"].Float();
  for (const Yaml& entry : file["codes"].Entries()) {
    AddPicture(job, job.Folder() + entry.key, QrSvg(entry.Text(), size, entry), {.scale = 1});
  }
}

REGISTER_CONVERTER(".qr.yaml", kCostly, &ConvertQrCodes);

}  // namespace
