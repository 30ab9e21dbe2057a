/*
 * Turns the nodes of yaml-cpp into a tree of plain values and gives checked access to it. Parse
 * builds the tree through Convert, and the readers check a value's kind before they use it. Null
 * passes as an empty list or map, so optional parts need no special case. Find, which the keyed
 * access and the edits share, returns a pointer into the children that holds only until they
 * change.
 */
#include "tools/pack/yaml.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

Yaml Convert(const YAML::Node& node, const Shared<const std::string>& file) {
  // Marks count lines from 0, messages from 1. The nodes of one file share a single name string.
  Yaml yaml{.file = file, .line = node.Mark().line + 1};
  if (node.IsScalar()) {
    yaml.kind = Yaml::Kind::kScalar;
    yaml.text = node.Scalar();
  } else if (node.IsSequence()) {
    yaml.kind = Yaml::Kind::kList;
    for (const YAML::Node& item : node) yaml.children.push_back(Convert(item, file));
  } else if (node.IsMap()) {
    yaml.kind = Yaml::Kind::kMap;
    for (const auto& entry : node) {
      Yaml value = Convert(entry.second, file);
      value.key = entry.first.Scalar();
      // A map value takes the line of its key, so a message leads to the key even when the value
      // starts further down.
      value.line = entry.first.Mark().line + 1;
      if (yaml.Find(value.key)) value.Fail("the key \"{}\" is given twice", value.key);
      yaml.children.push_back(std::move(value));
    }
  }
  return yaml;
}

}  // namespace

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
  try {
    return Convert(YAML::Load(text), MakeShared<const std::string>(file));
  } catch (const YAML::Exception& failure) {
    ::Fail("{}:{}: {}", file, failure.mark.line + 1, failure.msg);
  }
}

// The braces fill the fields by position, so their order in the class matters here.
Yaml Yaml::WithText(std::string newText) const { return {Kind::kScalar, key, std::move(newText), {}, file, line}; }

Yaml Yaml::Emptied(Kind newKind) const { return {newKind, key, {}, {}, file, line}; }

const std::string& Yaml::Text() const {
  if (!IsScalar()) Fail("{} needs a single value", key.empty() ? "this" : key);
  return text;
}

int Yaml::Int() const {
  const auto number = ParseInt(Text());
  if (!number) Fail("\"{}\" is no whole number", text);
  return *number;
}

float Yaml::Float() const {
  const auto number = ParseFloat(Text());
  if (!number) Fail("\"{}\" is no number", text);
  return *number;
}

bool Yaml::Bool() const {
  // Text() comes first because it rejects anything but a scalar; after that, the field can be read
  // directly.
  if (Text() != "true" && text != "false") Fail("\"{}\" is neither true nor false", text);
  return text == "true";
}

std::vector<Yaml> Yaml::Words() const {
  if (!IsScalar()) return Items();
  std::vector<Yaml> words;
  for (const std::string& word : Split(text, " ")) {
    // Two blanks in a row give an empty piece, which is dropped: "a  b" has two words. Each word
    // keeps the key and line of the whole.
    if (!word.empty()) words.push_back(WithText(word));
  }
  return words;
}

std::vector<float> Yaml::Floats() const { return Select(Words(), &Yaml::Float); }

const std::vector<Yaml>& Yaml::Items() const {
  if (!IsList() && !IsNull()) Fail("{} needs a list", key.empty() ? "this" : key);
  return children;
}

const std::vector<Yaml>& Yaml::Entries() const {
  if (!IsMap() && !IsNull()) Fail("{} needs keys with values", key.empty() ? "this" : key);
  return children;
}

const Yaml* Yaml::Find(std::string_view name) const {
  return FindWhere(Entries(), [name](const Yaml& entry) { return entry.key == name; });
}

const Yaml& Yaml::At(std::string_view name) const {
  const Yaml* found = Find(name);
  if (!found) Fail("the key \"{}\" is missing", name);
  return *found;
}

const Yaml& Yaml::operator[](std::string_view name) const {
  // One shared null serves absent keys. It has no file, so a reader that fails on it reports "(no
  // file)"; At reports the place of the map instead.
  static const Yaml null;
  const Yaml* found = Find(name);
  return found ? *found : null;
}

void Yaml::RequireOnly(std::initializer_list<std::string_view> names) const {
  for (const Yaml& entry : Entries()) {
    if (!Contains(names, entry.key)) entry.Fail("unknown key \"{}\" (known: {})", entry.key, fmt::join(names, ", "));
  }
}

void Yaml::Set(std::string name, Yaml value) {
  value.key = std::move(name);
  if (IsNull()) kind = Kind::kMap;
  if (const Yaml* held = Find(value.key)) {
    // Find gives a const pointer, so its offset is used to reach the entry for writing. A replaced
    // entry keeps its position.
    children[held - children.data()] = std::move(value);
  } else {
    children.push_back(std::move(value));
  }
}

void Yaml::Erase(std::string_view name) {
  std::erase_if(children, [name](const Yaml& entry) { return entry.key == name; });
}

void Yaml::Merge(const Yaml& over) {
  if (!IsMap() || !over.IsMap()) {
    // The old key is put back because the root of another file has none, and this value must still
    // be found under its name.
    std::string ownKey = std::move(key);
    *this = over;
    key = std::move(ownKey);
    return;
  }
  for (const Yaml& entry : over.children) {
    if (const Yaml* held = Find(entry.key)) {
      // Merging {b: {d: 3}} into {b: {c: 2}} gives {b: {c: 2, d: 3}}, while a list under b would
      // be replaced whole.
      children[held - children.data()].Merge(entry);
    } else {
      children.push_back(entry);
    }
  }
}

std::string Yaml::Origin() const { return file ? fmt::format("{}:{}", *file, line) : "(no file)"; }
