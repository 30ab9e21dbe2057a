/*
 * Looks names up in a tree of three sections and turns authored text into colours. An absent
 * section reads as null and so holds no names. The pointers that the lookups return lead into the
 * theme's own tree, so they must not outlive it.
 */
#include "tools/pack/theme.h"

Theme::Theme(Yaml yaml) : yaml_(std::move(yaml)) { yaml_.RequireOnly({"colors", "values", "presets"}); }

const Yaml* Theme::Variable(std::string_view name) const {
  const Yaml* color = yaml_["colors"].Find(name);
  // A colour hides a value of the same name.
  return color ? color : yaml_["values"].Find(name);
}

const Yaml* Theme::Preset(std::string_view name) const { return yaml_["presets"].Find(name); }

Theme Theme::Extended(const Yaml& file) const {
  file.RequireOnly({"presets"});
  Yaml extended = yaml_;
  extended.Merge(file);
  return Theme(std::move(extended));
}

Color Theme::ReadColor(const Yaml& value) const {
  const std::vector<Yaml> words = value.Words();
  if (words.size() == 3 || words.size() == 4) {
    const std::vector<float> channels = value.Floats();
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
  }
  const bool hasOpacity = words.size() == 2 && words[1].Text().ends_with('%');
  // An unquoted # starts a YAML comment, so such a value arrives without words and fails here.
  if (words.size() != 1 && !hasOpacity) value.Fail("{} needs a colour (quote one that starts with #)", value.key);

  const Yaml* named = yaml_["colors"].Find(words[0].Text());
  // The text of a theme colour is not looked up in the theme again.
  const auto color = Color::Parse(named ? named->Text() : words[0].text);
  if (!color) value.Fail("there is no colour \"{}\"", words[0].text);
  if (!hasOpacity) return *color;
  // For "ink 50%" this reads "50" and passes 0.5; WithText keeps the file and line for the error
  // message.
  return color->WithAlpha(value.WithText(words[1].text.substr(0, words[1].text.size() - 1)).Float() / 100);
}
