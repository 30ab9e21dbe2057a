// Whether the desktop can open an address in the player's browser: through xdg-open, found on the PATH.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The program of that name that the PATH leads to, as a shell would find it, but without running one.
std::optional<std::filesystem::path> FindProgram(std::string_view name, std::string_view searchPath);
std::optional<std::filesystem::path> FindProgram(std::string_view name);

inline constexpr std::string_view kDesktopOpener = "xdg-open";

}  // namespace platform
