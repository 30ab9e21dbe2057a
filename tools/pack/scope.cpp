/*
 * Replaces variables and presets in a tree of authored values. Expand walks the tree, ExpandText
 * handles names inside texts and keys, and both ask Lookup, which prefers the scope's own
 * variables to the theme's. A map with `use` is expanded first and then handed to ExpandPreset,
 * which expands the preset's body in a scope of its own.
 */
#include "tools/pack/scope.h"

#include <algorithm>
#include <cctype>

namespace {

// The characters are taken as unsigned because isalnum is undefined for negative values, which
// bytes beyond ASCII can have.
std::size_t NameLength(std::string_view text) {
  return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

// A dot ends the name, so "$item.title" is a text that begins with `item`; reaching into a map
// takes "${item.title}".
bool IsVariableAlone(const Yaml& value) {
  return value.IsScalar() && value.text.size() > 1 && value.text[0] == '$' &&
         NameLength(std::string_view(value.text).substr(1)) == value.text.size() - 1;
}

}  // namespace

Scope Scope::With(const Yaml& variables) const {
  Scope inner = *this;
  for (const Yaml& variable : variables.Entries()) inner.variables_.Set(variable.key, variable);
  return inner;
}

Scope Scope::ForCall(const Yaml& parameters, const Yaml& arguments) const {
  // Starts from the theme alone, so a preset does not see its caller's variables.
  Scope inner(*theme_);
  for (const Yaml& parameter : parameters.Entries()) {
    const Yaml* argument = arguments.Find(parameter.key);
    inner.variables_.Set(parameter.key, argument ? *argument : inner.Expand(parameter));
  }
  return inner;
}

Yaml Scope::Expand(const Yaml& value) const {
  if (IsVariableAlone(value)) {
    Yaml found = Lookup(std::string_view(value.text).substr(1), value);
    // The entry keeps its own key instead of the variable's.
    found.key = value.key;
    return found;
  }
  if (value.IsScalar()) return value.WithText(ExpandText(value.text, value));

  Yaml expanded = value.Emptied(value.kind);
  for (const Yaml& child : value.children) {
    Yaml item = Expand(child);
    item.key = ExpandText(child.key, child);
    // A null that was authored stays; only one that came from a variable is dropped.
    if (!item.IsNull() || child.IsNull()) expanded.children.push_back(std::move(item));
  }
  return expanded.IsMap() && expanded.Find("use") ? ExpandPreset(expanded) : expanded;
}

std::string Scope::ExpandText(std::string_view text, const Yaml& place) const {
  std::string expanded;
  for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
    expanded += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{') && text.find('}') != std::string_view::npos;
    const std::string_view name = braced ? text.substr(1, text.find('}') - 1) : text.substr(0, NameLength(text));
    // "$$5" becomes "$5", and a dollar sign that no name follows stays as it is.
    if (name.empty()) {
      expanded += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
      continue;
    }
    const Yaml found = Lookup(name, place);
    if (!found.IsNull()) expanded += found.Text();
    text.remove_prefix(name.size() + (braced ? 2 : 0));
  }
  return expanded.append(text);
}

// "item.title" reaches into a variable that is a map.
Yaml Scope::Lookup(std::string_view name, const Yaml& place) const {
  // Splits at the last dot, so "a.b.c" looks up "a.b" first and then takes `c` from it.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    return Lookup(name.substr(0, dot), place)[name.substr(dot + 1)];
  }
  if (const Yaml* variable = variables_.Find(name)) return *variable;
  const Yaml* themed = theme_->Variable(name);
  if (!themed) place.Fail("nothing is called ${}", name);
  // A theme's variable may use others of the theme, but not those of the place that names it.
  return Scope(*theme_).Expand(*themed);
}

Yaml Scope::ExpandPreset(const Yaml& call) const {
  const Yaml* preset = theme_->Preset(call["use"].Text());
  if (!preset) call.Fail("the theme has no preset \"{}\"", call["use"].text);
  const Yaml& parameters = (*preset)["params"];
  Yaml body = *preset;
  body.Erase("params");

  Yaml expanded = ForCall(parameters, call).Expand(body);
  Yaml overrides = call;
  // What is left after the parameters are taken out overrides the expanded body.
  std::erase_if(overrides.children,
                [&](const Yaml& entry) { return entry.key == "use" || parameters.Find(entry.key); });
  expanded.Merge(overrides);
  expanded.key = call.key;
  return expanded;
}
