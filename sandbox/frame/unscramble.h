// The server's half of a scrambled request.
#pragma once

#include <charconv>
#include <optional>

#include "net/protocol/digests.h"

namespace sandbox {

// The JSON inside "param=...", or nothing for another form. The digest is not checked: scramble the JSON to compare.
inline std::optional<std::string> Unscramble(std::string_view form) {
  using namespace ORVFW::Http;
  constexpr std::size_t kDigestBytes = 16;
  constexpr int kHexadecimal = 16;
  if (!form.starts_with(kParamPrefix)) return std::nullopt;
  form.remove_prefix(kParamPrefix.size());
  if (form.size() % 2 != 0 || form.size() / 2 < kSeedBytes + kDigestBytes) return std::nullopt;

  std::string bytes;
  for (const char* pair = form.data(); bytes.size() < form.size() / 2 - kDigestBytes; pair += 2) {
    unsigned char byte = 0;
    if (std::from_chars(pair, pair + 2, byte, kHexadecimal).ptr != pair + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return Mask(std::string_view(bytes).substr(kSeedBytes), std::string_view(bytes).substr(0, kSeedBytes));
}

}  // namespace sandbox
