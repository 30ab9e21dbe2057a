// Theme: the named colours, values and presets of content/builtin/theme.yaml, which every authored file may use.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "tools/pack/yaml.h"

class Theme {
 public:
  Theme() = default;
  explicit Theme(Yaml yaml);

  // What "$name" stands for: a colour or a value. Null when there is none.
  const Yaml* Variable(std::string_view name) const;
  const Yaml* Preset(std::string_view name) const;

  // This theme with the presets of another file added.
  Theme Extended(const Yaml& file) const;

  // Reads a theme colour, "#rrggbb" and its kin, or a common name, optionally followed by an opacity ("ink 50%"); or
  // three or four channels from 0 to 1.
  Color ReadColor(const Yaml& value) const;

 private:
  Yaml yaml_;
};
