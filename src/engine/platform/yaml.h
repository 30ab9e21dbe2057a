// YAML as JSON text, so that the one JSON reader can fill records from it.
#pragma once

#include <string>
#include <string_view>

namespace YAML {
class Node;
}

namespace platform {

// A plain scalar that reads as a decimal number, true, false or null becomes one; everything else, such as 0012 or a
// quoted scalar, is a text. Throws an Error with the line for text that is not YAML or a key that is repeated.
std::string YamlToJson(std::string_view yaml);
std::string YamlNodeToJson(const YAML::Node& node);

}  // namespace platform
