// The form in which the packer stores a template: includes, parameters and the theme are already worked in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/rect_transform.h"

struct PackedComponent {
  std::string type;
  bool enabled = true;
  // A JSON object. A Ref field holds a path from the component's node, in which "." and ".." may stand.
  std::string fields;
  // "file:line" of its source, for messages.
  std::string origin;
  RECORD(type, enabled, fields, origin);
};

// What is absent stays as the model has it, or as a new node does.
struct PackedNode {
  std::string name;
  // A template, usually a model, that this node starts as a copy of. Children of the same name lead into that copy.
  std::string model;
  std::optional<bool> active;
  // A name or a number, for the whole subtree.
  std::optional<std::string> layer;
  std::optional<Vec3> position;
  std::optional<Vec3> euler;
  std::optional<Vec3> scale;
  std::optional<RectLayout> rect;
  std::vector<PackedComponent> components;
  std::vector<PackedNode> children;
  // The name of the repeated entry that made this node, under which its parent's Repeats lists it.
  std::string repeat;
  RECORD(name, model, active, layer, position, euler, scale, rect, components, children, repeat);
};
