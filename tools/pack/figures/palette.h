// Palette: the named colours of one figure.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "tools/pack/yaml.h"

namespace figures {

Color Lighter(Color color, float steps = 1);
// Leans toward violet, as a painted shadow does.
Color Darker(Color color, float steps = 1);

class Palette {
 public:
  // This palette with further colours. A name may stand for another, even one that is given later.
  Palette With(const Yaml& colors) const;
  // A name or six hexadecimal digits; each "+" after it is a step lighter and each "-" a step darker.
  Color Get(std::string_view word, const Yaml& place) const { return Resolve(word, place, 0); }

 private:
  Color Resolve(std::string_view word, const Yaml& place, int depth) const;

  std::map<std::string, std::string, std::less<>> words_;
};

}  // namespace figures
