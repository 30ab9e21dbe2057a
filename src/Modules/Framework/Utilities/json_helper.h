// JsonHelper: the publisher's records as JSON, with dates as ISO 8601 text.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/collections.h"
#include "engine/base/value.h"

namespace HX::Framework::Utilities::JsonHelper {

// A parsed object: each member's name with the compact JSON of its value.
using JsonMembers = OrderedMap<std::string, std::string>;

std::string Compact(Value record);
std::string Indented(std::string_view compact);
// What it throws quotes the text, but none of the values in it.
void Read(std::string_view json, Value into);
JsonMembers ParseObject(std::string_view json);

template <class T>
std::string ToJson(const T& obj) {
  return Indented(Compact(Value::Of(obj)));
}
std::string ToJson(const JsonMembers& obj);

template <class T>
T FromJson(std::string_view json) {
  T record{};
  Read(json, Value::Of(record));
  return record;
}

// Members of the same name are replaced whole; new ones go to the end.
void Merge(JsonMembers& first, const JsonMembers& second);

}  // namespace HX::Framework::Utilities::JsonHelper

namespace HX::Framework::Common {

// Base of the publisher's record T, which lists its FIELDS.
// A constructor of its own would stop the records from being aggregates, which are brace-initialised throughout.
template <class T>
struct JsonObject {  // NOLINT(bugprone-crtp-constructor-accessibility)
  std::string ToString() const { return Utilities::JsonHelper::Compact(Value::Of(static_cast<const T&>(*this))); }
};

}  // namespace HX::Framework::Common
