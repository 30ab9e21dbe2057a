// What kind of place an address names.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A well-formed http or https address.
bool IsWebUrl(std::string_view url);
// A web address on this machine.
bool IsLoopbackUrl(std::string_view url);
// The path of a file:// address, taken as it stands: nothing is unescaped.
std::optional<std::filesystem::path> PathOfFileUrl(std::string_view url);

}  // namespace platform
