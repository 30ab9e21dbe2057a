// The sample world's own tables (the other players of the sandbox, say) go to the sandbox as they are; the client never
// sees them.
#include "engine/base/files.h"
#include "tools/pack/converter.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

void PackWorldTables(const fs::path& contentFolder, const fs::path& outputFolder, const Theme&) {
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(contentFolder / "sample/world", missing)) {
    if (entry.path().extension() != ".yaml") continue;
    if (const auto table = ReadFile(entry.path())) {
      WriteIfChanged(outputFolder / "server/world" / entry.path().filename(), *table);
    }
  }
}

REGISTER_PACK_STEP(&PackWorldTables);

}  // namespace
}  // namespace pack
