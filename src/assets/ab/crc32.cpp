/*
 * Works with two forms of a CRC: the running value, which starts at MASK and passes through
 * GetHash block by block, and the finished checksum, its complement. Mixing them up gives a wrong
 * number without an error.
 */
#include "assets/ab/crc32.h"

#include <charconv>
#include <fstream>

#include "engine/base/codecs.h"
#include "engine/base/text.h"

namespace ORVFW::Ab::CRC32 {

std::uint32_t GetHash(std::string_view block, std::uint32_t value) { return ~Crc32Of(block, ~value); }

std::string GetHashValue(std::uint32_t value) {
  std::string bytes;
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(GetHashUint(value) >> shift);
  return bytes;
}

std::uint32_t GetHashUint(std::string_view buffer) { return Crc32Of(buffer); }

std::string GetHashString(std::string_view buffer) { return GetByteString(GetHashValue(GetHash(buffer, MASK))); }

std::optional<std::uint32_t> ComputeFileHash(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  thread_local std::string block(FILE_BUFFER_LENGTH, '\0');
  std::uint32_t value = MASK;
  while (stream) {
    stream.read(block.data(), FILE_BUFFER_LENGTH);
    // The last read is usually short; without gcount the bytes left from the block before would be
    // counted too.
    value = GetHash(std::string_view(block).substr(0, stream.gcount()), value);
  }
  // A file that does not open skips the loop without reaching eof, so it gives nothing; an empty
  // file gives 0.
  return stream.eof() ? std::optional(GetHashUint(value)) : std::nullopt;
}

std::string GetByteString(std::string_view digestcode) { return ToUpper(ToHex(digestcode)); }

std::uint32_t GetByteUint(std::string_view digestcode) {
  std::uint32_t value = 0;
  for (const unsigned char byte : digestcode) value = value << 8 | byte;
  return value;
}

std::optional<std::uint32_t> Parse(std::string_view text) {
  text = Trim(text);
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
  // Digits must fill the whole text: "12G4" stops at G and gives nothing, as does a value over 32
  // bits.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace ORVFW::Ab::CRC32
