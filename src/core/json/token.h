// Token: one lexical element of the framework's lenient JSON, and the readings of a scalar that Data shares with it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/enums.h"

namespace ORVFW::Common::Json {

[[noreturn]] void FailTypeMismatch();

// The narrower readings of whatever has GetString, GetDouble, GetLong and GetBool. Integers keep their low bits.
template <class Self>
class ScalarReadings {
 public:
  std::string String() const { return Source().GetString(); }
  double Double() const { return Source().GetDouble(); }
  float Float() const { return static_cast<float>(Double()); }
  bool Bool() const { return Source().GetBool(); }
  std::int64_t Long() const { return Source().GetLong(); }
  std::int32_t Int() const { return static_cast<std::int32_t>(Long()); }
  std::int16_t Short() const { return static_cast<std::int16_t>(Long()); }
  std::int8_t Sbyte() const { return static_cast<std::int8_t>(Long()); }
  std::uint64_t Ulong() const { return static_cast<std::uint64_t>(Long()); }
  std::uint32_t Uint() const { return static_cast<std::uint32_t>(Long()); }
  std::uint16_t Ushort() const { return static_cast<std::uint16_t>(Long()); }
  std::uint8_t Byte() const { return static_cast<std::uint8_t>(Long()); }
  char16_t Char() const { return static_cast<char16_t>(Long()); }

 private:
  const Self& Source() const { return static_cast<const Self&>(*this); }
};

struct Token : ScalarReadings<Token> {
  MEMBER_ENUM(Type, Invalid, ObjectBegin, ObjectEnd, ArrayBegin, ArrayEnd, Floating, Integer, String, Boolean, Null,
              End);

  // Any scalar reads as any other, as 0 or false when it must; a bracket or the end throws "Json Type Mismatch".
  std::string GetString() const;
  double GetDouble() const;
  std::int64_t GetLong() const;
  bool GetBool() const;

  Type type = Type::Invalid;
  double doubleValue = 0;
  std::int64_t longValue = 0;
  bool boolValue = false;
  std::string stringValue;
};

}  // namespace ORVFW::Common::Json
