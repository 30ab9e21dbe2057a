// What kind of place an address names, and the escaping of text inside one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A well-formed http or https address.
bool IsWebUrl(std::string_view url);
// In lower case. Empty for anything but a web address.
std::string HostOfUrl(std::string_view url);
// The scheme, host and port of a web address, as it spells them, without a closing slash; else empty.
std::string OriginOfUrl(std::string_view url);
// A web address on this machine.
bool IsLoopbackUrl(std::string_view url);
// The path of a file:// address, taken as it stands: nothing is unescaped.
std::optional<std::filesystem::path> PathOfFileUrl(std::string_view url);

// Percent-encoding. Unescaping also reads "+" as a blank.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace platform
