// Scope: what "$name" stands for at one place of an authored file.
#pragma once

#include <string>
#include <string_view>

#include "tools/pack/theme.h"

class Scope {
 public:
  explicit Scope(const Theme& theme) : theme_(&theme) {}

  const Theme& GetTheme() const { return *theme_; }
  // This scope with further variables, given as a map whose values are final.
  Scope With(const Yaml& variables) const;
  // The theme's variables and the declared parameters, each with its argument or else its default. A default may use
  // the parameters before it.
  Scope ForCall(const Yaml& parameters, const Yaml& arguments) const;

  // A value that is "$name" alone becomes that variable, whatever its shape, and an entry or item that becomes null in
  // this way is left out. "$name" or "${name}" within a text or key becomes its text, and "$$" a dollar sign. A map
  // with `use` becomes the theme's preset of that name; its other keys are the preset's parameters or override it.
  Yaml Expand(const Yaml& value) const;
  std::string ExpandText(std::string_view text, const Yaml& place) const;

 private:
  Yaml Lookup(std::string_view name, const Yaml& place) const;
  Yaml ExpandPreset(const Yaml& call) const;

  const Theme* theme_;
  Yaml variables_;
};
