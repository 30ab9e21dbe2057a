/*
 * Turns a YAML tree into JSON text by walking it depth first and appending to one string.
 * YamlToJson parses first and then shares YamlNodeToJson with callers that already hold a node.
 */
#include "engine/platform/yaml.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/json.h"

namespace platform {
namespace {

// An alias may refer to its own ancestor.
constexpr int kMaxDepth = 100;

// Follows JSON's number grammar by eating the text from the front; it is a number only if nothing
// remains. "0012" loses its first 0 and leaves "012", so it stays a text, and "1." fails for want
// of a digit after the point.
bool IsJsonNumber(std::string_view text) {
  const auto take = [&text](std::string_view anyOf) {
    if (text.empty() || anyOf.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
  };
  const auto takeDigits = [&take] {
    bool any = false;
    while (take("0123456789")) any = true;
    return any;
  };
  take("-");
  if (!take("0") && !takeDigits()) return false;
  if (take(".") && !takeDigits()) return false;
  if (take("eE")) {
    take("+-");
    if (!takeDigits()) return false;
  }
  return text.empty();
}

void Write(const YAML::Node& node, int depth, std::string& json) {
  // yaml-cpp counts lines from 0.
  if (depth > kMaxDepth) Fail("line {}: nested too deeply", node.Mark().line + 1);
  if (node.IsScalar()) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a plain scalar "?" and a quoted one "!", so a quoted "true" stays a text.
    const bool isLiteral = node.Tag() == "?" && (text == "true" || text == "false" || IsJsonNumber(text));
    json += isLiteral ? text : QuoteJson(text);
  } else if (node.IsSequence()) {
    json += '[';
    for (const char* separator = ""; const YAML::Node& item : node) {
      // Yields nothing before the first item and a comma before each later one.
      json += std::exchange(separator, ",");
      Write(item, depth + 1, json);
    }
    json += ']';
  } else if (node.IsMap()) {
    json += '{';
    std::set<std::string> keys;
    for (const char* separator = ""; const auto& entry : node) {
      const std::string& key = entry.first.Scalar();
      // yaml-cpp keeps repeated keys when it loads a map, so they are caught here.
      if (!keys.insert(key).second) Fail("line {}: {} is repeated", entry.first.Mark().line + 1, key);
      json += std::exchange(separator, ",") + QuoteJson(key) + ':';
      Write(entry.second, depth + 1, json);
    }
    json += '}';
  } else {
    json += "null";
  }
}

}  // namespace

std::string YamlToJson(std::string_view yaml) {
  try {
    return YamlNodeToJson(YAML::Load(std::string(yaml)));
  } catch (const YAML::Exception& error) {
    Fail("line {}: {}", error.mark.line + 1, error.msg);
  }
}

std::string YamlNodeToJson(const YAML::Node& node) {
  std::string json;
  Write(node, 0, json);
  return json;
}

}  // namespace platform
