// Repeats: the children that the repeated entries of a template made at this node, by the entry's name, so that the
// code which binds them takes them as a list instead of building their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Repeats : public Component {
 public:
  struct Group {
    std::string name;
    std::vector<Ref<Node>> nodes;
    RECORD(name, nodes);
  };

  // In the order of the copies; a node that the group holds already stays where it is.
  void Add(std::string_view name, Node& node);
  // Nothing when no entry of that name repeats here.
  const Group* Find(std::string_view name) const;

  std::vector<Group> groups;
  FIELDS(groups);
};
