/*
 * Reads a scalar token as whichever type the caller wants. GetDouble falls back on GetLong and
 * GetBool on GetDouble, so a bracket or the end throws in GetLong for all three, while GetString
 * has its own switch.
 */
#include "core/json/token.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace ORVFW::Common::Json {

void FailTypeMismatch() { Fail("Json Type Mismatch"); }

std::string Token::GetString() const {
  switch (type) {
    case Type::Invalid:
      return "";
    case Type::Null:
      return "null";
    case Type::String:
      return stringValue;
    case Type::Floating:
      return fmt::to_string(doubleValue);
    case Type::Integer:
      return fmt::to_string(longValue);
    case Type::Boolean:
      return fmt::to_string(boolValue);
    default:
      FailTypeMismatch();
  }
}

double Token::GetDouble() const {
  // Parsed directly, since GetLong has no place for the fraction of "2.5".
  if (type == Type::String) return ParseDouble(stringValue).value_or(0);
  return type == Type::Floating ? doubleValue : static_cast<double>(GetLong());
}

std::int64_t Token::GetLong() const {
  switch (type) {
    case Type::Invalid:
    case Type::Null:
      return 0;
    case Type::String:
      return ParseLong(stringValue).value_or(0);
    case Type::Floating:
      return TruncateToInt<std::int64_t>(doubleValue);
    case Type::Integer:
      return longValue;
    case Type::Boolean:
      return boolValue ? 1 : 0;
    default:
      FailTypeMismatch();
  }
}

bool Token::GetBool() const {
  // Text is true only when it spells true, so "1" is false although the number 1 is true.
  // GetDouble keeps 0.5 true, which GetLong would cut to 0.
  return type == Type::String ? EqualsIgnoringCase(Trim(stringValue), "true") : GetDouble() != 0;
}

}  // namespace ORVFW::Common::Json
