// The sample world's web pages go to the sandbox as they are.
#include "engine/base/files.h"
#include "tools/pack/converter.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

void PackWebPages(const fs::path& contentFolder, const fs::path& outputFolder, const Theme&) {
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(contentFolder / "sample/web", missing)) {
    if (const auto page = ReadFile(entry.path())) {
      WriteIfChanged(outputFolder / "server/web" / entry.path().filename(), *page);
    }
  }
}

REGISTER_PACK_STEP(&PackWebPages);

}  // namespace
}  // namespace pack
