// FieldEncoder: checks authored values against a field list and writes the JSON that the client reads.
#pragma once

#include <set>
#include <string>

#include "engine/base/json.h"
#include "engine/base/value.h"
#include "tools/pack/theme.h"

// The field's type decides how a value is read: numbers and vectors may be blank-separated words ("24 16"; one number
// fills a vector), a colour may be a theme name, an enumeration is a member's name ("top-left" finds kTopLeft, "A|B"
// joins bits), and a rotation is three angles. An asset is a name, or for one with fields a preset or the fields
// themselves. Anything that does not fit is an error with its file and line.
class FieldEncoder {
 public:
  explicit FieldEncoder(const Theme& theme) : theme_(theme) {}

  // `scratch` is any value of the type; it may be changed.
  std::string Encode(const Yaml& yaml, Value scratch);

  // The assets that the encoded values name.
  const std::set<std::string>& NamedAssets() const { return namedAssets_; }

 private:
  std::string EncodeInteger(const Yaml& yaml, Value scratch) const;
  std::string EncodeFloats(const Yaml& yaml, Value scratch) const;
  std::string EncodeList(const Yaml& yaml, Value scratch);
  std::string EncodeMap(const Yaml& yaml, Value scratch);
  std::string EncodeRecord(const Yaml& yaml, Value scratch);
  std::string EncodeAsset(const Yaml& yaml, Value scratch);

  const Theme& theme_;
  std::set<std::string> namedAssets_;
};

// Reads authored values into a record, for a converter's own descriptions.
template <class T>
T ReadYaml(const Yaml& yaml, const Theme& theme, T defaults = {}) {
  T scratch{};
  if (!yaml.IsNull()) ReadJson(FieldEncoder(theme).Encode(yaml, Value::Of(scratch)), Value::Of(defaults));
  return defaults;
}
