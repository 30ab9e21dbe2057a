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

  // Read into one text, unmasked as it is read: a long request costs its JSON once more, not a copy at each step.
  const auto byteAt = [&](std::size_t index) -> std::optional<char> {
    unsigned char byte = 0;
    const char* pair = form.data() + 2 * index;
    if (std::from_chars(pair, pair + 2, byte, kHexadecimal).ptr != pair + 2) return std::nullopt;
    return static_cast<char>(byte);
  };
  std::string seed;
  for (std::size_t index = 0; index < kSeedBytes; ++index) {
    const std::optional<char> byte = byteAt(index);
    if (!byte) return std::nullopt;
    seed += *byte;
  }
  const std::string stream = Md5(seed);
  std::string json;
  json.reserve(form.size() / 2 - kDigestBytes - kSeedBytes);
  for (std::size_t index = kSeedBytes; index < form.size() / 2 - kDigestBytes; ++index) {
    const std::optional<char> byte = byteAt(index);
    if (!byte) return std::nullopt;
    json += static_cast<char>(*byte ^ stream[json.size() % stream.size()]);
  }
  return json;
}

}  // namespace sandbox
