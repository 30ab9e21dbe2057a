// The layers that make up one node of a template: what its includes say of it, then each override in turn.
#pragma once

#include <string>
#include <vector>

#include "engine/base/collections.h"
#include "tools/pack/scope.h"
#include "tools/pack/templates/template_library.h"

struct NodeLayer {
  // What it says of this node: nothing, when it is meant for a deeper one.
  const Yaml& Own() const {
    static const Yaml nothing;
    return below.empty() ? *yaml : nothing;
  }

  // Points into the library or the file that is being converted.
  const Yaml* yaml;
  Scope scope;
  // How far a repeat's `step` has moved this copy.
  int steps = 0;
  // The path from this node to the one that the layer is meant for.
  std::string below;
  // For a copy of a repeated entry, the entry's name, under which the parent lists its copies.
  std::string repeat;
};

using NodeLayers = std::vector<NodeLayer>;

// A key with a capital first letter names a component.
bool IsComponentKey(std::string_view key);

// Puts the templates that the layers `use`, and their chosen variants, ahead of each. Any key that is not a node's own
// is an argument for them, also when a later layer gives it; one that none of them takes is an error.
NodeLayers WithIncludes(const NodeLayers& layers, const TemplateLibrary& library);
// The same for a template as a whole, with the defaults of its parameters.
NodeLayers RootLayers(const Yaml& definition, const Theme& theme, const TemplateLibrary& library);

// The layers of each child, by its key, in the order of first mention. Keys with slashes lead to deeper nodes; ranges,
// `each` and `if` are worked out here.
OrderedMap<std::string, NodeLayers> ChildLayers(const NodeLayers& layers);
