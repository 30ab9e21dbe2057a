// The sample world's files that go to the sandbox as they are: its web pages, and its own tables (the other players
// of the sandbox), which the client never sees.
#include <array>
#include <utility>

#include "engine/base/files.h"
#include "tools/pack/converter.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

void PackWebPages(const fs::path& contentFolder, const fs::path& outputFolder, const Theme&) {
  constexpr std::array kFolders{std::pair{"sample/web", "server/web"}, std::pair{"sample/world", "server/world"}};
  for (const auto& [from, to] : kFolders) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(contentFolder / from, missing)) {
      if (const auto page = ReadFile(entry.path())) {
        WriteIfChanged(outputFolder / to / entry.path().filename(), *page);
      }
    }
  }
}

REGISTER_PACK_STEP(&PackWebPages);

}  // namespace
}  // namespace pack
