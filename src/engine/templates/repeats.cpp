/*
 * Keeps named groups of nodes in a plain list that is searched by name, and makes a group when its
 * first node is added.
 */
#include "engine/templates/repeats.h"

#include "engine/base/collections.h"
#include "engine/scene/node.h"
#include "engine/templates/bindings.h"

REGISTER_COMPONENT(Repeats);
REGISTER_COMPONENT(Bindings);

void Repeats::Add(std::string_view name, Node& node) {
  Group* group = FindWhere(groups, [&](const Group& candidate) { return candidate.name == name; });
  if (!group) group = &groups.emplace_back(Group{.name = std::string(name)});
  if (!Contains(group->nodes, Ref<Node>(node))) group->nodes.emplace_back(node);
}

// The result points into `groups`, so it must not be kept across an Add, which may move them.
const Repeats::Group* Repeats::Find(std::string_view name) const {
  return FindWhere(groups, [&](const Group& group) { return group.name == name; });
}
