/*
 * Flattens what a template says of a node into a list of layers, to be merged from first to last.
 * RootLayers starts from a definition and WithIncludes from a child's mentions; both run an
 * Includer, which puts included templates and chosen variants ahead of the layer that uses them.
 * ChildLayers splits a flattened list by child, and its lists have to go through WithIncludes in
 * turn before they are merged. Layers hold pointers into the YAML, so the definitions must outlive
 * them.
 */
#include "tools/pack/templates/node_layers.h"

#include <regex>

#include "engine/base/numbers.h"
#include "tools/pack/templates/placement.h"

namespace {

constexpr int kDeepestUse = 32;
// A key that is read from a merged node has to stand here or in Placement::IsKey, unless it names
// a component. Otherwise it counts as an argument, and is refused when no included template has
// such a parameter.
constexpr std::string_view kNodeKeys[] = {"use",   "params",   "variants", "children", "active", "layer", "position",
                                          "euler", "rotation", "scale",    "model",    "rect",   "clips", "step",
                                          "order", "remove",   "each",     "if",       "shapes", "bind"};

bool IsArgumentKey(std::string_view key) {
  return !IsComponentKey(key) && !Placement::IsKey(key) && !Contains(kNodeKeys, key);
}

// An argument that is a null variable is not given at all, so the default of the included template holds.
Yaml ArgumentsOf(const NodeLayer& layer) {
  Yaml arguments;
  for (const Yaml& entry : layer.Own().Entries()) {
    if (!IsArgumentKey(entry.key)) continue;
    Yaml value = layer.scope.Expand(entry);
    if (!value.IsNull() || entry.IsNull()) arguments.Set(entry.key, std::move(value));
  }
  return arguments;
}

void RefuseAll(const Yaml& arguments) {
  for (const Yaml& argument : arguments.Entries()) argument.Fail("unknown key \"{}\"", argument.key);
}

class Includer {
 public:
  explicit Includer(const TemplateLibrary& library) : library_(library) {}

  // Gives the arguments that none of these layers' includes takes. `outer` are those of whoever uses these layers.
  Yaml Add(const NodeLayers& layers, const Yaml& outer, int depth) {
    // Arguments of all layers are collected before the first include, so an override's `color:
    // red` reaches a template that an earlier layer uses. Later layers win, and `outer` wins over
    // them all.
    Yaml arguments;
    for (const NodeLayer& layer : layers) Overlay(arguments, ArgumentsOf(layer));
    Overlay(arguments, outer);

    // A key leaves this list once an include takes it, but `arguments` stays whole: two used
    // templates with the same parameter both get it.
    Yaml unused = arguments;
    for (const NodeLayer& layer : layers) {
      for (const Yaml& name : layer.scope.Expand(layer.Own()["use"]).Words()) {
        if (depth > kDeepestUse) name.Fail("the template {} uses itself", name.text);
        const Yaml left = Include(library_.Find(name), layer.scope, arguments, depth + 1);
        std::erase_if(unused.children, [&](const Yaml& argument) { return !left.Find(argument.key); });
        // A key that comes back without having been passed in was written by the included template
        // for its own includes, and none of those took it.
        for (const Yaml& argument : left.Entries()) {
          if (!arguments.Find(argument.key)) argument.Fail("unknown key \"{}\"", argument.key);
        }
      }
      flat.push_back(layer);
    }
    return unused;
  }

  Yaml Include(const Yaml& definition, const Scope& caller, Yaml arguments, int depth) {
    const Scope scope = caller.ForCall(definition["params"], arguments);
    NodeLayers layers = {{&definition, scope}};
    for (const Yaml& choices : definition["variants"].Entries()) {
      // The choice is the value of the variable named like the entry: with `variants: {size:
      // {small: ..., big: ...}}`, a $size of big adds the `big` map as a layer over the
      // definition, and a null $size adds none.
      const Yaml chosen = scope.Expand(choices.WithText("$" + choices.key));
      if (chosen.IsNull()) continue;
      const Yaml* variant = choices.Find(chosen.Text());
      if (!variant) {
        chosen.Fail("{} is one of {}, not \"{}\"", choices.key, fmt::join(Select(choices.Entries(), &Yaml::key), ", "),
                    chosen.text);
      }
      layers.push_back({variant, scope});
    }
    // A parameter stops here: nested includes see it only if the definition passes it on, as in
    // `color: $color`. The rest travels down as `outer`, and beats what the definition itself
    // passes.
    for (const Yaml& parameter : definition["params"].Entries()) arguments.Erase(parameter.key);
    return Add(layers, arguments, depth);
  }

  NodeLayers flat;

 private:
  static void Overlay(Yaml& arguments, const Yaml& later) {
    for (const Yaml& argument : later.Entries()) arguments.Set(argument.key, argument);
  }

  const TemplateLibrary& library_;
};

struct Copy {
  std::string key;
  Scope scope;
  std::string repeat;
  // The copies of one combination of the outer ranges form a row, along which `step` moves them.
  int row = 0;
};

// A repeated entry lists its copies by its last part without the range, the variables and a "#2": "Btn{01..05}" as
// "Btn". Copies that differ only further down ("Row{01..03}/Label"), or whose name is all variable, form no list.
std::string RepeatName(const std::string& key, bool namedApart) {
  static const std::regex kVariable(R"(\{\d+\.\.(\$\w+|\d+)\}|\$\{\w+\}|\$\w+|#.*$)");
  const std::string last = key.substr(key.find_last_of('/') + 1);
  const bool differsHere = !namedApart || last.find_first_of("{$") != std::string::npos;
  return differsHere ? std::regex_replace(last, kVariable, "") : "";
}

Scope Numbered(const Scope& scope, const Yaml& place, int index, const std::string& number, const Yaml& item) {
  Yaml variables;
  variables.Set("index", place.WithText(std::to_string(index)));
  variables.Set("number", place.WithText(number));
  variables.Set("item", item);
  return scope.With(variables);
}

// "Btn{01..03}" and `each: [a, b]` repeat an entry, with $index (from 0), $number and $item. A key with several ranges
// repeats it for every combination, the first range outermost, and the variables are those of the last:
// "Row{1..2}/Cell{1..3}" makes Row1/Cell1, Row1/Cell2, ... Row2/Cell3.
std::vector<Copy> CopiesOf(const Yaml& entry, const Scope& scope) {
  static const std::regex kRange(R"(\{(\d+)\.\.(\$\w+|\d+)\})");
  struct Numbering {
    std::string key;
    int index = 0;
    std::string number;
    int row = 0;
  };
  std::vector<Copy> copies;
  const std::vector<Yaml> items = scope.Expand(entry["each"]).Words();
  if (std::regex_search(entry.key, kRange)) {
    std::vector<Numbering> keys = {{}};
    std::string rest;
    for (std::sregex_iterator range(entry.key.begin(), entry.key.end(), kRange), end; range != end; ++range) {
      const int first = *ParseInt(range->str(1));
      const int last = scope.Expand(entry.WithText(range->str(2))).Int();
      std::vector<Numbering> longer;
      for (int row = 0; row < Count(keys); ++row) {
        for (int index = 0; first + index <= last; ++index) {
          // The width is that of the first number as written: {08..10} gives 08, 09, 10, and
          // {8..10} gives 8, 9, 10. A last number below the first gives no copies.
          const std::string number = fmt::format("{:0{}}", first + index, range->length(1));
          // `row` is the outer combination's place in `keys`: in Row{1..2}/Cell{1..3} the cells of
          // Row2 get row 1, and their index starts from 0 again.
          longer.push_back({keys[row].key + range->prefix().str() + number, index, number, row});
        }
      }
      keys = std::move(longer);
      rest = range->suffix().str();
    }
    const std::string repeat = RepeatName(entry.key, true);
    for (const Numbering& key : keys) {
      // With `each` beside a range, the range sets the count: copies past the end of the list get
      // a null $item, and surplus items go unused.
      const Yaml item = HasIndex(items, key.index) ? items[key.index] : Yaml();
      copies.push_back({key.key + rest, Numbered(scope, entry, key.index, key.number, item), repeat, key.row});
    }
  } else if (entry.Find("each")) {
    const bool namedApart = entry.key.find('$') != std::string::npos;
    const std::string repeat = RepeatName(entry.key, namedApart);
    for (int index = 0; index < Count(items); ++index) {
      // A key with a variable is kept for ChildLayers to expand in the copy's scope. Any other
      // gets a suffix, Btn#1 and Btn#2, since equal keys would fall together into one child.
      copies.push_back({namedApart ? entry.key : fmt::format("{}#{}", entry.key, index + 1),
                        Numbered(scope, entry, index, std::to_string(index + 1), items[index]), repeat});
    }
  } else {
    copies.push_back({entry.key, scope});
  }
  return copies;
}

bool IsWanted(const Yaml& entry, const Scope& scope) {
  if (!entry.Find("if")) return true;
  const Yaml condition = scope.Expand(entry["if"]);
  // Null, an empty text and `false` switch an entry off; a 0 counts as wanted.
  return !condition.IsNull() && !(condition.IsScalar() && (condition.text.empty() || condition.text == "false"));
}

// A path A/B/C gives child A a layer whose `below` is B/C. Each level down strips one more part,
// until `below` is empty and the layer speaks for the node itself.
void AddChild(OrderedMap<std::string, NodeLayers>& children, const std::string& path, const NodeLayer& layer) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return children[path].push_back(layer);
  children[path.substr(0, slash)].push_back(layer);
  children[path.substr(0, slash)].back().below = path.substr(slash + 1);
}

}  // namespace

// The names of the tweens begin with a small letter.
bool IsComponentKey(std::string_view key) {
  return key.starts_with("uGUI") || (!key.empty() && key[0] >= 'A' && key[0] <= 'Z');
}

NodeLayers WithIncludes(const NodeLayers& layers, const TemplateLibrary& library) {
  Includer includer(library);
  RefuseAll(includer.Add(layers, {}, 0));
  return std::move(includer.flat);
}

NodeLayers RootLayers(const Yaml& definition, const Theme& theme, const TemplateLibrary& library) {
  Includer includer(library);
  RefuseAll(includer.Include(definition, Scope(theme), {}, 0));
  return std::move(includer.flat);
}

OrderedMap<std::string, NodeLayers> ChildLayers(const NodeLayers& layers) {
  OrderedMap<std::string, NodeLayers> children;
  for (const NodeLayer& layer : layers) {
    if (!layer.below.empty()) AddChild(children, layer.below, {layer.yaml, layer.scope, layer.steps, "", layer.repeat});
    for (const Yaml& entry : layer.Own()["children"].Entries()) {
      for (int steps = 0, row = 0; const Copy& copy : CopiesOf(entry, layer.scope)) {
        // Each outer row counts its steps anew, so Row2/Cell1 is moved as far as Row1/Cell1.
        if (copy.row != row) {
          row = copy.row;
          steps = 0;
        }
        // `if` is tried for each copy and may use $index. `steps` advances just for the copies
        // that are kept, so one left out leaves no gap.
        if (IsWanted(entry, copy.scope))
          AddChild(children, copy.scope.ExpandText(copy.key, entry), {&entry, copy.scope, steps++, "", copy.repeat});
      }
    }
  }
  return children;
}
