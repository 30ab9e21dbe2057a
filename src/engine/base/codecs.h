// Digests, encodings and compression over byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Lower-case hexadecimal.
std::string ToHex(std::string_view bytes);
std::string Md5(std::string_view bytes);
inline std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }
// Pass the checksum of the bytes before these to continue it.
std::uint32_t Crc32Of(std::string_view bytes, std::uint32_t before = 0);

std::string ToBase64(std::string_view bytes);
// Blanks and line breaks are skipped; nothing for any other text that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

inline constexpr std::size_t kMaxInflatedSize = std::size_t{256} << 20;

bool LooksLikeGzip(std::string_view bytes);
// The same input always gives the same bytes.
std::string Gzip(std::string_view bytes);
// Nothing for a damaged or cut stream, or one that inflates to more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t limit = kMaxInflatedSize);

// For identifiers and secrets, which must not follow from a seed.
std::string SecureRandomBytes(std::size_t count);
