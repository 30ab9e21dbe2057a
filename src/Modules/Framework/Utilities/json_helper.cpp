#include "Modules/Framework/Utilities/json_helper.h"

#include <simdjson.h>

#include "Modules/Foundation/Utilities/redaction.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace HX::Framework::Utilities::JsonHelper {
namespace {

constexpr std::size_t kIndent = 2;

[[noreturn]] void FailToParse(std::string_view json, const std::string& typeName, std::string_view reason) {
  using Foundation::Utilities::Redacted;
  Fail("Can't parse {0} to {1} because of {2}.", Redacted(json), typeName.substr(typeName.rfind(':') + 1),
       Redacted(reason));
}

}  // namespace

std::string Compact(Value record) { return WriteJson(record, JsonDates::kIsoText); }

std::string Indented(std::string_view compact) {
  std::string text;
  std::size_t depth = 0;
  const auto newLine = [&] { text.append("\n").append(depth * kIndent, ' '); };
  bool quoted = false;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    const std::string_view pair = compact.substr(i, 2);
    if (quoted ? c == '\\' : pair == "{}" || pair == "[]") {
      text += pair;
      ++i;
      continue;
    }
    if (!quoted && (c == '}' || c == ']')) {
      --depth;
      newLine();
    }
    text += c;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ':') text += ' ';
    if (c == '{' || c == '[') ++depth;
    if (c == '{' || c == '[' || c == ',') newLine();
  }
  return text;
}

void Read(std::string_view json, Value into) {
  try {
    ReadJson(json, into);
  } catch (const std::exception& failure) {
    FailToParse(json, TypeName(*into.Type().info), failure.what());
  }
}

JsonMembers ParseObject(std::string_view json) {
  simdjson::dom::parser parser;
  simdjson::dom::object object;
  if (const auto error = parser.parse(simdjson::padded_string(json)).get(object)) {
    FailToParse(json, "JsonMembers", simdjson::error_message(error));
  }
  JsonMembers members;
  for (const auto [name, value] : object) members[std::string(name)] = simdjson::minify(value);
  return members;
}

std::string ToJson(const JsonMembers& obj) {
  const auto members = Select(obj, [](const auto& member) { return QuoteJson(member.first) + ":" + member.second; });
  return Indented("{" + Join(members, ",") + "}");
}

void Merge(JsonMembers& first, const JsonMembers& second) {
  for (const auto& [name, value] : second) first[name] = value;
}

}  // namespace HX::Framework::Utilities::JsonHelper
