// Records to and from JSON text, by exact field name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

enum class UnknownKeys { kSkip, kFail };
enum class JsonDates { kTicks, kIsoText };

// Fills a Ref or asset field from the text that stands for its target. Without one, such fields cannot be read.
using LinkReader = std::function<void(Value field, std::string_view link)>;

// Stores each member in the field of the same name; fields without a member keep their values. Null empties a text,
// list or optional. An enumeration reads from its number or name, a vector from a list, a Color also from its text and
// a DateTime from ticks or its text. Throws an Error, with the path of the field, for text that is not JSON or a value
// that does not fit: a fraction or too large a number for an integer, a text or null for a number. Any thread may call.
void ReadJson(std::string_view text, Value into, UnknownKeys unknownKeys = UnknownKeys::kSkip,
              const LinkReader& readLink = nullptr);

// Compact, in printable ASCII: every other character is escaped. Enumerations are numbers, absent values null, and a
// floating-point number always has a point or an exponent.
std::string WriteJson(Value value, JsonDates dates = JsonDates::kTicks);

// A text as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

template <class T>
T FromJson(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::kSkip) {
  T value{};
  ReadJson(text, Value::Of(value), unknownKeys);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(Value::Of(value));
}
