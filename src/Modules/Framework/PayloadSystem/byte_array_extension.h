// ByteArrayExtension: values and arrays as little-endian bytes. The layouts are a format; decoders throw for too few.
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "Modules/Framework/PayloadSystem/byte_array_stream.h"
#include "engine/base/date_time.h"

namespace HX {

// A 96-bit integer with a sign and a power of ten, in the order in which arrays store it.
struct Decimal {
  bool IsNegative() const { return flags >> 31 != 0; }
  int Scale() const { return static_cast<int>(flags >> 16 & 0x7F); }
  bool operator==(const Decimal&) const = default;

  std::uint32_t flags = 0;
  std::uint32_t hi = 0;
  std::uint32_t lo = 0;
  std::uint32_t mid = 0;
};

struct Guid {
  bool operator==(const Guid&) const = default;

  std::uint32_t first = 0;
  std::uint16_t second = 0;
  std::uint16_t third = 0;
  std::array<std::uint8_t, 8> rest{};
};

struct KindedDateTime {
  enum class Kind { kUnspecified, kUtc, kLocal };
  bool operator==(const KindedDateTime&) const = default;

  DateTime time;
  Kind kind = Kind::kUnspecified;
};

}  // namespace HX

namespace HX::ByteArrayExtension {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

// An array's bytes behind their count, and back.
ByteArray WithLength(const void* block, std::size_t size);
ByteSpan CountedBlock(ByteSpan bytes, std::size_t typeSize);

template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, Guid>
ByteArray GetBytes(T value) {
  const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
  return {bytes.begin(), bytes.end()};
}

// Bytes beyond the value are ignored.
template <class T>
T GetScalar(ByteSpan bytes) {
  if (bytes.size() < sizeof(T)) throw std::invalid_argument("too few bytes for the value");
  T value{};
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, Decimal>
ByteArray GetBytes(const std::vector<T>& value) {
  if constexpr (std::same_as<T, bool>) {
    return GetBytes(ByteArray(value.begin(), value.end()));
  } else {
    return WithLength(value.data(), value.size() * sizeof(T));
  }
}

template <class T>
std::vector<T> GetArray(ByteSpan bytes) {
  const ByteSpan block = CountedBlock(bytes, sizeof(T));
  std::vector<T> elements(block.size() / sizeof(T));
  if (!block.empty()) std::memcpy(elements.data(), block.data(), block.size());
  return elements;
}

// An absent text or array has absent bytes.
template <class T>
std::optional<ByteArray> GetBytes(const std::optional<T>& value);

ByteArray GetBytes(Decimal value);
ByteArray GetBytes(KindedDateTime value);
// UTF-16 behind a count of bytes, unlike the texts of a list.
ByteArray GetBytes(std::string_view text);
ByteArray GetBytes(const NullableTexts& array);

template <class T>
std::optional<ByteArray> GetBytes(const std::optional<T>& value) {
  return value ? std::optional(GetBytes(*value)) : std::nullopt;
}

bool GetBoolean(ByteSpan bytes);
std::vector<bool> GetBooleans(ByteSpan bytes);
Guid GetGuid(ByteSpan bytes);
Decimal GetDecimal(ByteSpan bytes);
KindedDateTime GetDateTime(ByteSpan bytes);
// The empty text comes back absent.
std::optional<std::string> GetString(ByteSpan bytes);
NullableTexts GetStrings(ByteSpan bytes);

inline constexpr auto GetByte = GetScalar<std::uint8_t>;
inline constexpr auto GetSByte = GetScalar<std::int8_t>;
inline constexpr auto GetChar = GetScalar<char16_t>;
inline constexpr auto GetShort = GetScalar<std::int16_t>;
inline constexpr auto GetUShort = GetScalar<std::uint16_t>;
inline constexpr auto GetInt = GetScalar<std::int32_t>;
inline constexpr auto GetUInt = GetScalar<std::uint32_t>;
inline constexpr auto GetLong = GetScalar<std::int64_t>;
inline constexpr auto GetULong = GetScalar<std::uint64_t>;
inline constexpr auto GetFloat = GetScalar<float>;
inline constexpr auto GetDouble = GetScalar<double>;

inline constexpr auto GetSBytes = GetArray<std::int8_t>;
inline constexpr auto GetChars = GetArray<char16_t>;
inline constexpr auto GetShorts = GetArray<std::int16_t>;
inline constexpr auto GetUShorts = GetArray<std::uint16_t>;
inline constexpr auto GetInts = GetArray<std::int32_t>;
inline constexpr auto GetUInts = GetArray<std::uint32_t>;
inline constexpr auto GetLongs = GetArray<std::int64_t>;
inline constexpr auto GetULongs = GetArray<std::uint64_t>;
inline constexpr auto GetFloats = GetArray<float>;
inline constexpr auto GetDoubles = GetArray<double>;
inline constexpr auto GetDemicals = GetArray<Decimal>;

}  // namespace HX::ByteArrayExtension
