#include "Modules/Framework/PayloadSystem/byte_array_stream.h"

#include <bit>

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/base/utf16.h"

namespace HX::Foundation::Utilities::ByteArrayExtension {
namespace {

constexpr int kMostLength = 0xFF'FFFF;

void CheckRoom(ByteSpan bytes, int offset) {
  if (offset < 0 || offset > Count(bytes) - kLengthSize) throw std::out_of_range("the array has no room for a length");
}

}  // namespace

int Write3BytesBigEndian(ByteArray& byteArray, int offset, std::int64_t number) {
  if (number < 0 || number > kMostLength) throw std::invalid_argument(fmt::format("number {0} is overflow.", number));
  CheckRoom(byteArray, offset);
  for (const int shift : {16, 8, 0}) byteArray[offset++] = static_cast<std::uint8_t>(number >> shift);
  return offset;
}

int Read3BytesBigEndian(ByteSpan byteArray, int offset, int& number) {
  CheckRoom(byteArray, offset);
  number = byteArray[offset] << 16 | byteArray[offset + 1] << 8 | byteArray[offset + 2];
  return offset + kLengthSize;
}

}  // namespace HX::Foundation::Utilities::ByteArrayExtension

namespace HX::Framework::PayloadSystem {

using namespace Foundation::Utilities::ByteArrayExtension;

void ByteArrayWriter::Write3BytesLength(int length) {
  bytes_.resize(bytes_.size() + kLengthSize);
  Write3BytesBigEndian(bytes_, Count(bytes_) - kLengthSize, length & kMostLength);
}

void ByteArrayWriter::Write(std::string_view value) {
  if (ToValidUtf8(value) != value) Fail("the text cannot be encoded");
  Write3BytesLength(Utf16Length(value));
  Append(bytes_, value);
}

void ByteArrayWriter::Write(const NullableTexts& array) {
  Write3BytesLength(Count(array));
  for (const auto& text : array) {
    Write(text.has_value());
    if (text) Write(*text);
  }
}

ByteArray ByteArrayWriter::ToArray() const {
  if (bytes_.size() > kMostBytes) Fail("HX.Framework.PayloadSystem.ByteArrayWriter");
  return bytes_;
}

ByteSpan ByteArrayReader::Take(std::size_t count) {
  if (count > rest_.size()) Fail("the payload ends too early");
  return std::exchange(rest_, rest_.subspan(count)).first(count);
}

int ByteArrayReader::Read3BytesLength() {
  int length = 0;
  Read3BytesBigEndian(Take(kLengthSize), 0, length);
  return length;
}

void ByteArrayReader::Read(bool& value) { value = Take(1).front() != 0; }

void ByteArrayReader::Read(std::string& value) {
  value.clear();
  for (int units = Read3BytesLength(); units > 0 && !rest_.empty();) {
    // A character's first byte has as many leading ones as it has bytes; each byte after it has one.
    const std::size_t most = std::min<std::size_t>(std::countl_one(rest_.front()), rest_.size());
    std::size_t length = 1;
    while (length < most && std::countl_one(rest_[length]) == 1) ++length;
    const ByteSpan bytes = Take(length);
    const std::string character = ToValidUtf8(std::string(bytes.begin(), bytes.end()));
    value += character;
    units -= Utf16Length(character);
  }
}

void ByteArrayReader::Read(NullableTexts& strings) {
  strings.clear();
  for (int left = Read3BytesLength(); left > 0; --left) {
    bool present = false;
    Read(present);
    strings.emplace_back();
    if (present) Read(strings.back().emplace());
  }
}

}  // namespace HX::Framework::PayloadSystem
