// The writer and reader of counted texts and lists. A length is three bytes, the most significant first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace HX {
using ByteArray = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using NullableTexts = std::vector<std::optional<std::string>>;
}  // namespace HX

// Both give the offset after the length, and throw for an array that is too short.
namespace HX::Foundation::Utilities::ByteArrayExtension {
inline constexpr int kLengthSize = 3;
int Write3BytesBigEndian(ByteArray& byteArray, int offset, std::int64_t number);
int Read3BytesBigEndian(ByteSpan byteArray, int offset, int& number);
}  // namespace HX::Foundation::Utilities::ByteArrayExtension

namespace HX::Framework::PayloadSystem {

class ByteArrayWriter {
 public:
  static constexpr std::size_t kMostBytes = 16'776'960;

  void Write(bool value) { bytes_.push_back(value ? 1 : 0); }
  void Write3BytesLength(int length);
  // UTF-8, behind a count of UTF-16 units. Throws for a text that is not valid.
  void Write(std::string_view value);
  void Write(const char* value) { Write(std::string_view(value)); }
  void Write(const NullableTexts& array);
  // Throws when there are more than kMostBytes.
  ByteArray ToArray() const;

 private:
  ByteArray bytes_;
};

// Reads in place. Running out of data throws, except inside a text, which then ends early.
class ByteArrayReader {
 public:
  explicit ByteArrayReader(ByteSpan bytes) : rest_(bytes) {}

  int Read3BytesLength();
  void Read(bool& value);
  void Read(std::string& value);
  void Read(NullableTexts& strings);

 private:
  ByteSpan Take(std::size_t count);

  ByteSpan rest_;
};

}  // namespace HX::Framework::PayloadSystem
