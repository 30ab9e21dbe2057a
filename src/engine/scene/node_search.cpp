/*
 * Finds nodes by path or name and components by type, going depth first and leaving out doomed
 * children with all that is below them. Find and At share Follow and differ only when nothing
 * matches. Component searches take a cast that yields null for other types, so their walks need no
 * templates.
 */
#include "engine/scene/node.h"

namespace {

// For "Base/List" it matches "Base" and passes "/List" on, whose slash is stripped in the next
// call. If the first "Base" has no "List", the next sibling of that name is tried.
Node* Follow(Node& from, std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return &from;
  const std::string_view name = path.substr(0, path.find('/'));
  for (Node* child : from.RawChildren()) {
    if (child->IsDoomed() || child->Name() != name) continue;
    if (Node* found = Follow(*child, path.substr(name.size()))) return found;
  }
  return nullptr;
}

void Gather(Node& node, Search search, std::vector<Ref<Node>>& found) {
  found.emplace_back(node);
  for (Node* child : node.RawChildren()) {
    // Testing the child's own flag is enough, since an inactive child cuts off everything below
    // it. The start node is added without a test.
    if (!child->IsDoomed() && (search == Search::kAll || child->IsActive())) Gather(*child, search, found);
  }
}

}  // namespace

Ref<Node> Node::Find(NodePath path) { return Follow(*this, path.Text()); }

Node& Node::At(NodePath path) {
  Node* found = Follow(*this, path.Text());
  if (!found) FailMissing(fmt::format("node \"{}\"", path.Text()));
  return *found;
}

Ref<Node> Node::FindDescendant(NodePath name) {
  for (Node* child : children_) {
    if (child->doomed_) continue;
    // The name is compared whole, so a slash in it is not treated as a separator.
    if (child->name_ == name.Text()) return child;
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

std::vector<Ref<Node>> Node::Subtree(Search search) {
  std::vector<Ref<Node>> found;
  Gather(*this, search, found);
  return found;
}

void* Node::First(Cast cast) const {
  for (const auto& component : components_) {
    if (void* match = component->doomed_ ? nullptr : cast(component.get())) return match;
  }
  return nullptr;
}

std::vector<void*> Node::Collect(Cast cast, Reach reach, Search search, std::size_t most) const {
  std::vector<void*> found;
  CollectInto(found, cast, reach, search, most);
  return found;
}

void Node::CollectInto(std::vector<void*>& found, Cast cast, Reach reach, Search search, std::size_t most) const {
  for (const auto& component : components_) {
    // The limit is checked between nodes, not here, so one node with several matches can exceed
    // `most`; FirstOf then takes the front one.
    if (void* match = component->doomed_ ? nullptr : cast(component.get())) found.push_back(match);
  }
  if (reach == Reach::kDown) {
    for (const Node* child : children_) {
      if (found.size() >= most) return;
      if (!child->doomed_ && (search == Search::kAll || child->active_)) {
        child->CollectInto(found, cast, reach, search, most);
      }
    }
  } else if (reach == Reach::kUp) {
    for (const Node* above = parent_; above && found.size() < most; above = above->parent_) {
      if (search == Search::kAll || above->activeInHierarchy_) {
        // With kSelf each ancestor adds only its own components, as this loop already does the
        // climbing.
        above->CollectInto(found, cast, Reach::kSelf, search, most);
      }
    }
  }
}

void Node::FailMissing(const std::string& what) const {
  // The nearest template name wins, starting with this node's own.
  const Node* origin = this;
  while (origin && !origin->templateName_) origin = origin->parent_;
  Fail("no {} in {}{}", what, Path(), origin ? fmt::format(" (template {})", *origin->templateName_) : "");
}
