// The scrambled form of a request and the account's digests. The wire forms are fixed: servers rely on them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/codecs.h"
#include "engine/base/text.h"

namespace ORVFW::Http {

// A scrambled request is "param=", then in hexadecimal a seed, the masked JSON and a keyed digest.
inline constexpr std::string_view kParamPrefix = "param=";
inline constexpr std::size_t kSeedBytes = 4;

// Masking twice with one seed gives the bytes back.
inline std::string Mask(std::string_view bytes, std::string_view seed) {
  const std::string stream = Md5(seed);
  std::string masked(bytes);
  for (std::size_t i = 0; i < masked.size(); ++i) masked[i] = static_cast<char>(masked[i] ^ stream[i % stream.size()]);
  return masked;
}

inline std::string Scramble(std::string_view json, std::string_view key, std::string_view padding) {
  constexpr std::size_t kKeyTextStart = 2;
  constexpr std::size_t kKeyTextLength = 7;
  const std::string seed = Md5(json).substr(0, kSeedBytes);
  const std::string keyText = std::string(key).append(padding).substr(kKeyTextStart, kKeyTextLength);
  return ToHex(seed) + ToHex(Mask(json, seed)) + Md5Hex(std::string(json) + keyText + " ");
}

}  // namespace ORVFW::Http

namespace ORVFW::Login::LoginUtil {

inline std::string GetPasswordDigest(std::string_view password) { return ToUpper(Md5Hex(password)); }

inline std::string GetLoginSecureID(std::string_view account, std::string_view salt) {
  return GetPasswordDigest(std::string(account).append(account).append(salt));
}

}  // namespace ORVFW::Login::LoginUtil
