// The sample world's files that go to the sandbox as they are: its web pages with their style sheets, and its own
// tables (the other players of the sandbox), which the client never sees. A page's SVG picture goes as a PNG of its
// own size, since a page shows pictures as a browser does.
#include <array>
#include <utility>

#include "engine/base/files.h"
#include "tools/pack/converter.h"
#include "tools/pack/pictures/svg.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

void PackWebPages(const fs::path& contentFolder, const fs::path& outputFolder, const Theme&) {
  constexpr std::array kFolders{std::pair{"sample/web", "server/web"}, std::pair{"sample/world", "server/world"}};
  for (const auto& [from, to] : kFolders) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(contentFolder / from, missing)) {
      const auto file = ReadFile(entry.path());
      if (!file) continue;
      if (entry.path().extension() == ".svg") {
        const fs::path png = fs::path(entry.path().filename()).replace_extension(".png");
        WriteIfChanged(outputFolder / to / png, SvgToPng(entry.path().string(), *file, 1));
      } else {
        WriteIfChanged(outputFolder / to / entry.path().filename(), *file);
      }
    }
  }
}

REGISTER_PACK_STEP(&PackWebPages);

}  // namespace
}  // namespace pack
