#include "Modules/Framework/PayloadSystem/byte_array_extension.h"

#include "Modules/Foundation/Utilities/time_x.h"
#include "engine/base/utf16.h"

namespace HX::ByteArrayExtension {
namespace {

using namespace Foundation::Utilities::ByteArrayExtension;

constexpr int kMostDecimalScale = 28;
constexpr int kDateKindShift = 62;
constexpr std::uint64_t kDateTicksMask = (std::uint64_t{1} << kDateKindShift) - 1;

}  // namespace

ByteArray WithLength(const void* block, std::size_t size) {
  ByteArray bytes(kLengthSize);
  Write3BytesBigEndian(bytes, 0, static_cast<std::int64_t>(size));
  const auto* first = static_cast<const std::uint8_t*>(block);
  bytes.insert(bytes.end(), first, first + size);
  return bytes;
}

ByteSpan CountedBlock(ByteSpan bytes, std::size_t typeSize) {
  int length = 0;
  const ByteSpan rest = bytes.subspan(Read3BytesBigEndian(bytes, 0, length));
  if (length % typeSize != 0 || std::cmp_less(rest.size(), length)) {
    throw std::invalid_argument("the length does not fit the array");
  }
  return rest.first(length);
}

ByteArray GetBytes(Decimal value) { return GetBytes(std::vector{value.lo, value.mid, value.hi, value.flags}); }

ByteArray GetBytes(KindedDateTime value) {
  const DateTime stored = value.kind == KindedDateTime::Kind::kLocal ? TimeX::ToUniversalTime(value.time) : value.time;
  return GetBytes((stored.ticks & kDateTicksMask) | static_cast<std::uint64_t>(value.kind) << kDateKindShift);
}

ByteArray GetBytes(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return WithLength(units.data(), units.size() * sizeof(char16_t));
}

ByteArray GetBytes(const NullableTexts& array) {
  Framework::PayloadSystem::ByteArrayWriter writer;
  writer.Write(array);
  return writer.ToArray();
}

bool GetBoolean(ByteSpan bytes) { return GetByte(bytes) != 0; }

std::vector<bool> GetBooleans(ByteSpan bytes) {
  const ByteSpan block = CountedBlock(bytes, 1);
  return {block.begin(), block.end()};
}

Guid GetGuid(ByteSpan bytes) {
  if (bytes.size() != sizeof(Guid)) throw std::invalid_argument("a GUID has 16 bytes");
  return GetScalar<Guid>(bytes);
}

Decimal GetDecimal(ByteSpan bytes) {
  const std::vector<std::uint32_t> parts = GetUInts(bytes);
  const Decimal value{.flags = parts.at(3), .hi = parts[2], .lo = parts[0], .mid = parts[1]};
  if (value.Scale() > kMostDecimalScale) throw std::invalid_argument("the decimal's scale is too large");
  return value;
}

KindedDateTime GetDateTime(ByteSpan bytes) {
  using Kind = KindedDateTime::Kind;
  const std::uint64_t bits = GetULong(bytes);
  const DateTime stored{static_cast<std::int64_t>(bits & kDateTicksMask)};
  const Kind kind = std::min(static_cast<Kind>(bits >> kDateKindShift), Kind::kLocal);
  return {kind == Kind::kLocal ? TimeX::ToLocalTime(stored) : stored, kind};
}

std::optional<std::string> GetString(ByteSpan bytes) {
  const std::vector<char16_t> units = GetChars(bytes);
  return units.empty() ? std::nullopt : std::optional(FromUtf16({units.data(), units.size()}));
}

NullableTexts GetStrings(ByteSpan bytes) {
  NullableTexts strings;
  Framework::PayloadSystem::ByteArrayReader(bytes).Read(strings);
  return strings;
}

}  // namespace HX::ByteArrayExtension
