// CRC32: the checksum by which the catalogue vouches for each file, that of zip and PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ORVFW::Ab::CRC32 {

// The running value before the first byte.
inline constexpr std::uint32_t MASK = 0xFFFFFFFF;
inline constexpr std::size_t FILE_BUFFER_LENGTH = 1 << 20;

// Feeds one more block into a running value.
std::uint32_t GetHash(std::string_view block, std::uint32_t value);
// The checksum of a running value, as a number and as its four bytes, the most significant first.
constexpr std::uint32_t GetHashUint(std::uint32_t value) { return ~value; }
std::string GetHashValue(std::uint32_t value);

std::uint32_t GetHashUint(std::string_view buffer);
// Eight upper-case hexadecimal digits.
std::string GetHashString(std::string_view buffer);
// Reads it block by block. Nothing for a file that cannot be read.
std::optional<std::uint32_t> ComputeFileHash(const std::filesystem::path& file);

std::string GetByteString(std::string_view digestcode);
std::uint32_t GetByteUint(std::string_view digestcode);
// Hexadecimal digits in either case, without a prefix.
std::optional<std::uint32_t> Parse(std::string_view text);

}  // namespace ORVFW::Ab::CRC32
