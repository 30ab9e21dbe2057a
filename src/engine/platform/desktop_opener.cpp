#include "engine/platform/desktop_opener.h"

#include <cstdlib>

#include <unistd.h>

#include "engine/base/text.h"

namespace platform {

std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath) {
  for (const std::string& folder : Split(searchPath, ":")) {
    // An empty entry of the PATH is the working folder, which is never searched for an opener.
    if (folder.empty()) continue;
    const std::filesystem::path program = std::filesystem::path(folder) / name;
    std::error_code failure;
    if (std::filesystem::is_regular_file(program, failure) && access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  return FindProgram(name, path ? path : "");
}

}  // namespace platform
