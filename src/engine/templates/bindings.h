// Bindings: the fields of a record of display values that this node shows, as a template's `bind:` key names them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Bindings : public Component {
 public:
  // Each is a field's name, and after a blank a number pattern for FormatNumber: "count", "hp #,0".
  std::vector<std::string> fields;
  FIELDS(fields);
};
